/*
 * Adds derived values to a request. Three of the steps write into a single declaration, while the
 * fourth reads the first block and writes the receiver into the host's parameters. The
 * transmission number is first stored on the declaration and later copied from there into a form
 * field, so the step that generates it has to run before the one that copies it. The declaration
 * steps return OK even where a value is missing or cannot be converted; the receiver step fails
 * when there is no block to read.
 */
#include "pomu2/steps/Anreicherungen.h"

#include <algorithm>

#include "platform/plugin2/Log.h"
#include "pomu2/data/FeldNamen.h"
#include "pomu2/steps/Bloecke.h"
#include "pomu2/steps/Kopfwerte.h"
#include "util/RandomGenerator.h"

namespace tarvik::pomu2 {
namespace {

constexpr std::size_t TELENUMMER_STELLEN = 3;
constexpr std::size_t LAND_STELLEN = 2;
/// The key of the return delivery is spread over three fields of this length.
constexpr std::size_t SCHLUESSEL_FELDLAENGE = 999;

/// What is left of `text` after that many fields have been filled from it.
std::string_view restNach(std::size_t felder, std::string_view text) {
    // The start is capped at the text's length because substr throws for a start beyond the end. A
    // key of 1200 characters leaves 201 after one field and nothing after two, since min(1998,
    // 1200) is 1200.
    return text.substr(std::min(felder * SCHLUESSEL_FELDLAENGE, text.size()));
}

// Any answer other than JA or NEIN becomes empty text, which setzeFallsGefuellt then does not
// write.
std::string_view kennzeichenFuer(Bescheid bescheid) {
    return bescheid == Bescheid::JA ? "1" : bescheid == Bescheid::NEIN ? "2" : "";
}

}  // namespace

std::string erzeugeTeleNummer() {
    return util::RandomGenerator::getInstance().getRandomString(TELENUMMER_STELLEN);
}

int AnreichernTeleNummer::process(POMUErklDaten& erklaerung, const Umgebung& /*umgebung*/) {
    iface::logDebug(logger(), "Telenummer wird generiert");
    erklaerung.setTeleNummer(erzeugeTeleNummer());
    return ergebniscode::OK;
}

int AnreichernDrucksteuernummer::process(POMUErklDaten& erklaerung, const Umgebung& umgebung) {
    if (!erklaerung.hasWert(quelle_)) {
        return ergebniscode::OK;
    }
    std::string druckform;
    // Only a result of 0 counts as success. Otherwise the target field keeps what it had, and the
    // step still returns OK.
    if (umgebung.defdaten.ermittleDrucksteuernummer(erklaerung.getWert(quelle_), druckform) == 0) {
        erklaerung.setWert(ziel_, std::move(druckform));
    } else if (logger() != nullptr) {
        logger()->warn("Erzeugung der landesspezifischen Drucksteuernummer fehlgeschlagen.");
    }
    return ergebniscode::OK;
}

AnreichernESt1A::AnreichernESt1A(iface::ILogger* logger, const vaduravozu_22_0::IMetaDatenartVZApp& meta)
    : Step(logger) {
    constexpr std::array<std::string_view, ANZAHL_FELDER> NUMMERN = {
        "0100070", "0100071", "0100072", "0100073", "0100074", "0100075", "0100076"};
    // process addresses the fields by index, so the order of NUMMERN must match the order in which
    // it writes them.
    for (std::size_t i = 0; i < ANZAHL_FELDER; ++i) {
        felder_[i] = POMUIdentifier(ermittlePfadName(NUMMERN[i], meta));
    }
}

int AnreichernESt1A::process(POMUErklDaten& erklaerung, const Umgebung& /*umgebung*/) {
    iface::logDebug(logger(),
                    "Anreichern der Telenummer und der Rueckuebermittlungsdaten bei einer Erklaerungssteuer");
    const auto setzeFallsGefuellt = [&](std::size_t feld, std::string_view wert) {
        if (!wert.empty()) {
            erklaerung.setWert(felder_[feld], std::string(wert));
        }
    };
    const std::string_view schluessel = erklaerung.getSchluesselRueckuebermittlung();

    // Unlike the values below, the number is written even when it is empty.
    erklaerung.setWert(felder_[0], erklaerung.getTeleNummer());
    setzeFallsGefuellt(1, erklaerung.getArtRueckuebermittlung());
    setzeFallsGefuellt(2, erklaerung.getAdresseRueckuebermittlung());
    setzeFallsGefuellt(3, schluessel.substr(0, SCHLUESSEL_FELDLAENGE));
    setzeFallsGefuellt(4, restNach(1, schluessel).substr(0, SCHLUESSEL_FELDLAENGE));
    // The last field takes the whole rest without a cut. A key of 2500 characters is split into
    // 999, 999 and 502.
    setzeFallsGefuellt(5, restNach(2, schluessel));
    if (hatAktuelleVersion(erklaerung)) {
        setzeFallsGefuellt(6, kennzeichenFuer(bescheidWunsch(erklaerung)));
    }
    return ergebniscode::OK;
}

int AnreichernEmpfaenger::process(iface::IVerarbeitungsKontext& anfrage, const Umgebung& umgebung) {
    const POMUNutzdatenListe* bloecke = bloeckeVon(anfrage);
    if (bloecke == nullptr || bloecke->getAnzahl() == 0) {
        iface::logError(logger(), "Es liegen keine Nutzdaten vor");
        return ergebniscode::INTERNER_FEHLER;
    }
    // Only the first block decides. bloeckeVon gives no list that contains a null block, so the
    // dereference needs no check of its own.
    const POMUDaten& block = *bloecke->getNutzdatenblock(0);
    const std::string_view empfaenger = util::trimView(block.getEmpfaenger());
    if (gehtAnFinanzamt(block)) {
        // A receiver beginning with "28" asks for state 28; if the first two characters are not a
        // number, state 0 is asked for.
        const int land = alsZahl(empfaenger.substr(0, LAND_STELLEN)).value_or(0);
        umgebung.parameter.setEmpfaenger(umgebung.defdaten.getLandesempfaenger(land));
    } else {
        umgebung.parameter.setEmpfaenger(empfaenger);
    }
    umgebung.parameter.setEmpfaengerId(EMPFAENGER_LAND);
    return ergebniscode::OK;
}

}  // namespace tarvik::pomu2
