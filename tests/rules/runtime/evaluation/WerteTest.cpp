/*
 * Checks how rules read fields and judge what they read: comparisons, tests for filled and empty
 * rows, sums, sets of numbers and rounding. A read of an empty or unusable field gives a
 * substitute such as "" or 0 and leaves a flag behind. The next comparison turns the flags into
 * MIT_LEERWERT or FALSCH and clears them; lauf.gelesen() does the same without comparing. The
 * order of reads and checks inside a test therefore matters.
 */
#include "rules/runtime/evaluation/Lauf.h"

namespace vaduravozu_22_0 {
namespace {

using namespace testing;

using Op = Vergleichsoperator;

// Reaches beyond the rows that the tests fill, so the sums also show where a range ends.
constexpr std::string_view POSTEN = "posten@-2@1@1-5";

// Works on a copy and keeps the amount, so a test can tell the mark apart from the value.
RationalNumber ungueltig(RationalNumber zahl) {
    zahl.setUngueltig(true);
    return zahl;
}

TEST(Werte, FlagsLastUntilTheNextComparison) {
    Lauf lauf({{"betrag@-2@1@1", "5,00"}, {"summe@-2@1@1", Lauf::FEHLERHAFT}});
    RegelKontext& r = lauf.regeln;
    EXPECT_EQ(r.vergleiche(Op::GLEICH, r.zahl(lauf.k, FeldSpec("betrag@-2@1@z", lauf.meta)), 5), WAHR);
    // An empty field reads as 0, so the comparison holds, but the answer tells that an empty value
    // took part.
    EXPECT_EQ(r.vergleiche(Op::GLEICH, r.zahl(id("anzahl@-2@1@1")), 0), MIT_LEERWERT);
    // Leaves the error flag that makes "a" equal to "a" fail below. Neither istLeer nor the
    // pattern check in between removes it.
    EXPECT_EQ(r.wert(id("summe@-2@1@1")), "");
    r.istLeer(lauf.k, "anzahl@-2@1@1");
    EXPECT_EQ(r.vergleicheMuster(Op::MUSTER, "1234", "[0-9]{5}"), WAHR);
    EXPECT_EQ(r.vergleicheTexte(Op::GLEICH, "a", "a"), FALSCH);
    EXPECT_EQ(r.vergleicheTexte(Op::GLEICH, "a", "a"), WAHR);
    r.wert(id("summe@-2@1@1"));
    // A new rule starts without the flags of the one before, here the error from summe.
    r.beginneRegel("/Haupt/Naechste");
    EXPECT_EQ(lauf.gelesen(), WAHR);
    // A field's record reads as its spec does.
    EXPECT_EQ(r.feldStatus(lauf.meta.getFeld("summe"), {KEIN_USB, 1, 1}), FeldStatus::NICHT_AUSWERTBAR);
    EXPECT_EQ(r.zahl(lauf.meta.getFeld("betrag"), {KEIN_USB, 1, 1}), 5);
    EXPECT_EQ(r.wert(lauf.meta.getFeld("betrag"), {KEIN_USB, 1, 2}), "");
    // Only the empty row 2 of betrag shows; asking for the status of the faulty summe has left no
    // flag.
    EXPECT_EQ(lauf.gelesen(), MIT_LEERWERT);
}

TEST(Werte, APartialValidationHidesWhatDidNotChange) {
    Lauf lauf({{"betrag@-2@1@1", "5"}, {"posten@-2@1@2", "7"}});
    // Row 0 in the list of changes covers posten@-2@1@2 as well, while betrag counts as unchanged.
    lauf.teilvalidierung({"posten@-2@1@0"});
    EXPECT_EQ(lauf.regeln.summeStreng(lauf.k, POSTEN), 7);
    EXPECT_EQ(lauf.gelesen(), MIT_LEERWERT);
    EXPECT_EQ(lauf.regeln.wert(id("betrag@-2@1@1")), "");
    EXPECT_EQ(lauf.gelesen(), FALSCH);
    // The field is empty, but as it did not change either, the rule must not rely on that.
    EXPECT_EQ(lauf.regeln.istLeer(lauf.k, "anzahl@-2@1@1"), FALSCH);
    EXPECT_EQ(lauf.regeln.feldStatus(lauf.meta.getFeld("betrag"), {KEIN_USB, 1, 1}),
              FeldStatus::NICHT_AUSWERTBAR);
    EXPECT_EQ(lauf.regeln.feldStatus(lauf.meta.getFeld("posten"), {KEIN_USB, 1, 2}), FeldStatus::GEFUELLT);
}

TEST(Werte, Parts) {
    Lauf lauf({{"name@-2@1@1", "ab0042gh"}});
    const IdentifierImpl feld = id("name@-2@1@1");
    // The end is exclusive and the count starts at 0: characters 4 to 7 of "ab0042gh" are "42gh".
    // An end beyond the length of 8 gives an empty text.
    EXPECT_EQ(lauf.regeln.teilWert(feld, 4, 8), "42gh");
    EXPECT_EQ(lauf.regeln.teilWert(feld, 0, 9), "");
    // A start beyond the text throws here, whereas teilText answers with an empty text.
    EXPECT_THROW(lauf.regeln.teilWert(feld, 9, 8), std::out_of_range);
    EXPECT_EQ(lauf.regeln.teilText(feld, 9, 8), "");
    EXPECT_EQ(lauf.regeln.teilZahl(feld, 2, 6), 42);
    // The part "0042g" is not a number as a whole and gives 0, not 42.
    EXPECT_EQ(lauf.regeln.teilZahl(feld, 2, 7), 0);
}

TEST(Vergleich, TolerancesAreStrictAndUnusableOperandsAreFalse) {
    // The operator asks whether the amounts differ by more than 10: exactly 10 is not enough,
    // 10,01 is.
    EXPECT_FALSE(pruefeVergleich(Op::TOLERANZ_10, 100, 90));
    EXPECT_TRUE(pruefeVergleich(Op::TOLERANZ_10, 90, "100,01"_dezimal));
    EXPECT_FALSE(pruefeVergleich(Vergleichsoperator{7}, 5, ungueltig(5)));
    // An empty text or a missing date makes even "unequal" false, so a rule does not fire on a
    // value that is not there.
    EXPECT_FALSE(pruefeVergleich(Op::UNGLEICH, "a", ""));
    EXPECT_FALSE(pruefeVergleich("", Op::UNGLEICH, 1, KEIN_DATUM));
    // MUSTER holds when the text does not match: five digits give FALSCH here, while "1234" gives
    // WAHR in the first test. An empty text gives FALSCH too.
    EXPECT_EQ(RegelKontext::vergleicheMuster(Op::MUSTER, "12345", "[0-9]{5}"), FALSCH);
    EXPECT_EQ(RegelKontext::vergleicheMuster(Op::MUSTER, "", "[0-9]{5}"), FALSCH);
}

TEST(Vergleich, RefusesOperatorsThatDoNotFit) {
    // Compares the end of the message only; a closing line break is part of it and differs between
    // numbers and texts.
    const auto wirft = [](const char* ende) { return ThrowsMessage<std::runtime_error>(EndsWith(ende)); };
    EXPECT_THAT([] { pruefeVergleich(Op::MUSTER, 1, 1); }, wirft("Unbekannter Vergleichsoperator <12>"));
    EXPECT_THAT([] { pruefeVergleich(Op::MUSTER, "a", "b"); }, wirft("<12>\n"));
    EXPECT_THAT([] { pruefeVergleich(Op::KLEINER, "a", "b"); }, wirft("'==' und '!=' erlaubt."));
    EXPECT_THAT([] { pruefeVergleich(Op::TOLERANZ_1, "a", "b"); }, wirft("mit Stringparametern"));
    // Through the rule context the message also names the current rule.
    EXPECT_THAT([] { Lauf().regeln.vergleicheDatum(Op::TOLERANZ_10, 1, 2); },
                wirft("Fehler in Regel </Haupt/Regel>: Fehlerhafte Codeerzeugung: Fehlerhafte Codeerzeugung: "
                      "Unbekannter Vergleichsoperator <8>\n"));
}

TEST(Belegung, EachTestOnEachMixOfRows) {
    using Test = Wahrheitswert (RegelKontext::*)(const Kombination&, const SpecListe&) const;
    // The letters of each expected answer follow this order, so a new test needs its letter at the
    // same place in every case.
    const Test tests[] = {&RegelKontext::istGefuellt,
                          &RegelKontext::istLeer,
                          &RegelKontext::mindestensEinerGefuellt,
                          &RegelKontext::mindestensEinerLeer,
                          &RegelKontext::teilweiseGefuellt,
                          &RegelKontext::mehrAlsEinerGefuellt,
                          &RegelKontext::hoechstensEinerGefuellt,
                          &RegelKontext::zeilenLueckenlos};
    // Rows: 1 filled, - empty, ! formal error. Answers: W, L with an empty value, F.
    const std::pair<std::string_view, std::string_view> faelle[] = {{"---", "FLFLFFLF"}, {"111", "WFWFFWFL"},
                                                                    {"1--", "FFWLLFWL"}, {"1-1", "FFWLLWFF"},
                                                                    {"!--", "FFFLFFWF"}, {"1!1", "FFWFFWFF"}};
    for (const auto& [zeilen, erwartet] : faelle) {
        Lauf lauf;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            if (zeilen[i] != '-') {
                // Rows count from 1. The character itself becomes the value, and '!' is stored as
                // a formal error; a '-' row is not set at all.
                lauf.setze(concat("posten@-2@1@", i + 1), zeilen.substr(i, 1));
            }
        }
        // The same three rows, once as a range and once as a list, must give the same answers.
        for (const char* specs : {"posten@-2@1@1-3", "posten@-2@1@1,posten@-2@1@2,posten@-2@1@3"}) {
            std::string antworten;
            for (const Test test : tests) {
                // Uses the numeric value of the answer as an index, which relies on WAHR,
                // MIT_LEERWERT and FALSCH being 0, 1 and 2.
                antworten +=
                    "WLF"[static_cast<int>((lauf.regeln.*test)(lauf.k, SpecListe(specs, lauf.meta)))];
            }
            EXPECT_EQ(antworten, erwartet) << zeilen << ' ' << specs;
            // These tests put emptiness into their own answer and leave no flags for the next
            // comparison.
            EXPECT_EQ(lauf.gelesen(), WAHR);
        }
    }
}

TEST(Belegung, FormInstances) {
    Lauf lauf({{"anlageNr@1@1@1", "1"}, {"anlageNr@2@2@1", "1"}});
    const RegelKontext& r = lauf.regeln;
    EXPECT_EQ(r.existiertElement("Anlage", 0, 0), WAHR);
    EXPECT_EQ(r.existiertElement("Anlage", 2, 0), WAHR);
    EXPECT_EQ(r.existiertElement("Anlage", 0, 3), FALSCH);
    // Sub-area 2 exists, but only in form instance 2.
    EXPECT_EQ(r.existiertElement("Anlage", 2, 1), FALSCH);
    EXPECT_EQ(r.existiertElementNicht("Haupt", 0, 0), MIT_LEERWERT);
    EXPECT_EQ(r.hatLueckenInInstanzen("Anlage", 0, 1), FALSCH);
    EXPECT_EQ(r.hatLueckenInInstanzen("Anlage", 0, 2), MIT_LEERWERT);
    // With nothing marked as changed, the rule may no longer conclude that something is missing.
    lauf.teilvalidierung({});
    EXPECT_EQ(r.existiertElementNicht("Haupt", 0, 0), FALSCH);
    EXPECT_EQ(r.hatLueckenInInstanzen("Anlage", 0, 2), FALSCH);
}

TEST(Summen, ReachTheLargestValidRowAndStopAtAnError) {
    Lauf lauf(
        {{"posten@-2@1@1", "100,50"}, {"posten@-2@1@2", "100,50"}, {"posten@-2@1@3", Lauf::FEHLERHAFT}});
    // The largest valid row is 2, so the sum ends there and meets neither the error in row 3 nor
    // the empty rows behind it.
    EXPECT_EQ(lauf.regeln.summeStreng(lauf.k, POSTEN), 201);
    EXPECT_EQ(lauf.gelesen(), WAHR);

    // The sum stays the same, but the strict check now reports the error in row 3.
    lauf.regeln.getWertstatus().strengeVorpruefung = true;
    EXPECT_EQ(lauf.regeln.summeStreng(lauf.k, POSTEN), 201);
    EXPECT_EQ(lauf.gelesen(), FALSCH);

    // Row 4 moves the end of the data past the faulty row 3. The sum stops at the error, so -7 is
    // not added.
    lauf.setze("posten@-2@1@4", "-7");
    EXPECT_EQ(lauf.regeln.summe(lauf.k, POSTEN), 201);
    EXPECT_EQ(lauf.gelesen(), FALSCH);
    EXPECT_EQ(lauf.regeln.minimum(lauf.k, "posten@-2@1@1,posten@-2@1@4"), -7);
    // The empty betrag does not take part as 0, which would be larger than -7; it only leaves its
    // flag.
    EXPECT_EQ(lauf.regeln.maximum(lauf.k, "posten@-2@1@4,betrag@-2@1@1"), -7);
    EXPECT_EQ(lauf.gelesen(), MIT_LEERWERT);
}

TEST(Summen, FindEveryRowOfTheRangeWhereverItIsKept) {
    // The store keeps the rows of the first form instance that it meets by number, up to row 1024, and all
    // others apart; a walk over the rows must find both.
    Lauf lauf({{"posten@-2@1@1", "1"},
               {"posten@-2@2@2", "20"},
               {"posten@-2@1@3", "300"},
               {"posten@-2@2@1", "10"},
               {"posten@-2@1@1024", "4000"},
               {"posten@-2@1@1025", "50000"}});
    // Every row adds a different power of ten or multiple of it, so a wrong sum tells which row is
    // missing. The range 1020-1030 crosses the limit of the store: 4000 + 50000.
    const std::pair<const char*, int> faelle[] = {{"posten@-2@1@1-5", 301},
                                                  {"posten@-2@2@1-5", 30},
                                                  {"posten@-2@1-2@1-3", 331},
                                                  {"posten@-2@1@1020-1030", 54000},
                                                  {"posten@-2@2@1020-1030", 0}};
    for (const auto& [spec, summe] : faelle) {
        EXPECT_EQ(lauf.regeln.summe(lauf.k, spec), summe) << spec;
    }
}

TEST(Summen, OverSubAreasNeedAllOfThemInAPartialValidation) {
    Lauf lauf({{"anlageBetrag@1@1@1", "5"}});
    lauf.teilvalidierung({"anlageBetrag@1@1@1"});
    // Sub-areas 2 and 3 are not known to be relevant, so even the 5 from sub-area 1 is not used.
    EXPECT_EQ(lauf.regeln.summe(lauf.k, "anlageBetrag@1-3@1@1"), 0);
    EXPECT_EQ(lauf.gelesen(), FALSCH);
    lauf.validierung.setFeldInAllenInstanzenRelevant("anlageBetrag");
    EXPECT_EQ(lauf.regeln.summe(lauf.k, "anlageBetrag@1-3@1@1"), 5);
    EXPECT_EQ(lauf.gelesen(), WAHR);
}

TEST(Zahlenmenge, StaysOrderedWithInvalidNumbers) {
    const Zahlenmenge zahlen{3, ungueltig(2), 1, 5, 2};
    // Valid numbers come first in ascending order and invalid ones last; a valid and an invalid 2
    // are both kept.
    EXPECT_THAT(zahlen, ElementsAre(1, 2, 3, 5, ungueltig(2)));
    EXPECT_FALSE(zahlen.contains(4));
    EXPECT_TRUE(RegelKontext::maximum(zahlen).istUngueltig());
    EXPECT_TRUE(RegelKontext::summe(zahlen).istUngueltig());
    // The maximum of negative numbers must not end at a starting value of 0, while an empty set
    // does give 0.
    EXPECT_EQ(RegelKontext::maximum({-5, -3}), -3);
    EXPECT_EQ(RegelKontext::minimum(Zahlenmenge()), 0);
}

TEST(Rundung, OfFieldsAndSets) {
    Lauf lauf({{"betrag@-2@1@1", "-1234,56"}});
    const IdentifierImpl feld = id("betrag@-2@1@1");
    // Rounds towards the smaller number, not towards zero: -1234,56 becomes -1235, and rounding up
    // gives -1234.
    EXPECT_EQ(lauf.regeln.abrunden(feld, 0), -1235);
    EXPECT_EQ(lauf.regeln.aufrunden(feld, 0), -1234);
    EXPECT_EQ(lauf.regeln.abs(feld), "1234,56"_dezimal);
    EXPECT_EQ(lauf.regeln.rundenOp({"2,345"_dezimal}, 2), "2,35"_dezimal);
    // Two equal numbers are still two elements. The call gives 0 and a log line, not an exception.
    EXPECT_EQ(lauf.regeln.aufrundenOP({1, 1}, 2), 0);
    EXPECT_THAT(lauf.logger.lines,
                ElementsAre("error: aufrundenOP() hat eine leere Liste oder eine Liste mit "
                            "mehr als einem Element bekommen."));
}

}  // namespace
}  // namespace vaduravozu_22_0
