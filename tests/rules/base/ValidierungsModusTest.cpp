/*
 * Checks which day the validation options take as today, and how display settings answer for
 * missing and empty values. A FesteUhr replaces the clock while it lives; without one, heute()
 * follows the local calendar.
 */
#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <gmock/gmock.h>

#include "rules/base/ValidierungsModus.h"

namespace vaduravozu_22_0 {
namespace {

Tageszahl kalendertag() {
    return static_cast<Tageszahl>(boost::gregorian::day_clock::local_day().day_number());
}

TEST(ValidierungsModus, TakesTodayFromTheReplaceableClock) {
    {
        const FesteUhr aussen(1);
        { const FesteUhr innen(2); }
        // The end of the inner clock hands the day back to the outer one, hence 1 and not 2.
        EXPECT_EQ(ValidierungsModus().aktuellesDatumFuerTest, 1);
    }
    // Midnight may pass between the readings.
    const Tageszahl vorher = kalendertag();
    const Tageszahl tag = heute();
    EXPECT_THAT(tag, testing::AnyOf(vorher, kalendertag()));
}

TEST(ValidierungsModus, TheDefaultOptionsKeepTheDayOfLoading) {
    const Tageszahl geladen = kalendertag();
    const FesteUhr spaeter(geladen + 3);
    // The day before is allowed because midnight may have passed since loading.
    EXPECT_THAT(ValidierungsModus::standard().aktuellesDatumFuerTest, testing::AnyOf(geladen, geladen - 1));
    EXPECT_EQ(ValidierungsModus().aktuellesDatumFuerTest, geladen + 3);
}

TEST(DarstellungsInformation, TellsMissingFromEmptySettings) {
    DarstellungsInformation darstellung;
    darstellung.setWert("Ja", "Feld", "x");
    darstellung.setWert("Ja", "Feld", "");
    EXPECT_EQ(darstellung.getWert("Ja", "Feld"), "");
    // A missing setting reads as the text "null", which keeps it apart from one set to "".
    EXPECT_EQ(darstellung.getWert("Ja"), "null");
    EXPECT_THROW(darstellung.setWert("", "", "1"), std::runtime_error);
}

}  // namespace
}  // namespace vaduravozu_22_0
