#include "rules/form77/catalogue/Rahmen.h"

#include <algorithm>
#include <exception>

#include "rules/base/Texte.h"

namespace tarvik_77_2014::katalog {

using namespace vaduravozu_22_0;

namespace {

Kombination inZeile(int zeile) {
    return {KEIN_USB, 1, zeile};
}

}  // namespace

Rahmen::Rahmen(std::string_view gruppenPfad, const Regel& regel)
    : regel_(&regel),
      pfad_(concat(gruppenPfad, "/Kavo_", regel.nummer)),
      regelId_(std::to_string(regel.gemeldeteNummer)) {}

void Rahmen::pruefe(RegelKontext& kontext, const Umgebung& umgebung, std::span<const int> indices) const {
    const auto feldName = [&]() -> const std::string& {
        return umgebung.specs[regel_->feld].front().getName();
    };
    const auto pruefeZeile = [&](const Kombination& zeile) {
        Pruefung pruefung(kontext, umgebung, zeile);
        if (regel_->verletzt(pruefung)) {
            kontext.fuegeMeldungEin(feldName(), zeile, regelId_, regel_->meldung);
        }
    };
    const auto meldeAusnahmen = [&](const auto& auswertung) {
        try {
            auswertung();
        } catch (const std::exception& fehler) {
            kontext.fuegeAuswertungsfehlerEin(IdentifierImpl::ausKombination(feldName(), inZeile(1)),
                                              regelId_, fehler);
        }
    };

    kontext.beginneRegel(pfad_);
    if (regel_->feld.zeilen != Zeilen::AKTUELLE) {
        meldeAusnahmen([&] { pruefeZeile(inZeile(1)); });
        return;
    }
    IndexBereich zeilen(inZeile(1), inZeile(std::min(kontext.getValidierung().getMaxZeile(), MAX_ZEILE)));
    if (zeilen.schraenkeEin(indices)) {
        meldeAusnahmen([&] {
            for (IndexIterator zeile = zeilen.begin(); zeile.isGueltig(); zeile.weiter()) {
                pruefeZeile(zeile.getAktuell());
            }
        });
    }
}

}  // namespace tarvik_77_2014::katalog
