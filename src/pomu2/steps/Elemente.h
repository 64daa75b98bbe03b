/*
 * Pairs each header value with the name that messages use and the getter that reads it, so that
 * one check class serves many fields. The names are string literals and thus outlive every check
 * that holds a view of them. CheckSteuerungszeichen also builds the reported field path from the
 * name, "AbsName" giving "/Vorsatzdat/AbsName", so a changed spelling changes the reported field
 * as well as the log text.
 */
#pragma once

#include "pomu2/steps/ElementChecks.h"

namespace tarvik::pomu2 {

/// The header values that the element checks look at.
namespace element {

inline constexpr Element VERSION{"VersionsnummerDatensatz", &POMUErklDaten::getVersion};
inline constexpr Element ORD_NR_ART{"ordNrArt", &POMUErklDaten::getOrdNrArt};
inline constexpr Element UNTERFALLART{"unterfallart", &POMUErklDaten::getUnterfallart};
inline constexpr Element VORGANG{"vorgang", &POMUErklDaten::getVorgang};
inline constexpr Element ID{"ID", &POMUErklDaten::getId};
inline constexpr Element ID_EHEFRAU{"IDEhefrau", &POMUErklDaten::getIdEhefrau};
inline constexpr Element ZEITRAUM{"Zeitraum", &POMUErklDaten::getZeitraum};
inline constexpr Element ERSTELLDATUM{"Erstelldatum", &POMUErklDaten::getErstelldatum};
inline constexpr Element ERSTELLZEIT{"Erstellzeit", &POMUErklDaten::getErstellzeit};
inline constexpr Element ABS_NAME{"AbsName", &POMUErklDaten::getAbsName};
inline constexpr Element ABS_STR{"AbsStr", &POMUErklDaten::getAbsStr};
inline constexpr Element ABS_PLZ{"AbsPlz", &POMUErklDaten::getAbsPlz};
inline constexpr Element ABS_ORT{"AbsOrt", &POMUErklDaten::getAbsOrt};
inline constexpr Element COPYRIGHT{"Copyright", &POMUErklDaten::getCopyright};
inline constexpr Element RUECK_ADRESSE{"AdresseRueckuebermittlung",
                                       &POMUErklDaten::getAdresseRueckuebermittlung};

}  // namespace element

}  // namespace tarvik::pomu2
