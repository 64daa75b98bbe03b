/*
 * Evaluates one catalogue rule against the form's data. The rule's path is announced to the
 * context first; then the condition is tried once on the first row, or on one row after another
 * within the range that `indices` leaves. A violated condition becomes a finding under the rule's
 * reported number.
 */
#include "rules/form77/catalogue/Rahmen.h"

#include <algorithm>
#include <exception>
#include <string>

namespace tarvik_77_2014::katalog {

using namespace vaduravozu_22_0;

void Rahmen::pruefe(RegelKontext& kontext, const Umgebung& umgebung, std::span<const int> indices) const {
    const auto feldName = [&]() -> const std::string& { return umgebung.specs[feld_].front().getName(); };
    const auto pruefeZeile = [&](const Kombination& zeile) {
        Pruefung pruefung(kontext, umgebung, zeile);
        if (verletzt_(pruefung)) {
            kontext.fuegeMeldungEin(feldName(), zeile, std::to_string(regel_->gemeldeteNummer),
                                    regel_->meldung);
        }
    };
    // The try block encloses the whole walk, not a single row: if row 3 throws, the findings of
    // rows 1 and 2 stay, and row 4 is no longer checked.
    const auto meldeAusnahmen = [&](const auto& auswertung) {
        try {
            auswertung();
        } catch (const std::exception& fehler) {
            kontext.fuegeAuswertungsfehlerEin(
                IdentifierImpl::ausKombination(feldName(), umgebung.specs.ersteZeile()),
                std::to_string(regel_->gemeldeteNummer), fehler);
        }
    };

    kontext.beginneRegel(pfad_);
    if (feld_.zeilen != Zeilen::AKTUELLE) {
        meldeAusnahmen([&] { pruefeZeile(umgebung.specs.ersteZeile()); });
        return;
    }
    // Only the row is open, so each row has the shape that Pruefung requires.
    IndexBereich zeilen(umgebung.specs.ersteZeile(),
                        {KEIN_USB, 1, std::min(kontext.getValidierung().getMaxZeile(), MAX_ZEILE)});
    // If nothing is left of the range, no row is checked and the rule ends without a finding.
    if (zeilen.schraenkeEin(indices)) {
        meldeAusnahmen([&] {
            // As the range's iterator walks it: the first row even where the last lies below it.
            Kombination zeile = zeilen.getVon();
            const int letzte = zeilen.getBis().zeile();
            for (int nummer = zeile.zeile();; ++nummer) {
                zeile[zeile.letztePosition()] = nummer;
                pruefeZeile(zeile);
                if (nummer >= letzte) {
                    break;
                }
            }
        });
    }
}

}  // namespace tarvik_77_2014::katalog
