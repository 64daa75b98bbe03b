#include "kavo/KAVOProcessingSteps.h"

#include "kavo/Formular.h"
#include "kavo/KAVOOrdnungsmerkmal.h"
#include "platform/plugin2/Regelnummer.h"
#include "pomu2/data/FeldNamen.h"
#include "pomu2/steps/Anreicherungen.h"
#include "pomu2/steps/BlockChecks.h"
#include "pomu2/steps/CheckVorsatz.h"
#include "pomu2/steps/Elemente.h"
#include "pomu2/steps/PomuValidator.h"
#include "util/text/Latin9.h"

namespace tarvik::kavo {
namespace {

using namespace pomu2;
using vaduravozu_22_0::IMetaDatenartVZApp;
using vaduravozu_22_0::IVRValidator;

POMUIdentifier feld(std::string_view nummer, const IMetaDatenartVZApp& meta) {
    return POMUIdentifier(ermittlePfadName(nummer, meta));
}

std::shared_ptr<INutzdatenProcessingStep> vorsatzChecks(iface::ILogger* logger,
                                                        const IMetaDatenartVZApp& meta) {
    const auto& jahr = vaduravozu_22_0::metaWert<std::string>(meta, vaduravozu_22_0::KEY_VZ);
    constexpr Folge FALSCHER_VORGANG = Folge::befund(iface::regelnummer::VORGANG_UNGUELTIG);
    constexpr Folge FALSCHES_FORMULAR = Folge::abbruch(ergebniscode::FALSCHE_DATENART);

    auto checks = ErklProcessingSteps::create(logger, "Spezielle Vorsatz-Checks für die KAVO"_latin9);
    checks->add(CheckErklEmpfaenger::create(logger));
    checks->add(CheckErklContent::create(logger, element::VORGANG, "01", FALSCHER_VORGANG));
    checks->add(CheckErklContent::create(logger, element::UNTERFALLART, UNTERFALLART, FALSCHES_FORMULAR));
    checks->add(CheckErklContent::create(logger, element::ZEITRAUM, jahr, FALSCHES_FORMULAR));
    return ErklProcessingStepAdapter::create(logger, std::move(checks));
}

std::shared_ptr<INutzdatenProcessingStep> regeln(iface::ILogger* logger, IVRValidator& validator) {
    auto schritt = PomuValidator::create(logger, validator);
    schritt->addApplikationsbedingung("SteuerfallIstNeuaufnahme", CheckIstNeuaufnahme::create(logger));
    schritt->addApplikationsbedingung("Bescheid_gewuenscht", CheckBescheid::create(logger));
    return schritt;
}

/// The transmission number comes first, because the last two use it.
std::shared_ptr<INutzdatenProcessingStep> anreicherungen(iface::ILogger* logger,
                                                         const IMetaDatenartVZApp& meta) {
    auto schritte = ErklProcessingSteps::create(logger, "Anreicherungen für die KAVO"_latin9);
    schritte->add(AnreichernTeleNummer::create(logger));
    schritte->add(AnreichernDrucksteuernummer::create(logger, feld(FELD_STEUERNUMMER, meta),
                                                      feld(FELD_DRUCKSTEUERNUMMER, meta)));
    schritte->add(KAVOOrdnungsmerkmal::create(logger, meta));
    schritte->add(AnreichernESt1A::create(logger, meta));
    return ErklProcessingStepAdapter::create(logger, std::move(schritte));
}

std::shared_ptr<INutzdatenProcessingStep> schritteJeBlock(iface::ILogger* logger, IVRValidator& validator) {
    const IMetaDatenartVZApp& meta = validator.getMetaDaten();
    auto schritte = NutzdatenProcessingSteps::create(logger);
    schritte->add(CheckAuthentification::create(logger, feld(FELD_SIGNATUR, meta)));
    schritte->add(CheckVorsatz::create(logger, /*idErlaubt=*/false, /*idEhefrauErlaubt=*/false));
    schritte->add(CheckNotParsableUntersachbereiche::create(logger));
    schritte->add(vorsatzChecks(logger, meta));
    schritte->add(CheckEingefuegtKennzeichen::create(logger, meta));
    schritte->add(regeln(logger, validator));
    schritte->add(anreicherungen(logger, meta));
    return schritte;
}

}  // namespace

KAVOProcessingSteps::KAVOProcessingSteps(iface::ILogger* logger, IVRValidator& validator)
    : verarbeitung_(logger, "KAVO-Verarbeitung") {
    verarbeitung_.add(NoSammeldatenAllowed::create(logger));
    verarbeitung_.add(CheckNutzdatenTickets::create(logger));
    verarbeitung_.add(LoopNutzdaten::create(logger, schritteJeBlock(logger, validator)));
    verarbeitung_.add(AnreichernEmpfaenger::create(logger));
}

}  // namespace tarvik::kavo
