#pragma once

#include "rules/base/identifiers/IdentifierImpl.h"
#include "rules/base/meta/IMetaDatenartVZApp.h"

/// Checks values that a caller hands in for a transfer. Each throws std::runtime_error at the first offence.
namespace vaduravozu_22_0 {

/// By name or path; null for an unknown field.
const IMetaFeld* getMetaFeld(const std::string& name, const IMetaDatenartVZApp& meta);
/// The field of this name or path exists.
const IMetaFeld& verlangeMetaFeld(const std::string& name, const IMetaDatenartVZApp& meta);

/// No value is blank, and each passes pruefeWert.
void pruefeWerte(const IdentifierWerteMap& werte, const IMetaDatenartVZApp& meta);
/// The field exists, is named with the right number of indices, and its format accepts the value.
void pruefeWert(const IIdentifier& feld, const IMetaDatenartVZApp& meta, const std::string& wert);
/// Where field names are unique there are two indices, else one for each element of the path.
void pruefeIndexAnzahl(const IIdentifier& feld, bool eindeutig);

}  // namespace vaduravozu_22_0
