#include "kavo/KAVOOrdnungsmerkmal.h"

#include "kavo/Formular.h"
#include "kavo/Namenskuerzel.h"
#include "platform/plugin2/Log.h"
#include "pomu2/data/FeldNamen.h"
#include "pomu2/steps/Kopfwerte.h"

namespace tarvik::kavo {
namespace {

constexpr std::size_t KUERZEL_STELLEN = 4;
constexpr std::size_t MERKMAL_STELLEN = 13;

}  // namespace

int KAVOOrdnungsmerkmal::process(pomu2::POMUErklDaten& erklaerung, const pomu2::Umgebung& /*umgebung*/) {
    if (!pomu2::istNeuaufnahme(erklaerung)) {
        return iface::ergebniscode::OK;
    }
    iface::logInfo(logger(), "Neuaufnahme einer Erklaerungssteuer");

    const std::string_view empfaenger = util::trimView(erklaerung.getEmpfaenger());
    meldeFallsLeer(empfaenger, "Kein Empfaenger angegeben");
    const std::string betrieb =
        erklaerung.getWert(pomu2::POMUIdentifier(pomu2::ermittlePfadName(FELD_ART_DES_BETRIEBS, meta_)));
    meldeFallsLeer(betrieb, "Art des Betriebs nicht angegeben");
    meldeFallsLeer(erklaerung.getZeitraum(), "Zeitraum nicht angegeben");
    meldeFallsLeer(erklaerung.getTeleNummer(), "Telenummer wurde nicht generiert");

    std::string merkmal =
        concat(empfaenger, ermittleNamenskuerzel(betrieb, KUERZEL_STELLEN),
               pomu2::ohneJahrhundert(erklaerung.getZeitraum()), erklaerung.getTeleNummer());
    if (merkmal.size() != MERKMAL_STELLEN) {
        iface::logFehler(logger(), "Ordnungsmerkmal ist nicht 13 Zeichen lang");
    }
    erklaerung.setStNr(std::move(merkmal));
    return iface::ergebniscode::OK;
}

void KAVOOrdnungsmerkmal::meldeFallsLeer(std::string_view teil, std::string_view meldung) const {
    if (teil.empty()) {
        iface::logFehler(logger(), "Ordnungsmerkmal: ", meldung);
    }
}

}  // namespace tarvik::kavo
