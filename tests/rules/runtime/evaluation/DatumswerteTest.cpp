/*
 * Checks how field texts become dates, how incomplete ones are completed, and how dates and ranges
 * are compared. Values go in through a Lauf, and the RegelKontext reads them with a format; what
 * cannot be read mostly ends as KEIN_DATUM, and a few misuses throw. The differences are computed
 * on day numbers and need no run.
 */
#include "rules/runtime/evaluation/DatumBereich.h"
#include "rules/runtime/evaluation/Lauf.h"
#include "rules/types/date/Kalender.h"

namespace vaduravozu_22_0 {
namespace {

using namespace testing;

constexpr std::string_view FORMAT = "dd.MM.yyyy";
constexpr std::string_view BEREICH = "dd.MM.yyyy-dd.MM.yyyy";

TEST(Datumswerte, AreCompletedWhereTheFormatAllowsIt) {
    Lauf lauf(
        {{"tagMonat@-2@1@1", "24.12."}, {"teilDatum@-2@1@1", "00.02.2012"}, {"datum@-2@1@1", "00.02.2012"}});
    RegelKontext& r = lauf.regeln;
    // The text has no year, so the 2014 in the result does not come from the field.
    EXPECT_EQ(r.datum(lauf.k, "tagMonat@-2@1@1", "dd.MM."), erzeugeDatum(24, 12, 2014));
    EXPECT_EQ(r.datum(id("teilDatum@-2@1@1"), FORMAT), erzeugeDatum(1, 2, 2012));
    // The day 00 becomes the first of the month in the line above and the last one here, the 29th
    // as 2012 is a leap year. The same text in the field datum is not completed.
    EXPECT_EQ(r.ergaenztesDatum(id("teilDatum@-2@1@1"), false, FORMAT), erzeugeDatum(29, 2, 2012));
    EXPECT_EQ(r.datum(id("datum@-2@1@1"), FORMAT), KEIN_DATUM);
    EXPECT_EQ(r.datumAusBereich("zeitraum", "2013-2014", "yyyy-yyyy", ErgaenzungsArt::ENDE),
              erzeugeDatum(31, 12, 2014));
}

TEST(Datumswerte, AnUnreadableTextIsNoDate) {
    Lauf lauf({{"datum@-2@1@1", "gestern"}});
    RegelKontext& r = lauf.regeln;
    EXPECT_EQ(r.datum(id("datum@-2@1@1"), FORMAT), KEIN_DATUM);
    EXPECT_EQ(r.ergaenztesDatum(id("datum@-2@1@1"), true, FORMAT), KEIN_DATUM);
    EXPECT_EQ(r.datumAusText("gestern", FORMAT), KEIN_DATUM);
    EXPECT_EQ(r.datumAusBereich("zeitraum", "a-b", BEREICH, ErgaenzungsArt::ANFANG), KEIN_DATUM);
    // The same text that gave no date for zeitraum throws here, because the field is different.
    EXPECT_THROW(r.datumAusBereich("datum", "a-b", BEREICH, ErgaenzungsArt::ANFANG), std::runtime_error);
}

TEST(Datumswerte, PartsAndDifferences) {
    EXPECT_EQ(RegelKontext::getQuartal(erzeugeDatum(31, 3, 2014)), 1);
    EXPECT_EQ(RegelKontext::getQuartal(erzeugeDatum(1, 4, 2014)), 2);
    EXPECT_EQ(RegelKontext::getQuartal(KEIN_DATUM), 0);
    EXPECT_EQ(RegelKontext::datumAusTeilen(1, 1, 20, 14), erzeugeDatum(1, 1, 2014));
    // Cut to 32 bits this year would be 2014 again, so it has to be refused before it is narrowed.
    EXPECT_EQ(RegelKontext::datumAusTeilen(1, 1, (1L << 32) + 2014), KEIN_DATUM);

    const struct {
        Kalendertag von, bis;
        int jahre, monate;
    } faelle[] = {{{29, 2, 2012}, {28, 2, 2013}, 1, 12}, {{15, 3, 2012}, {14, 3, 2013}, 0, 11},
                  {{28, 2, 2011}, {28, 2, 2012}, 0, 11}, {{30, 1, 2013}, {28, 2, 2013}, 0, 1},
                  {{30, 1, 2013}, {27, 2, 2013}, 0, 0},  {{1, 1, 2001}, {1, 1, 2000}, -1, -12}};
    // From 29.2.2012 to 28.2.2013 is a full year, as that February has no later day. From
    // 28.2.2011 to 28.2.2012 is not, as the 29th is still to come. Swapped dates give negative
    // numbers.
    for (const auto& fall : faelle) {
        EXPECT_EQ(jahreZwischen(zuTageszahl(fall.von), zuTageszahl(fall.bis)), fall.jahre);
        EXPECT_EQ(monateZwischen(zuTageszahl(fall.von), zuTageszahl(fall.bis)), fall.monate);
    }
    // Two days back, because 29.2.2012 lies between them.
    EXPECT_EQ(tageZwischen(erzeugeDatum(1, 3, 2012), erzeugeDatum(28, 2, 2012)), -2);
}

TEST(Datumswerte, RangesOverlapOnASharedDay) {
    const std::pair<const char*, Wahrheitswert> faelle[] = {{"31.01.2014-28.02.2014", WAHR},
                                                            {"01.02.2014-28.02.2014", FALSCH},
                                                            {"20.01.2014-10.01.2014", FALSCH}};
    for (const auto& [zweiter, erwartet] : faelle) {
        // The second range stands in row 3, so the comparison has to get past the empty row 2. A
        // range whose end lies before its start overlaps nothing, though both its days fall into
        // January.
        Lauf lauf({{"zeitraum@-2@1@1", "01.01.2014-31.01.2014"}, {"zeitraum@-2@1@3", zweiter}});
        EXPECT_EQ(lauf.regeln.datumsBereicheUeberschneiden(lauf.k, "zeitraum@-2@1@1-9"), erwartet) << zweiter;
    }
    EXPECT_THROW(DatumBereich(erzeugeDatum(1, 1, 2014), KEIN_DATUM), std::runtime_error);
}

}  // namespace
}  // namespace vaduravozu_22_0
