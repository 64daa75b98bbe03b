/*
 * Checks the rule functions that work on lists of fields: membership in sets, duplicates,
 * prefixes, gaps between rows, and counts. Each test fills a Lauf and compares the answers, where
 * MIT_LEERWERT means true with an empty value involved. Whether values are compared as numbers or
 * as texts decides many results, so the data hold pairs such as "1" and "01". A formal error
 * mostly makes an answer FALSCH or a count 0.
 */
#include "rules/runtime/evaluation/Lauf.h"
#include "support/FakeDefdatenSteuernummer.h"

namespace vaduravozu_22_0 {
namespace {

using namespace testing;

constexpr std::string_view POSTEN = "posten@-2@1@1-5";
constexpr std::string_view TEXTE = "postenText@-2@1@1-5";

TEST(Mengentests, OfOneField) {
    Lauf lauf({{"anzahl@-2@1@1", "013"}, {"summe@-2@1@1", Lauf::FEHLERHAFT}});
    RegelKontext& r = lauf.regeln;
    const Textmenge codes{"12", "13"};
    // As a text "013" is not "13"; the strict test in the next line compares numbers and finds it.
    EXPECT_EQ(r.wertInMenge(id("anzahl@-2@1@1"), codes), FALSCH);
    EXPECT_EQ(r.wertInMengeStreng(lauf.k, "anzahl@-2@1@1", codes), WAHR);
    EXPECT_EQ(r.wertInMengeStreng(lauf.k, "betrag@-2@1@1", codes), FALSCH);
    // An empty field does not count as 0.
    EXPECT_EQ(r.wertInMenge(lauf.k, "betrag@-2@1@1", Zahlenmenge{0}), FALSCH);
    // Read just for the flag it leaves: the strict test that follows is true but reports the empty
    // value.
    r.wert(id("betrag@-2@1@1"));
    EXPECT_EQ(r.wertInMengeStreng(lauf.k, "anzahl@-2@1@1", codes), MIT_LEERWERT);
    r.wert(id("summe@-2@1@1"));
    // The faulty summe was read just before, yet this test does not heed that flag, and none is
    // left afterwards.
    EXPECT_EQ(r.wertInMenge(lauf.k, "anzahl@-2@1@1", Zahlenmenge{13}), WAHR);
    EXPECT_EQ(lauf.gelesen(), WAHR);
}

TEST(Mengentests, OfListsCompareAsTheFirstFieldDoes) {
    Lauf lauf({{"posten@-2@1@1", "1,00"},
               {"posten@-2@1@2", "2,00"},
               {"postenText@-2@1@1", "1,0"},
               {"betrag@-2@1@1", "7"}});
    RegelKontext& r = lauf.regeln;
    EXPECT_EQ(r.keinWertInMenge(lauf.k, POSTEN, {"2"}), FALSCH);
    // Rows 3 to 5 are empty, hence MIT_LEERWERT; limited to the two filled rows the answer is a
    // plain WAHR.
    EXPECT_EQ(r.keinWertInMenge(lauf.k, POSTEN, {"3"}), MIT_LEERWERT);
    EXPECT_EQ(r.keinWertInMenge(lauf.k, "posten@-2@1@1-2", {"3"}), WAHR);
    EXPECT_EQ(r.keinWertInMenge(lauf.k, "posten@-2@1-2@1-2", {"3"}), MIT_LEERWERT);
    EXPECT_EQ(r.einWertNichtInMenge(lauf.k, POSTEN, {"1", "2", "3"}), FALSCH);
    // This column is compared as text, so "1,0" is not "1", while "1,00" in posten equals 1.
    EXPECT_EQ(r.einWertNichtInMenge(lauf.k, TEXTE, {"1"}), WAHR);
    EXPECT_EQ(r.keinWertInWerten(lauf.k, "betrag@-2@1@1", Textmenge{"posten@-2@1@1-2"}), WAHR);
    EXPECT_EQ(r.einWertNichtInWerten(lauf.k, "betrag@-2@1@1", POSTEN), MIT_LEERWERT);
    // Numerically 1,00 and 1,0 are the same, so there is a duplicate; as texts, in the next line,
    // they differ.
    EXPECT_EQ(r.zahlDoppelt(lauf.k, concat(POSTEN, ',', TEXTE)), WAHR);
    EXPECT_EQ(r.wertDoppelt(lauf.k, concat(POSTEN, ',', TEXTE)), FALSCH);
    EXPECT_THROW(r.keinWertInMenge(lauf.k, SpecListe(), {}), std::out_of_range);
    lauf.setze("posten@-2@1@5", Lauf::FEHLERHAFT);
    // The 7 is still in none of the rows, but the faulty row 5 turns the answer into FALSCH.
    EXPECT_EQ(r.einWertNichtInWerten(lauf.k, "betrag@-2@1@1", POSTEN), FALSCH);
}

TEST(Wertvergleiche, Prefixes) {
    Lauf lauf({{"steuernummer@-2@1@1", "2101081508150"}, {"anzahl@-2@1@1", "2101"}, {"name@-2@1@1", "2102"}});
    RegelKontext& r = lauf.regeln;
    EXPECT_EQ(r.praefixUngleich(lauf.k, "steuernummer@-2@1@1,anzahl@-2@1@1"), FALSCH);
    // The empty ort is passed over and 2102 is compared; with ort alone, below, there is nothing
    // that could differ.
    EXPECT_EQ(r.praefixUngleich(lauf.k, "steuernummer@-2@1@1,ort@-2@1@1,name@-2@1@1"), WAHR);
    EXPECT_EQ(r.praefixUngleich(lauf.k, "steuernummer@-2@1@1,ort@-2@1@1"), FALSCH);
    EXPECT_EQ(r.praefixTextUngleich(lauf.k, "steuernummer@-2@1@1,name@-2@1@1"), FALSCH);
    const FakeDefdatenSteuernummer defdaten;
    // Without this pointer the call above answers FALSCH although 2102 is no prefix; with it the
    // same call answers WAHR.
    lauf.modus.defdaten = &defdaten;
    EXPECT_EQ(r.praefixTextUngleich(lauf.k, "steuernummer@-2@1@1,name@-2@1@1"), WAHR);
}

TEST(Zeilenpruefung, FindsRepeatedRowsAndGaps) {
    Lauf lauf({{"posten@-2@1@1", "10,0"},
               {"postenText@-2@1@1", "a"},
               {"posten@-2@1@2", "10"},
               {"posten@-2@1@3", "10"},
               {"postenText@-2@1@3", "a"},
               {"posten@-2@1@6", "10"},
               {"posten@-2@1@7", "11"},
               {"postenText@-2@1@7", "a"}});
    const SpecListe zeile("posten@-2@1@z,postenText@-2@1@z", lauf.meta);
    DoppelteZeilen doppelte;
    std::vector<Wahrheitswert> doppelt;
    std::vector<int> nachLuecke;
    for (int z = 1; z <= 7; ++z) {
        // The same object goes into all seven calls. Rows 1 and 3 agree since 10,0 equals 10, rows
        // 2 and 6 agree with an empty text, and the wholly empty rows 4 and 5 are no duplicates.
        doppelt.push_back(lauf.regeln.zeileDoppelt({-2, 1, z}, zeile, 2, doppelte));
        if (gilt(lauf.regeln.zeilenNichtAufsteigend({-2, 1, z}, zeile))) {
            nachLuecke.push_back(z);
        }
    }
    EXPECT_THAT(doppelt, ElementsAre(WAHR, MIT_LEERWERT, WAHR, FALSCH, FALSCH, MIT_LEERWERT, FALSCH));
    // Row 6 follows the empty row 5. Row 7 is not listed, as the row before it has a value.
    EXPECT_THAT(nachLuecke, ElementsAre(6));
}

TEST(Anzahlen, CountValuesAndRows) {
    Lauf lauf({{"posten@-2@1@1", "1"},
               {"postenText@-2@1@1", "a"},
               {"posten@-2@1@3", "01"},
               {"postenText@-2@1@4", "a"}});
    RegelKontext& r = lauf.regeln;
    EXPECT_EQ(r.anzahl(lauf.k, concat(POSTEN, ',', TEXTE)), 4);
    EXPECT_EQ(r.anzahlWert("1", lauf.k, POSTEN), 1);
    // Counted as a number, "01" in row 3 matches as well; counted as text, above, only row 1 does.
    EXPECT_EQ(r.anzahlZahl(1, lauf.k, POSTEN), 2);
    EXPECT_EQ(r.maxZeile(lauf.k, POSTEN), 3);
    // Rows 1, 3 and 4 have a value in at least one of the two columns.
    EXPECT_EQ(r.anzahlGefuellteZeilen(lauf.k, "x@-2@1@1-5,posten@-2@1@z,postenText@-2@1@z"), 3);
    EXPECT_EQ(r.anzahlGefuellteZeilen(lauf.k, "x@-2@1-2,posten@-2@1@1-5;x@-2@1,betrag@-2@1@1"), 1);
    EXPECT_EQ(r.anzahlVordrucke("Haupt", KEIN_USB), 1);
    // The empty rows passed while counting leave no flag behind.
    EXPECT_EQ(lauf.gelesen(), WAHR);
    lauf.setze("posten@-2@1@2", Lauf::FEHLERHAFT);
    // One faulty row makes the whole count 0 and not evaluable, although two rows are filled.
    EXPECT_EQ(r.anzahl(lauf.k, POSTEN), 0);
    EXPECT_EQ(lauf.gelesen(), FALSCH);
}

TEST(Anzahlen, NeedTheWholeRangeInAPartialValidation) {
    Lauf lauf({{"posten@-2@1@1", "1"}, {"postenText@-2@1@1", "a"}});
    // Row 0 stands for all rows, so posten can be counted. Of postenText just row 1 is named,
    // which does not cover rows 1 to 5, so its count is 0 and not evaluable.
    lauf.teilvalidierung({"posten@-2@1@0", "postenText@-2@1@1"});
    EXPECT_EQ(lauf.regeln.anzahl(lauf.k, POSTEN), 1);
    EXPECT_EQ(lauf.gelesen(), WAHR);
    EXPECT_EQ(lauf.regeln.anzahl(lauf.k, TEXTE), 0);
    EXPECT_EQ(lauf.gelesen(), FALSCH);
    EXPECT_EQ(lauf.regeln.anzahlVordrucke("Haupt", KEIN_USB), 0);
    EXPECT_EQ(lauf.gelesen(), FALSCH);
}

}  // namespace
}  // namespace vaduravozu_22_0
