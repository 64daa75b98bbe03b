/*
 * Checks how KonvertierungsInformation takes in display settings for numbers and dates. The first
 * test feeds the constructor settings that are unknown, malformed or in conflict with each other
 * and compares the reason it gives; the second builds it from accepted settings and compares the
 * display pattern and the range lengths derived from a stored pattern. Both run through a table,
 * so a new case is one more row.
 */
#include <gmock/gmock.h>

#include "support/FormatPruefstand.h"

namespace vaduravozu_22_0 {
namespace {

TEST(KonvertierungsInformation, SaysWhyItRefusesSettings) {
    // Each text is a fragment of the expected message, enough to tell the reasons apart. The
    // settings are case sensitive: 'Datumtrenner' is refused as a key, and 'J' is refused where
    // 'j' is accepted.
    const std::pair<DarstellungsInformation, std::string_view> faelle[] = {
        {darstellungAus({{"Datumtrenner", "."}}), "Ungueltiger Schluessel 'Datumtrenner'"},
        {darstellungAus({{"DezimalTrenner", ";"}}), "Ungueltiger Dezimaltrenner ';'"},
        {darstellungAus({{"DezimalTrenner", "null"}}), "Ungueltiger Dezimaltrenner 'null'"},
        {darstellungAus({{"A", "b"}, {"DatumReihenfolge", "TTJ"}}), "Ungueltige Reihenfolge 'TTJ'"},
        {darstellungAus({{"DatumTrenner", "/"}}), "'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert"},
        {darstellungAus({{"DatumNullenOptional", "j"}}), "aber keinen DatumTrenner"},
        {datumsDarstellung("TMJ", "", "-", "j"), "aber keinen DatumTrenner"},
        {datumsDarstellung("TMJ", " ", "-", "J"), "hat unzulässigen Wert 'J'"_latin9},
        {datumsDarstellung("TMJ", " ", "-"), "nicht das Leerzeichen"},
        {datumsDarstellung("TMJ", "..", "-"), "nur ein Zeichen umfassen ('..')"},
        {datumsDarstellung("TMJ", ".", ""), "DatumsBereichtrenner darf nur"},
        {datumsDarstellung("TMJ", "-", "-"), "verschieden sein"},
    };
    for (const auto& fall : faelle) {
        EXPECT_THAT([&] { KonvertierungsInformation(',', fall.first, 2014); },
                    testing::ThrowsMessage<UngueltigeDarstellungsInformationException>(
                        testing::HasSubstr(std::string(fall.second))));
    }
}

TEST(KonvertierungsInformation, MeasuresTheDisplayFormOfDates) {
    const struct {
        DarstellungsInformation darstellung;
        std::string_view gespeichert;
        std::string_view dargestellt;
        // Shortest and longest length of a single date. With optional zeros d/M/yyyy runs from 8
        // characters (1/2/2014) to 10 (01/02/2014).
        std::size_t min;
        std::size_t max;
    } faelle[] = {
        {{}, "dd.MM.", "dd.MM.", 6, 6},
        {datumsDarstellung("TMJ", "/", "-", "j"), "dd.MM.yyyy", "d/M/yyyy", 8, 10},
        {datumsDarstellung("TMJ", "", "-"), "dd.MM.yy", "ddMMyyyy", 8, 8},
        {datumsDarstellung("JTM", ".", "-"), "dd.MM.", "dd.MM", 5, 6},
        {datumsDarstellung("MTJ", ".", "-"), "dd.MM.", "MM.dd", 5, 5},
    };
    for (const auto& fall : faelle) {
        const KonvertierungsInformation info(',', fall.darstellung, 2014);
        EXPECT_EQ(info.getDatumDarstellungsFormat(fall.gespeichert), fall.dargestellt);
        // A range is two dates and a separator of one character, so 8 and 10 become 17 and 21.
        EXPECT_EQ(info.getMinLaengeDatumBereich(fall.gespeichert, "-"), 2 * fall.min + 1) << fall.dargestellt;
        EXPECT_EQ(info.getMaxLaengeDatumBereich(fall.gespeichert, "-"), 2 * fall.max + 1) << fall.dargestellt;
    }
}

}  // namespace
}  // namespace vaduravozu_22_0
