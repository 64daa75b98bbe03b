/*
 * Checks the queries on a rule set's field descriptions and the conversions between identifiers
 * and field keys. Most tests use a description with a single field "F" at path "/V/F", whose first
 * level cannot repeat and whose last allows five entries. Matching and conversion look up these
 * levels and paths, so their results depend on that description and not on the identifiers alone.
 */
#include <gmock/gmock.h>

#include "rules/base/Ausnahmen.h"
#include "rules/base/MetaAbfragen.h"
#include "rules/base/Texte.h"
#include "rules/base/identifiers/IdentifierKonvertierung.h"
#include "support/EinFeld.h"

namespace vaduravozu_22_0 {
namespace {

using testing::ElementsAre;

TEST(MetaAbfragen, NamesTheRuleSetForAnUnknownField) {
    EinFeld meta;
    EXPECT_THAT(
        [&] { getMaxUsb("X", meta); },
        testing::Throws<FeldInRegelMengeNichtDefiniertException>(testing::Property(
            &VelkaRulesException::getMeldung,
            "Fehler für Applikation <A> Datenart <77> Veranlagungsjahr <2014>: Feld <X> in Regelmenge nicht definiert"_latin9)));
    EXPECT_THROW(getFormatDefinition("X", meta), FeldInRegelMengeNichtDefiniertException);
    // A rule set that is not based on a year is named by a version behind the data type instead.
    meta.vzBasiert = false;
    EXPECT_EQ(datenartKennung(meta), "77-3");
}

TEST(MetaAbfragen, ReadsOnlyTheLevelsThatAFieldHas) {
    EinFeld meta;
    EXPECT_EQ(getMaxIndex("F", 0, meta), 1);
    EXPECT_EQ(getLetzterMaxIndex("F", meta), 5);
    // The field has levels 0 and 1, so 2 is the first index past the end.
    EXPECT_THROW(getMaxIndex("F", 2, meta), std::out_of_range);
    // Without levels there is no last one, and the query throws instead of inventing a limit.
    meta.feld.ebenen.clear();
    EXPECT_THROW(getLetzterMaxIndex("F", meta), std::out_of_range);
}

TEST(FeldInfo, HoldsTheLargestIndicesItselfOnlyWhereTheyFit) {
    struct Fall {
        PfadeUndMaxIndices ebenen;
        bool imRecord;
    };
    const Fall faelle[] = {
        {{{"V", 2}, {"F", 7}}, true},
        {{{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"F", 5}}, false},
        {{{"V", 1L << 40}, {"F", 3}}, false},
        {{{"V", -(1L << 40)}, {"F", 3}}, false},
        {{}, false},
    };
    for (const Fall& fall : faelle) {
        FeldInfo info{.ebenen = fall.ebenen};
        info.merkeMaxIndices();
        EXPECT_EQ(info.inlineEbenen != 0, fall.imRecord) << fall.ebenen.size();
        // Has to stop the test on a mismatch, since the loop below indexes by this count. The
        // reading methods must agree with the list wherever the values are held.
        ASSERT_EQ(info.anzahlEbenen(), fall.ebenen.size());
        for (std::size_t ebene = 0; ebene < fall.ebenen.size(); ++ebene) {
            EXPECT_EQ(info.maxIndex(ebene), fall.ebenen[ebene].second);
        }
    }
}

TEST(IdentifierImpl, FirstIndexMatchesAnyOnlyOnALevelThatCannotRepeat) {
    const EinFeld meta;
    const IdentifierImpl muster("F", 1, 1, 5);
    // The plain comparison knows nothing of levels and refuses the wildcard. The one with the
    // description accepts it at the first index, where 1 is the largest value, but not at the
    // second, which may go up to 5.
    EXPECT_FALSE(muster.passtAuf(IdentifierImpl("F", BELIEBIG, 1, 5)));
    EXPECT_TRUE(muster.passtAufMitEbenen(IdentifierImpl("F", BELIEBIG, 1, 5), meta));
    EXPECT_FALSE(muster.passtAufMitEbenen(IdentifierImpl("F", 1, BELIEBIG, 5), meta));
    // A third index has to be equal too; differing by one in either direction is enough to fail.
    EXPECT_FALSE(
        IdentifierImpl("F", {1, 1, 1}, 5).passtAufMitEbenen(IdentifierImpl("F", {1, 1, 0}, 5), meta));
    EXPECT_FALSE(
        IdentifierImpl("F", {1, 1, 1}, 5).passtAufMitEbenen(IdentifierImpl("F", {1, 1, 2}, 5), meta));
    EXPECT_TRUE(IdentifierImpl("F", {1, 1, 1}, 5).passtAufMitEbenen(IdentifierImpl("F", {1, 1, 1}, 5), meta));
}

TEST(IdentifierKonvertierung, KeysKeepTwoIndicesAndTranslateTheMissingUsb) {
    const EinFeld meta;
    const std::set<IdentifierImpl> felder{
        {"/V/F", {1, 2, 3}, KEIN_USB}, {"F", {1, 2, 4}, KEIN_USB}, {"F", 1, 2, 0}};
    const auto schluessel = toFeldSchluesselMenge(felder, meta);
    // The first two identifiers become one key, because the path and the third index are dropped:
    // both end as "F", 1, 2 without a sub-area. The third keeps its sub-area 0, which is not the
    // same as none.
    EXPECT_THAT(schluessel, ElementsAre(FeldSchluessel("F", 1, 2, 0), FeldSchluessel("F", 1, 2)));
    // The way back restores the path and KEIN_USB, but the dropped third index is gone.
    EXPECT_THAT(toPfadIdentifierMenge(toIdentifierMenge(schluessel), meta),
                ElementsAre(IdentifierImpl("/V/F", 1, 2, KEIN_USB), IdentifierImpl("/V/F", 1, 2, 0)));
    // A key needs two indices, so an identifier with one cannot be converted.
    EXPECT_THROW(toFeldSchluessel(IdentifierImpl("F", {1}, 1), meta), std::out_of_range);
}

TEST(IdentifierKonvertierung, LoggingFallsBackToTheKeysOwnName) {
    const EinFeld meta;
    EXPECT_EQ(toIdentifierForLogging({"F", 1, 2}, meta).getName(), "/V/F");
    // An unknown name is passed on as it is, so that writing a log line does not itself throw.
    EXPECT_EQ(toIdentifierForLogging({"X", 1, 2}, meta).getName(), "X");
}

}  // namespace
}  // namespace vaduravozu_22_0
