/*
 * Assembles the standard check of a declaration's header from many small checks. The constructor
 * fills the list checks_ once, pairing header elements with the rule numbers to report, and
 * process then hands each declaration to that list. The small helpers bundle recurring
 * combinations, such as filled, not too long and without control characters. Which identification
 * numbers may appear is settled at construction, not per request.
 */
#include "pomu2/steps/CheckVorsatz.h"

#include "platform/plugin2/Regelnummer.h"
#include "pomu2/steps/CheckRueckuebermittlung.h"
#include "pomu2/steps/Elemente.h"
#include "pomu2/steps/Kopfwerte.h"

namespace tarvik::pomu2 {

using namespace element;
using namespace iface::regelnummer;

// Each check is created with this step's logger, so the base class must be set up before the first
// call.
template <typename Check, typename... Arguments>
void CheckVorsatz::add(const Arguments&... arguments) {
    checks_.add(Check::create(logger(), arguments...));
}

CheckVorsatz::CheckVorsatz(iface::ILogger* logger, bool idErlaubt, bool idEhefrauErlaubt)
    : Step(logger), checks_(logger, "Allgemeiner Vorsatz-Check") {
    add<CheckErklStNr>();
    addIdNr(idErlaubt, ID, CheckIdNr::Person::STEUERPFLICHTIGER);
    addIdNr(idEhefrauErlaubt, ID_EHEFRAU, CheckIdNr::Person::PARTNER);
    addPflicht(VERSION, VERSION_LEER);
    add<CheckErklContent>(VERSION, AKTUELLE_VERSION, Folge::befund(VERSION_UNGUELTIG));

    addPflichtText(ABS_NAME, ABS_NAME_LEER, 45, ABS_NAME_ZU_LANG);
    addPflichtText(ABS_STR, ABS_STR_LEER, 30, ABS_STR_ZU_LANG);
    add<CheckAbsPlz>();
    add<CheckSteuerungszeichen>(ABS_PLZ);
    addPflichtText(ABS_ORT, ABS_ORT_LEER, 29, ABS_ORT_ZU_LANG);
    addPflichtText(COPYRIGHT, COPYRIGHT_LEER, 50, COPYRIGHT_ZU_LANG);

    addPflicht(ORD_NR_ART, ORD_NR_ART_LEER);
    add<CheckErklContent>(ORD_NR_ART, "O;S", Folge::befund(ORD_NR_ART_UNGUELTIG));
    addPflicht(UNTERFALLART, UNTERFALLART_LEER);
    addPflicht(VORGANG, VORGANG_LEER);
    addPflicht(ZEITRAUM, ZEITRAUM_LEER);
    // The period must have a length of exactly 4, unlike the address texts, which only have an
    // upper limit.
    add<CheckSize>(ZEITRAUM, CheckSize::Relation::GLEICH, 4, Folge::befund(ZEITRAUM_LAENGE));

    addPflicht(ERSTELLDATUM, ERSTELLDATUM_LEER);
    addPflicht(ERSTELLZEIT, ERSTELLZEIT_LEER);
    add<CheckErstellzeitpunkt>();

    add<CheckRueckuebermittlung>();
    add<CheckSteuerungszeichen>(RUECK_ADRESSE);
}

// Where the number is not permitted, its content is not examined; being filled is itself the
// finding, under the same rule for both persons.
void CheckVorsatz::addIdNr(bool erlaubt, const Element& element, CheckIdNr::Person person) {
    if (erlaubt) {
        add<CheckIdNr>(person);
    } else {
        add<CheckEmpty>(element, Folge::befund(IDNR_NICHT_ERLAUBT));
    }
}

void CheckVorsatz::addPflicht(const Element& element, int regelNummer) {
    add<CheckNotEmpty>(element, Folge::befund(regelNummer));
}

// The limit itself is still allowed: with 45 for the name, a length of 45 passes and 46 is
// reported as ABS_NAME_ZU_LANG.
void CheckVorsatz::addPflichtText(const Element& element, int regelLeer, std::size_t maxLaenge,
                                  int regelZuLang) {
    addPflicht(element, regelLeer);
    add<CheckSize>(element, CheckSize::Relation::KLEINER_GLEICH, maxLaenge, Folge::befund(regelZuLang));
    add<CheckSteuerungszeichen>(element);
}

int CheckVorsatz::process(POMUDaten& block, const Umgebung& umgebung) {
    auto* erklaerung = dynamic_cast<POMUErklDaten*>(&block);
    // The checks need a declaration; for any other block none of them runs.
    return erklaerung != nullptr ? checks_.process(*erklaerung, umgebung) : ergebniscode::INTERNER_FEHLER;
}

// Adds the count from the nested list to that of the step itself, so checks inside checks_ are
// found by class name too.
int CheckVorsatz::zaehleSchritte(std::string_view klassenname) const {
    return checks_.zaehleSchritte(klassenname) + Step::zaehleSchritte(klassenname);
}

}  // namespace tarvik::pomu2
