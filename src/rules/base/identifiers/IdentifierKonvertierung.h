#pragma once

#include <set>

#include "rules/base/IMetaDataValidierung.h"
#include "rules/base/identifiers/FeldSchluessel.h"
#include "rules/base/identifiers/IdentifierImpl.h"

/// Conversions between identifiers and field keys, and between unique names and paths. Those that take the
/// metadata throw FeldInRegelMengeNichtDefiniertException for an unknown field.
namespace vaduravozu_22_0 {

IdentifierImpl mitUniqueName(const IIdentifier& feld, const IMetaDataValidierung& meta);
std::set<IdentifierImpl> toUniqueIdentifierMenge(const IdentifierZeiger& felder,
                                                 const IMetaDataValidierung& meta);
/// The same field instances, named by their paths.
std::set<IdentifierImpl> toPfadIdentifierMenge(const std::set<IdentifierImpl>& felder,
                                               const IMetaDataValidierung& meta);

/// From the unique name and the first two indices. Throws std::out_of_range where there are fewer.
FeldSchluessel toFeldSchluessel(const IIdentifier& feld, const IMetaDataValidierung& meta);
std::set<FeldSchluessel> toFeldSchluesselMenge(const std::set<IdentifierImpl>& felder,
                                               const IMetaDataValidierung& meta);
std::set<FeldSchluessel> toFeldSchluesselMenge(const IdentifierWerteMap& werte,
                                               const IMetaDataValidierung& meta);

/// With the indices (lfdNr, zeile).
IdentifierImpl toIdentifier(const FeldSchluessel& schluessel);
std::set<IdentifierImpl> toIdentifierMenge(const std::set<FeldSchluessel>& schluessel);
/// As recorded test cases name a field: by its path. An unknown field keeps its name and throws nothing.
IdentifierImpl toIdentifierForLogging(const FeldSchluessel& schluessel, const IMetaDataValidierung& meta);

}  // namespace vaduravozu_22_0
