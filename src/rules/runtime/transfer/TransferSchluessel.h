#pragma once

#include <string_view>

#include "rules/base/IMetaDataValidierung.h"
#include "rules/base/meta/IMetaDatenartVZApp.h"

/// Answers a data type's keys of the value transfer. Each throws std::runtime_error for wrong parameters,
/// among which only the logger and the tax offices' definitions may be null. `datenart` is the name of a
/// source in the ZuordnungsRegistratur.
namespace vaduravozu_22_0 {

/// (IDaten*, PIIdentifierWerteMap* unused, const IDefdatenSteuernummer*, PIIdentifierWerteMap* rejected)
/// gives Zuordnungsgruppen; see sammleFeldZuordnungen.
boost::any getEinfuelldatenAusVorjahr(const IMetaDatenartVZApp& meta, const IMetaDataValidierung& validierung,
                                      const MetaParameter& parameter);
/// The same from (IDaten*, const IDefdatenSteuernummer*, PIIdentifierWerteMap* rejected).
boost::any getDatenuebernahmeInnerhalbVonVZ(const IMetaDatenartVZApp& meta,
                                            const IMetaDataValidierung& validierung,
                                            const MetaParameter& parameter);

/// (IDaten*, IErgebnis*[, const ILogger*]) gives IdentifierZeiger or nothing; see
/// ermittleBenoetigteZielFelder. The logger is written to, so it must not be a const object.
boost::any getZuordnungBenoetigteZielFelder(std::string_view datenart, const MetaParameter& parameter);
/// (PIIdentifierWerteMap source, PIIdentifierWerteMap target) gives Zuordnungsgruppen; see
/// berechneEinfuelldaten.
boost::any getZuordnungEinfuelldaten(std::string_view datenart, const MetaParameter& parameter);

}  // namespace vaduravozu_22_0
