/*
 * Tests dates in which zeros stand for unknown parts: which error code each TeilBekanntArt yields,
 * how such a date is completed to the start or end of its period, and how parts are read and set
 * by their place in the pattern.
 */
#include <gmock/gmock.h>

#include "rules/types/date/TeilbekanntesDatum.h"

namespace vaduravozu_22_0 {
namespace {

TEST(TeilbekanntesDatum, NamesTheErrorForEachKind) {
    // The numbers are error codes, 0 meaning accepted. Each kind allows what the one before it
    // does and one part more: "00.00.2014" fails for TAG_OPTIONAL alone. A part counts as unknown
    // only with all its zeros, so "0.05.2014" is refused by all three.
    const struct {
        std::string_view wert;
        int tagOptional;
        int monatOptional;
        int jahrOptional;
    } faelle[] = {
        {"00.05.2014", 0, 0, 0},    {"00.00.2014", 52, 0, 0},   {"00.00.0000", 52, 54, 0},
        {"0.05.2014", 59, 59, 59},  {"0.00.2014", 59, 60, 60},  {"0.0.2014", 59, 59, 60},
        {"05.00.2014", 52, 55, 55}, {"05.0.2014", 53, 56, 56},  {"00.0.2014", 53, 58, 58},
        {"00.0.0000", 53, 58, 61},  {"00.06.0000", 54, 54, 57}, {"05.00.0000", 52, 55, 57},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wert);
        const WertMitFormat datum(fall.wert, "d.M.yyyy");
        EXPECT_EQ(pruefeTeilbekanntesDatum(datum, TeilBekanntArt::TAG_OPTIONAL), fall.tagOptional);
        EXPECT_EQ(pruefeTeilbekanntesDatum(datum, TeilBekanntArt::MONAT_OPTIONAL), fall.monatOptional);
        EXPECT_EQ(pruefeTeilbekanntesDatum(datum, TeilBekanntArt::JAHR_OPTIONAL), fall.jahrOptional);
    }
}

TEST(TeilbekanntesDatum, CompletesTowardEitherEnd) {
    // The function rewrites the value in place, so the lambda works on its own copy and returns
    // the result.
    const auto ergaenzt = [](WertMitFormat datum, const ErgaenzungsArt& art) {
        ergaenzeTeilbekanntesDatum(datum, art);
        return datum.getWert();
    };
    EXPECT_EQ(ergaenzt({"00.00.2016", "dd.MM.yyyy"}, ErgaenzungsArt::ENDE), "31.12.2016");
    // The last day depends on month and year: February 2016 has 29 days.
    EXPECT_EQ(ergaenzt({"20160200", "yyyyMMdd"}, ErgaenzungsArt::ENDE), "20160229");
    EXPECT_EQ(ergaenzt({"05.02.2016", "dd.MM.yyyy"}, ErgaenzungsArt::ENDE), "05.02.2016");
    // An unknown year has nothing to be completed from and stays 0000.
    EXPECT_EQ(ergaenzt({"00.00.0000", "dd.MM.yyyy"}, ErgaenzungsArt::ANFANG), "01.01.0000");
}

TEST(TeilbekanntesDatum, StaysInsideAValueThatIsTooShort) {
    // "010220" holds half a year. Reading gives an empty part and not the fragment "20", while
    // writing throws.
    for (WertMitFormat datum : {WertMitFormat("01.02", "dd.MM.yyyy"), WertMitFormat("010220", "ddMMyyyy")}) {
        EXPECT_EQ(getBestandteil(datum, MONAT), "02");
        EXPECT_EQ(getBestandteil(datum, JAHR), "");
        EXPECT_THROW(setzeBestandteil(datum, JAHR, "2014"), std::out_of_range);
    }
}

}  // namespace
}  // namespace vaduravozu_22_0
