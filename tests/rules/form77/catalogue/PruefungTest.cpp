#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "rules/base/data/DatenImpl.h"
#include "rules/base/findings/ErgebnisFacade.h"
#include "rules/form77/Meta_tarvik_77_2014.h"
#include "rules/form77/catalogue/Pruefung.h"
#include "support/RecordingLogger.h"

namespace tarvik_77_2014::katalog {
namespace {

using namespace vaduravozu_22_0;

constexpr Feld SPALTE = "6007012[1-99]";
constexpr std::string_view NAME = "6007012";
/// Another column, whose rows reach as far as the declaration's.
constexpr std::string_view ANDERE = "6007014";

const IMetaDataValidierung& meta() {
    return Meta_tarvik_77_2014::getInstance().getMetaDataValidierung();
}

/// One declaration with one column, written row by row: '.' an empty row, '1' a value, 'e' an empty value,
/// 'x' a formal error.
class Spalte {
public:
    /// `andereZeile` is a row of another column, or 0; with `zweiteInstanz`, the column's first value lies in
    /// the second form instance, where no rule looks.
    Spalte(std::string_view zeilen, int andereZeile, bool zweiteInstanz) {
        validierung_.setNeueSchnittstelle(true);
        validierung_.setDaten(daten_);
        if (zweiteInstanz) {
            setze(NAME, 2, 1, "5,00");
        }
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            const int zeile = static_cast<int>(i) + 1;
            if (zeilen[i] == '1') {
                setze(NAME, 1, zeile, "1,25");
            } else if (zeilen[i] == 'e') {
                setze(NAME, 1, zeile, "");
            } else if (zeilen[i] == 'x') {
                validierung_.addFormalFehlerhaftesFeld(IdentifierImpl(std::string(NAME), 1, zeile, KEIN_USB));
            }
        }
        if (andereZeile > 0) {
            setze(ANDERE, 1, andereZeile, "2,00");
        }
        validierung_.uebernehmeFormalFehlerhafteFelder();
    }

    RegelKontext& kontext() { return kontext_; }

private:
    void setze(std::string_view name, int instanz, int zeile, std::string_view wert) {
        const int indices[] = {instanz, zeile};
        validierung_.setzeWert(meta().getFeld(name), KEIN_USB, indices, wert, wert);
    }

    DatenImpl daten_;
    ErgebnisFacade ergebnis_;
    ValidierungsModus modus_;
    RecordingLogger logger_;
    ValidierungsKontext validierung_{meta()};
    RegelKontext kontext_{validierung_, ergebnis_, modus_, logger_};
};

// The catalogue reads a column without building its range; it must answer as the RegelKontext's tests do,
// which read all rows or those that the data reach.
TEST(Pruefung, ReadsAColumnAsTheRuleContextReadsItsRange) {
    const Umgebung umgebung{FeldSpecs(meta()), 2014};
    const SpecListe& specs = umgebung.specs[SPALTE];
    const Kombination& k = umgebung.specs.ersteZeile();
    for (const char* zeilen : {"", "1", "e", "x", ".1", "1.", "11", "1x1", "x1", "1e", "..x", "111111"}) {
        for (const int andereZeile : {0, 1, 4, 120}) {
            for (const bool zweiteInstanz : {false, true}) {
                SCOPED_TRACE(std::string(zeilen) + " " + std::to_string(andereZeile) + " "
                             + std::to_string(zweiteInstanz));
                Spalte spalte(zeilen, andereZeile, zweiteInstanz);
                RegelKontext& kontext = spalte.kontext();
                Pruefung p(kontext, umgebung, k);
                EXPECT_EQ(p.istGefuellt(SPALTE), gilt(kontext.istGefuellt(k, specs)));
                EXPECT_EQ(p.istLeer(SPALTE), gilt(kontext.istLeer(k, specs)));
                EXPECT_EQ(p.mindestensEinerGefuellt(SPALTE), gilt(kontext.mindestensEinerGefuellt(k, specs)));
                EXPECT_EQ(p.teilweiseGefuellt(SPALTE), gilt(kontext.mindestensEinerGefuellt(k, specs))
                                                           && gilt(kontext.mindestensEinerLeer(k, specs)));

                const RationalNumber erwartet = kontext.summeStreng(k, specs);
                const Wertstatus erwartetGelesen = kontext.getWertstatus();
                kontext.getWertstatus().vergissGelesenes();
                const Zahl summe = p.summe(SPALTE);
                EXPECT_EQ(kontext.getWertstatus().leerwertVerwendet, erwartetGelesen.leerwertVerwendet);
                EXPECT_EQ(kontext.getWertstatus().nichtAuswertbar, erwartetGelesen.nichtAuswertbar);
                kontext.getWertstatus().vergissGelesenes();
                EXPECT_TRUE(summe == erwartet) << erwartet.toString();
            }
        }
    }
}

}  // namespace
}  // namespace tarvik_77_2014::katalog
