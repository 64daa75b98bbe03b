/*
 * Builds the exceptions that report a failure of a rule set together with the names that identify
 * it. The base class hands the bare message to std::runtime_error, so what() stays short, and
 * getMeldung puts the names in front of it on demand.
 */
#include "rules/base/Ausnahmen.h"

#include <utility>

#include "rules/base/Texte.h"

namespace vaduravozu_22_0 {

VelkaRulesException::VelkaRulesException(std::string applikation, std::string veranlagungsjahr,
                                         std::string datenart, const std::string& meldung)
    : std::runtime_error(meldung),
      applikation(std::move(applikation)),
      veranlagungsjahr(std::move(veranlagungsjahr)),
      datenart(std::move(datenart)) {}

std::string VelkaRulesException::getMeldung() const {
    return concat("Fehler für Applikation <"_latin9, applikation, "> Datenart <", datenart,
                  "> Veranlagungsjahr <", veranlagungsjahr, ">: ", what());
}

// The base class is initialised before the member, so concat still reads the full feldName and the
// move empties the parameter only afterwards. Moving it in the base's arguments would break that
// order.
FeldInRegelMengeNichtDefiniertException::FeldInRegelMengeNichtDefiniertException(std::string feldName,
                                                                                 std::string applikation,
                                                                                 std::string veranlagungsjahr,
                                                                                 std::string datenart)
    : ValidatorException(std::move(applikation), std::move(veranlagungsjahr), std::move(datenart),
                         concat("Feld <", feldName, "> in Regelmenge nicht definiert")),
      feldName(std::move(feldName)) {}

}  // namespace vaduravozu_22_0
