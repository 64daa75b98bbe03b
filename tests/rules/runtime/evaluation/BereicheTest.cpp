/*
 * Checks how the text of a field spec becomes index combinations and how ranges of them are
 * walked, narrowed and filtered. A spec is resolved against a Kombination, either to one instance
 * or to a range with lower and upper bounds, and an iterator then yields the combinations between
 * them. Groups nest such ranges, while masks and key filters decide which positions or keys matter
 * in a partial validation. The tests dwell on the edges: short vectors, zero as a wildcard, and
 * bounds near the limits of int.
 */
#include <climits>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "rules/runtime/evaluation/Lauf.h"
#include "rules/runtime/evaluation/index/SchluesselFilter.h"

namespace vaduravozu_22_0 {
namespace {

using namespace testing;

using Kombinationen = std::vector<Kombination>;

Kombinationen alle(const IndexBereich& bereich) {
    Kombinationen kombinationen;
    // The loop header has no step because next() both returns a combination and moves on.
    for (IndexIterator i = bereich.begin(); i.isGueltig();) {
        kombinationen.push_back(i.next());
    }
    return kombinationen;
}

TEST(FeldSpec, ResolvesLettersAgainstTheCombination) {
    EXPECT_EQ(RegelKontext::macheIdentifier({3, 2, 5}, "f@e@e@e"), IdentifierImpl("f", 2, 5, 3));
    EXPECT_EQ(FeldSpec("f@-2@z@-7").instanz({3, 2, 5}), Kombination({-2, 5, -7}));
    // In a range, z takes the number at its own place, here 2, whereas instanz() above gave it the
    // last number of the combination, 5. Of "1-5-99" the outer two numbers become the bounds.
    const FeldBereich bereich("f@-2@z@1-5-99", {3, 2, 5});
    EXPECT_EQ(bereich.getVon(), Kombination({-2, 2, 1}));
    EXPECT_EQ(bereich.getBis(), Kombination({-2, 2, 99}));
    EXPECT_EQ(FeldSpec("f@e@e@e@e@e@z").instanz({1, 2, 3, 4, 5, 6}), Kombination({1, 2, 3, 4, 5, 6}));
}

TEST(Kombination, CopiesKeepEveryPositionWhetherShortOrLong) {
    const Kombination kurz{-2, 1, 3};
    const Kombination lang{1, 2, 3, 4, 5, 6};
    // Three and six numbers take turns as target and source, so assignment has to shrink as well
    // as grow.
    for (const auto& [ziel, quelle] : {std::pair{kurz, lang}, std::pair{lang, kurz}, std::pair{lang, lang}}) {
        Kombination kopie = ziel;
        kopie = quelle;
        EXPECT_EQ(kopie, quelle);
        EXPECT_EQ(Kombination(kopie), quelle);
        // A short place that outgrows its positions again starts from what it holds now.
        kopie.append(7);
        kopie.append(8);
        std::vector<int> erwartet(quelle.begin(), quelle.end());
        erwartet.insert(erwartet.end(), {7, 8});
        EXPECT_EQ(kopie, Kombination(erwartet));
    }
}

TEST(FeldSpec, BuiltFromItsPartsIsTheSpecThatParsingGives) {
    using P = FeldSpec::Position;
    const IMetaDataValidierung& meta = Lauf::probeMeta();
    const FeldInfo& feld = meta.getFeld("betrag");
    // A vector, since the array behind an initializer list in a table would end with the table's
    // initialisation.
    const std::pair<std::vector<P>, const char*> faelle[] = {
        {{P::zahl(KEIN_USB), P::zahl(1), P::zahl(1)}, "@-2@1@1"},
        {{P::zahl(KEIN_USB), P::zahl(1), P::bereich(1, 99)}, "@-2@1@1-99"},
        {{P::zahl(KEIN_USB), P::zahl(1), P::zeile()}, "@-2@1@z"},
        {{P::zahl(3), P::zahl(-7), P::bereich(0, 5), P::zahl(0)}, "@3@-7@0-5@0"},
        {{}, ""},
    };
    for (const auto& [positionen, text] : faelle) {
        const FeldSpec gebaut(feld, positionen);
        const FeldSpec gelesen(concat("betrag", text), meta);
        EXPECT_EQ(gebaut, gelesen) << text;
        EXPECT_EQ(gebaut.getFeld(), &feld) << text;
    }
    // What tells two specs apart.
    EXPECT_NE(FeldSpec(feld, {P::zahl(1)}), FeldSpec("betrag@2", meta));
    // Name and position agree here; the specs differ because the second was parsed without the
    // metadata.
    EXPECT_NE(FeldSpec(feld, {P::zahl(1)}), FeldSpec("betrag@1"));
}

TEST(FeldSpec, RefusesPositionsThatAreNotAllowed) {
    // A single instance takes neither an unknown letter, an empty position, a range, a number one
    // above the largest 32-bit int, nor a leading blank.
    for (const char* text : {"f@-2@x", "f@-2@", "f@-2@1-3", "f@-2@2147483648", "f@-2@ 1"}) {
        EXPECT_THROW(FeldSpec(text).instanz({-2, 1}), boost::bad_lexical_cast) << text;
    }
    // Ranges are stricter with negative numbers: -2 is accepted in the first place but not in the
    // second, and -5 is refused even in the first, though instanz() takes -7.
    for (const char* text : {"f@-2@z", "f@-2@-2", "f@-5@1", "f@-2@1-"}) {
        EXPECT_THROW(FeldSpec(text).bereich({}), boost::bad_lexical_cast) << text;
    }
}

TEST(IndexBereich, NeverReadsPastAVector) {
    EXPECT_THROW(FeldSpec("f@e@e@e").instanz({1, 1}), std::out_of_range);
    EXPECT_THROW(FeldSpec("f@e@e@z").bereich({1, 1}), std::out_of_range);
    EXPECT_THROW(FeldSpec("f@z").instanz({}), std::out_of_range);
    EXPECT_THROW(FeldSpec("f").instanz({1}), std::out_of_range);
    EXPECT_THROW(IndexBereich({1, 1}, {1}), std::out_of_range);
    // The values start at the second position, so two of them need a range of three positions. The
    // 0 sets no limit, yet its place must exist.
    EXPECT_THROW(IndexBereich({1, 1}, {1, 1}).schraenkeEin(std::vector{1, 0}), std::out_of_range);
    EXPECT_THROW(FeldGruppe(SpecListe(), {1}), std::out_of_range);
    EXPECT_THROW(FeldGruppe("x@1@1@1,f@1@1", {1}), std::out_of_range);
}

TEST(IndexBereich, WalksLikeAnOdometerAndAlwaysStartsAtTheLowerBounds) {
    EXPECT_EQ(alle({{-2, 1, 1}, {-2, 2, 2}}),
              (Kombinationen{{-2, 1, 1}, {-2, 1, 2}, {-2, 2, 1}, {-2, 2, 2}}));
    // An upper bound below the lower one does not make the range empty: the lower bounds are still
    // yielded once.
    EXPECT_EQ(alle({{-2, 1, 1}, {-2, 1, 0}}), (Kombinationen{{-2, 1, 1}}));
    // With INT_MAX as upper bound, stepping past the last number would overflow.
    EXPECT_EQ(alle({{1, INT_MAX - 1}, {1, INT_MAX}}).size(), 2U);
}

TEST(IndexBereich, OnlyEverNarrows) {
    IndexBereich bereich({-2, 1, 1}, {-2, 1, 99});
    // The result tells whether the range still holds the wanted numbers: 2 lies outside the fixed
    // 1, while 0 below accepts whatever is there.
    EXPECT_FALSE(bereich.schraenkeEin(std::vector{2, 5}));
    EXPECT_TRUE(bereich.schraenkeEin(std::vector{0, 0}));
    EXPECT_FALSE(bereich.begrenze(2, 99));
    EXPECT_FALSE(bereich.begrenze(1, 0));
    IndexBereich kopie = bereich;
    // begrenze() returns whether the upper bound fell, and it never falls below the lower one.
    // Here 0 takes it from 99 to 1; in the second position it was already 1, hence the false
    // above.
    EXPECT_TRUE(kopie.begrenze(2, 0));
    EXPECT_EQ(kopie.getBis(), Kombination({-2, 1, 1}));
    EXPECT_TRUE(bereich.schraenkeEin(std::vector{1, 5}));
    EXPECT_EQ(alle(bereich), (Kombinationen{{-2, 1, 5}}));
}

TEST(FeldBereich, SkipsWhatTheDataLackOnlyAboveAHundredCombinations) {
    const Lauf lauf({{"posten@-2@1@4", "1"}});
    FeldBereich klein("posten@-2@1@1-100");
    FeldBereich gross("posten@-2@1@1-101");
    klein.setzeFilter(lauf.validierung);
    gross.setzeFilter(lauf.validierung);
    EXPECT_EQ(alle(klein).size(), 100U);
    // At 101 combinations the filter works and leaves row 4, which has data. Row 1 has none but is
    // yielded all the same, as the start of the walk.
    EXPECT_EQ(alle(gross), (Kombinationen{{-2, 1, 1}, {-2, 1, 4}}));
    // The width of this range does not fit into an int, so the size test must cope with it.
    EXPECT_TRUE(IndexBereich({INT_MIN, 1}, {INT_MAX, INT_MAX}).istZuGross());
}

TEST(FeldGruppe, YieldsFieldAfterFieldForEachOuterCombination) {
    // The first spec only supplies the outer combinations and yields no field itself. In the
    // others e and 0 are filled from it, so for the outer number 2 the first field is a@3@2@1.
    FeldGruppe gruppe("x@e@1-2,a@e@0@1-2,b@e@0@1", {3, 1, 1});
    for (const char* erwartet : {"a@3@1@1", "a@3@1@2", "b@3@1@1", "a@3@2@1", "a@3@2@2", "b@3@2@1"}) {
        EXPECT_EQ(gruppe.naechsterIdentifier(), id(erwartet)) << erwartet;
    }
    EXPECT_EQ(gruppe.naechsterIdentifier(), IdentifierImpl());
}

TEST(IndexMaske, KeepsThePositionsThatNoChangePins) {
    const std::pair<const char*, std::vector<bool>> faelle[] = {
        {"betrag@-2@1@1", {true, true, true}},
        {"posten@-2@1@3", {true, true, false}},
        {"posten@-2@1@0", {true, true, true}},
        {"miete@0@2@0@1", {true, false, true, false}},
        {"miete@1@0@2@0", {false, true, false, true}}};
    // True marks a position left open. In miete@0@2@0@1 the zeros stay open and the numbers 2 and
    // 1 close theirs; posten is closed at row 3 but open at row 0.
    for (const auto& [geaendert, bits] : faelle) {
        Lauf lauf;
        lauf.teilvalidierung({geaendert});
        EXPECT_EQ(lauf.regeln.getTeilvalidierungsMaske(), IndexMaske(bits)) << geaendert;
    }
}

TEST(SchluesselFilter, TakesZeroForAnyNumber) {
    const std::set<FeldSchluessel> muster{{"x", 0, 2, 0}};
    EXPECT_TRUE(SchluesselFilter(&muster).enthaeltSchluessel({"x", 5, 2}));
    EXPECT_FALSE(SchluesselFilter(&muster).enthaeltSchluessel({"x", 5, 3}));
    EXPECT_FALSE(SchluesselFilter(&muster).enthaeltSchluessel({"y", 5, 2}));
    // Without a set of patterns nothing is filtered out, not even the name refused above.
    EXPECT_TRUE(SchluesselFilter(nullptr).enthaeltSchluessel({"y", 5, 2}));
}

}  // namespace
}  // namespace vaduravozu_22_0
