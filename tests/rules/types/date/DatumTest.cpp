/*
 * Exercises the date layer from the bottom up: day numbers and calendar checks, then reading and
 * writing text by a pattern, then completing partial dates and splitting ranges. Much of it fixes
 * how each function fails, since some return KEIN_DATUM, some throw and some fall back to a
 * default date.
 */
#include <gmock/gmock.h>

#include "rules/types/date/DatumsText.h"

namespace vaduravozu_22_0 {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Also what the lenient readers return for unreadable text, so this result does not prove that the
// text named 1 January 1970.
constexpr Tageszahl NEUJAHR_1970 = 2440588;

TEST(Kalender, NumbersOutOfRangeGiveNoDate) {
    EXPECT_EQ(erzeugeDatum(1, 1, 1970), NEUJAHR_1970);
    EXPECT_EQ(zuKalendertag(monatsende(erzeugeDatum(3, 2, 2016))), (Kalendertag{29, 2, 2016}));
    // 65537 and 67550 would turn into 1 and 2014 if cut to 16 bits, and so pass for real dates.
    // The last two rows lie just outside the accepted years 1400 to 9999.
    for (const Kalendertag& tag : {Kalendertag{29, 2, 2014},
                                   {65537, 1, 2014},
                                   {1, 65537, 2014},
                                   {1, 1, 67550},
                                   {-1, 1, 2014},
                                   {1, 1, 1399},
                                   {1, 1, 10000}}) {
        EXPECT_EQ(erzeugeDatum(tag.tag, tag.monat, tag.jahr), KEIN_DATUM);
        EXPECT_THROW(zuTageszahl(tag), std::out_of_range);
    }
}

TEST(Kalender, ChecksDatesOfFixedWidth) {
    // Fixes today's date while the object lives, because the century of a two-digit year depends
    // on the current year: 15 is read as 2015, 16 as 1916.
    const FesteUhr uhr(erzeugeDatum(1, 6, 2015));
    EXPECT_EQ(jahrAusZweiStellen(15), 2015);
    EXPECT_EQ(jahrAusZweiStellen(16), 1916);
    // 1984 and 2000 are leap years; 1985 in the next list is not.
    for (const char* text : {"840229", "000229", "851231"}) {
        EXPECT_TRUE(istDatumGueltig(text, "yyMMdd")) << text;
    }
    for (const char* text : {"850229", "8402290", "84A229", "841301", "840100"}) {
        EXPECT_FALSE(istDatumGueltig(text, "yyMMdd")) << text;
    }
    EXPECT_TRUE(istDatumGueltig("0001", "yyyy"));
    EXPECT_FALSE(istDatumGueltig("2902", "ddMM"));
    EXPECT_FALSE(istDatumGueltig("0114", "ddyy"));
    EXPECT_FALSE(istDatumGueltig("x", "x"));
}

TEST(DatumsText, TheStrictAndTheLenientReaderFailDifferently) {
    const WertMitFormat unlesbar("abc", "dd.MM.yyyy");
    const WertMitFormat unmoeglich("29.02.2015", "dd.MM.yyyy");
    EXPECT_EQ(zuDatum(unlesbar), NEUJAHR_1970);
    // The lenient reader replaces only unreadable text. A readable but impossible date still
    // throws, and std::out_of_range is not a std::runtime_error, so a handler for the strict
    // reader's errors does not catch it.
    EXPECT_THROW(zuDatum(unmoeglich), std::out_of_range);
    EXPECT_THAT([&] { zuDatumGeprueft(unlesbar); },
                ThrowsMessage<std::runtime_error>(HasSubstr("\"datumPartsList\"")));
    EXPECT_THAT([&] { zuDatumGeprueft(unmoeglich); },
                ThrowsMessage<std::runtime_error>(HasSubstr("einzelnen Werte")));
}

TEST(DatumsText, ReadsWhatFitsThePattern) {
    EXPECT_EQ(parseDatumsTeile({"24.12.", "dd.MM."}), (Kalendertag{24, 12, 1970}));
    // Reading checks the shape and not the calendar: day 39 and month 19 pass, while 40 and 20 are
    // refused by their first digit.
    EXPECT_EQ(parseDatumsTeile({"39.19.0000", "d.M.yyyy"}), (Kalendertag{39, 19, 0}));
    // Day 12 would leave "2014" for month and year together, one digit too few, so the day gives a
    // digit back and the result is 1, 2, 2014.
    EXPECT_EQ(parseDatumsTeile({"122014", "dMyyyy"}), (Kalendertag{1, 2, 2014}));
    EXPECT_FALSE(istParsebar({"40.01.2014", "d.M.yyyy"}));
    EXPECT_FALSE(istParsebar({"01.20.2014", "dd.MM.yyyy"}));
    EXPECT_FALSE(istParsebar({"01.01.14", "dd.MM.yy"}));
}

TEST(DatumsText, WritesInThePatternsOrder) {
    const Tageszahl datum = erzeugeDatum(5, 3, 2014);
    EXPECT_EQ(formatiereDatum(datum, "dd.MM."), "05.03.");
    // A single letter allows a missing zero when reading, but writing still pads to two digits.
    EXPECT_EQ(formatiereDatum(datum, "yyyy-M-d"), "2014-03-05");
    EXPECT_EQ(formatiereDatum(datum, "ddMMyyyy"), "05032014");
    EXPECT_EQ(formatiereDatum(datum, "yy"), "532014");
}

TEST(WertMitFormat, CompletesWhatThePatternLacks) {
    const auto lies = [](WertMitFormat datum, const ErgaenzungsArt& art) {
        // 2016 fills in a missing year. Being a leap year, it makes the end of a bare "02" the
        // 29th.
        return parseDatumErgaenzt(datum, art, 2016);
    };
    EXPECT_EQ(lies({"2013", "yyyy"}, ErgaenzungsArt::ANFANG), erzeugeDatum(1, 1, 2013));
    EXPECT_EQ(lies({"2013", "yyyy"}, ErgaenzungsArt::ENDE), erzeugeDatum(31, 12, 2013));
    EXPECT_EQ(lies({"02", "MM"}, ErgaenzungsArt::ENDE), erzeugeDatum(29, 2, 2016));
    EXPECT_EQ(lies({"01.02", "dd.MM"}, ErgaenzungsArt::ENDE), erzeugeDatum(1, 2, 2016));
    // An impossible month gives KEIN_DATUM when completing to the start but throws when completing
    // to the end.
    EXPECT_EQ(lies({"13.2014", "MM.yyyy"}, ErgaenzungsArt::ANFANG), KEIN_DATUM);
    EXPECT_THROW(lies({"13.2014", "MM.yyyy"}, ErgaenzungsArt::ENDE), std::out_of_range);

    WertMitFormat heiligabend("24.12.", "dd.MM.");
    EXPECT_EQ(parseDatum(heiligabend, 2014), erzeugeDatum(24, 12, 2014));
    WertMitFormat unlesbar("abc", "dd.MM.");
    EXPECT_EQ(parseDatum(unlesbar, 2014), NEUJAHR_1970);
}

TEST(WertMitFormat, SplitsARangeInTwo) {
    // The split is made at the first separator. Without one, both halves are the whole text, so a
    // single date reads as a range from itself to itself; an empty separator splits after the
    // first character.
    EXPECT_THAT(splitDatumBereich("a-b-c", "-"), FieldsAre("a", "b-c"));
    EXPECT_THAT(splitDatumBereich("abc", "-"), FieldsAre("abc", "abc"));
    EXPECT_THAT(splitDatumBereich("abc", ""), FieldsAre("a", "bc"));
}

}  // namespace
}  // namespace vaduravozu_22_0
