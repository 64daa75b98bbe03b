/*
 * Lets the rules ask questions about the block under validation, although the interface they call
 * has no room for that block. The context is handed to the conditions before validation and taken
 * away afterwards; in between, istErfuellt passes each question on to the trifftZu of the concrete
 * condition. Without a context, or with a block that is no declaration, both concrete conditions
 * answer false.
 */
#include "pomu2/steps/Applikationsbedingungen.h"

#include "platform/plugin2/Log.h"
#include "pomu2/steps/Kopfwerte.h"

namespace tarvik::pomu2 {

void PomuApplikationsbedingung::setzeKontext(const POMUDaten& nutzdaten, const Umgebung& umgebung) {
    // Only addresses are kept, so nothing is copied and nothing is owned here.
    setzeZeiger(&nutzdaten, &umgebung.parameter, &umgebung.defdaten, &umgebung.ergebnis);
}

void PomuApplikationsbedingung::setzeZeiger(const POMUDaten* nutzdaten,
                                            const iface::IVerarbeitungsParameter* parameter,
                                            const iface::IDefdaten* defdaten, PomuErgebnis* ergebnis) {
    nutzdaten_ = nutzdaten;
    parameter_ = parameter;
    defdaten_ = defdaten;
    ergebnis_ = ergebnis;
}

bool PomuApplikationsbedingung::istErfuellt(const vaduravozu_22_0::IDaten&, const IIdentifier&,
                                            const vaduravozu_22_0::IdentifierZeiger&,
                                            const vaduravozu_22_0::IdentifierZeiger&,
                                            vaduravozu_22_0::ILogger&) const {
    return trifftZu();
}

bool CheckIstNeuaufnahme::trifftZu() const {
    // The cast gives null for a null block as well as for one of another type, so one test covers
    // both.
    const auto* erklaerung = dynamic_cast<const POMUErklDaten*>(getNutzdaten());
    return erklaerung != nullptr && istNeuaufnahme(*erklaerung);
}

bool CheckBescheid::trifftZu() const {
    const auto* erklaerung = dynamic_cast<const POMUErklDaten*>(getNutzdaten());
    if (erklaerung == nullptr) {
        iface::logFehler(logger(), "Nutzdaten liegen nicht im erwarteten Format vor");
        return false;
    }
    const Bescheid bescheid = bescheidWunsch(*erklaerung);
    // An invalid wish is logged but answered like a no; the rules cannot tell the two apart.
    if (bescheid == Bescheid::UNGUELTIG) {
        iface::logFehler(
            logger(),
            "Attribut bescheid im Vorsatz-Element Rueckuebermittlung ist weder gleich ja noch gleich nein");
    }
    return bescheid == Bescheid::JA;
}

void ApplikationsBedingungen::add(std::string_view name,
                                  std::shared_ptr<PomuApplikationsbedingung> bedingung) {
    // The list takes ownership first, because the move empties `bedingung`; the name then gets the
    // plain pointer from the list. A condition whose name is given again stays in the list and
    // still receives the context.
    bedingungen_.push_back(std::move(bedingung));
    nachName_[std::string(name)] = bedingungen_.back().get();
}

void ApplikationsBedingungen::setzeKontext(const POMUDaten& nutzdaten, const Umgebung& umgebung) {
    for (const auto& bedingung : bedingungen_) {
        bedingung->setzeKontext(nutzdaten, umgebung);
    }
}

void ApplikationsBedingungen::vergissKontext() {
    for (const auto& bedingung : bedingungen_) {
        bedingung->vergissKontext();
    }
}

}  // namespace tarvik::pomu2
