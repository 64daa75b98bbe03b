/*
 * Runs values through the date and date range formats and compares the error each one raises, an
 * empty name meaning that the value is accepted. The fixture holds four formats as constants,
 * while the tests change the display settings or the meta data between calls to see the same
 * format judge values differently. Display settings affect checking, conversion and the pattern
 * quoted in error texts alike.
 */
#include <gmock/gmock.h>

#include "rules/types/date/FormatDefinitionDatumBereich.h"
#include "support/FormatPruefstand.h"

namespace vaduravozu_22_0 {
namespace {

using testing::HasSubstr;

// Each test gets a fresh fixture, so a changed darstellung or meta does not reach the next test.
struct DatumFormat : FormatPruefstand {
    const FormatDefinitionDatum datum{{"dd.MM.yyyy", true}};
    const FormatDefinitionDatum ohneJahr{{"dd.MM."}};
    const FormatDefinitionDatum teilbekannt{{"dd.MM.yyyy", true, TeilBekanntArt::JAHR_OPTIONAL}};
    const FormatDefinitionDatumBereich bereich{{"dd.MM.yyyy", true, "-"}};
};

TEST_F(DatumFormat, AcceptsOnlyRealDatesInItsPattern) {
    // "24112.2014" has a digit in place of the first point and shows that the point is taken
    // literally. The year 1399 fails as a format error, as it lies outside the calendar.
    for (const std::string_view wert :
         {"24.12.14", "1.2.2014", "24-12-2014", "24112.2014", "24.12.2014.", "29.02.2015", "29.02.1900",
          "01.19.2014", "01.00.2014", "00.01.2014", "31.12.1399", ""}) {
        erwarte(datum, {{wert, "datumFormatFalsch"}});
    }
    // 1899 is a real date and gets past the format check; a separate lower bound at 1900 refuses
    // it with another error.
    erwarte(datum,
            {{"29.02.2000", ""}, {"01.01.1900", ""}, {"31.12.9999", ""}, {"31.12.1899", "datumFalsch"}});
    // Without a year, 29 February is not accepted.
    erwarte(ohneJahr, {{"28.02.", ""},
                       {"29.02.", "datumFormatFalsch"},
                       {"28.02", "datumFormatFalsch"},
                       {"28.02.2014", "datumFormatFalsch"}});
    EXPECT_EQ(pruefe(datum, "x").text,
              "Das Datum im Feld '$F/1.1$' ist nicht gültig. (Erforderliches Format: TT.MM.JJJJ)."_latin9);
}

TEST_F(DatumFormat, LetsPartsBeUnknownWhereTheRecordAllows) {
    // Zeros mark an unknown part, and parts may be unknown only from the day upward: a known day
    // with an unknown month is refused. The bound at 1900 still applies to a known year.
    erwarte(teilbekannt, {{"00.05.2014", ""},
                          {"00.00.0000", ""},
                          {"05.00.2014", "datumFalsch"},
                          {"00.00.1899", "datumFalsch"},
                          {"00.13.2014", "datumFormatFalsch"},
                          {"ab.05.2014", "datumFormatFalsch"},
                          {"00", "datumFormatFalsch"}});
}

TEST_F(DatumFormat, ReadsAndConvertsTheDisplayForm) {
    // A value that cannot be read is passed through unchanged.
    erwarteKonvertierung(datum, {{"x", "x"}});

    // From here on, values are expected in the display form, and the stored form is refused.
    darstellung = datumsDarstellung("JMT", "-", "/");
    erwarte(datum, {{"2014-12-24", ""}});
    erwarte(bereich, {{"2014-01-01/2014-12-31", ""}});
    EXPECT_THAT(pruefe(datum, "24.12.2014").text, HasSubstr("Format: JJJJ-MM-TT)"));
    erwarteKonvertierung(datum, {{"24.12.2014", "2014-12-24"}, {"", ""}});
    // The separator after the month has nothing to separate once the year is missing, so this
    // display form drops it.
    erwarteKonvertierung(ohneJahr, {{"24.12.", "12-24"}});
    // Unknown parts are moved as zeros and not completed.
    erwarteKonvertierung(teilbekannt, {{"00.12.2014", "2014-12-00"}, {"00.00.0000", "0000-00-00"}});
    erwarteKonvertierung(bereich, {{"01.01.2014-31.12.2014", "2014-01-01/2014-12-31"}});

    darstellung = datumsDarstellung("TMJ", ".", "-", "j");
    // The "j" makes leading zeros optional, and the final point may be missing too.
    erwarte(ohneJahr, {{"28.2", ""}, {"28.02.", ""}});
    // The way back from the display form restores the zeros that the stored pattern demands.
    EXPECT_EQ(ohneJahr.konvertiere("1.2.", info(), false, nullptr), "01.02.");
    EXPECT_EQ(datum.konvertiere("1.2.2014", info(), false, nullptr), "01.02.2014");
    EXPECT_THAT(pruefe(bereich, "x").text, HasSubstr("Format: TT.MM.JJJJ-TT.MM.JJJJ)"));
}

TEST_F(DatumFormat, ChecksBothEndsOfARangeAndTheirOrder) {
    // The last row breaks two rules, as its end also lies before its start. The bound at 1900 is
    // reported, so each date is judged before their order.
    erwarte(bereich, {{"01.01.2014-01.01.2014", ""},
                      {"01.01.2014", "datumBereichTrennerFehlt"},
                      {"01.01.2014-", "datumBereichFormatFalsch"},
                      {"30.02.2014-01.03.2014", "datumBereichFormatFalsch"},
                      {"31.12.2014-01.01.2014", "datumBereichNichtGueltig"},
                      {"01.01.2014-31.12.1899", "datumBereichDatumFalsch"}});
    // Without years the order cannot be judged, so a range across the turn of the year passes.
    erwarte(FormatDefinitionDatumBereich({"dd.MM.", false, "-"}), {{"31.12.-01.01.", ""}});
}

TEST_F(DatumFormat, TakesTwoBareYearsForABusinessYear) {
    const FormatDefinitionDatumBereich jahre({"yyyy", true, "-"});
    // "2014-2016" also spans more than one year, yet the late end is reported: that check comes
    // before the one on the span, which "2010-2012" reaches.
    erwarte(jahre, {{"2014-2015", ""},
                    {"1960-1960", ""},
                    {"1959-1960", "datumBereichAnfangVor1960"},
                    {"2014-2016", "datumBereichEndeNachVZPlusEins"},
                    {"2010-2012", "datumBereichUmfasstMehrAlsEinJahr"},
                    {"2014-2013", "datumBereichEndeVorAnfang"}});
    // This switches off the business year rules; the range would otherwise start too early, end
    // too late and span too much.
    meta.vzBasiert = false;
    erwarte(jahre, {{"1959-2016", ""}});
}

TEST_F(DatumFormat, SurvivesAMegabyte) {
    // Splitting at the hyphen gives a first half of a megabyte and an empty second half.
    const std::string wert = std::string(1 << 20, '.') + "-";
    erwarte(datum, {{wert, "datumFormatFalsch"}});
    erwarte(teilbekannt, {{wert, "datumFormatFalsch"}});
    erwarte(bereich, {{wert, "datumBereichFormatFalsch"}});
}

TEST_F(DatumFormat, DescribesItself) {
    EXPECT_EQ(eigenschaft<std::string>(teilbekannt, "TeilBekanntArt"), "JahrOptional");
    EXPECT_EQ(eigenschaft<std::string>(bereich, "Format"), "TT.MM.JJJJ-TT.MM.JJJJ");
    // Two dates of ten characters and the separator.
    EXPECT_EQ(eigenschaft<int>(bereich, "MaxLaenge"), 21);
    // A property that the format lacks comes back empty and does not throw.
    EXPECT_TRUE(bereich.getEigenschaft("TeilBekanntArt").empty());
}

}  // namespace
}  // namespace vaduravozu_22_0
