#include <set>
#include <string>

#include <gtest/gtest.h>

#include "rules/base/Uhr.h"
#include "rules/types/date/Kalender.h"
#include "rules/types/vat/UstIdNrValidatorRegistry.h"

namespace vaduravozu_22_0 {
namespace {

bool gueltig(std::string_view nummer) {
    const UstIdNrValidator* validator = UstIdNrValidatorRegistry::getValidator(nummer.substr(0, 2));
    return validator != nullptr && validator->isValid(nummer.substr(2));
}

constexpr std::string_view BEISPIELE[] = {
    "ATU13585627",    "BE0403019261",   "BE403019261",    "BG175074752",    "BG7523169263",   "CY10259033P",
    "CZ25123891",     "CZ7103192745",   "CZ640903926",    "DE136695976",    "DK13585628",     "EE100931558",
    "EL094259216",    "ESB58378431",    "ESA1234567D",    "ES54362315K",    "ESX1234567L",    "ESY1234567X",
    "ESZ1234567R",    "FI20774740",     "FR40303265045",  "FR0G123456789",  "FRK7399859412",  "GB123456782",
    "GB123456727",    "GB980780684001", "HR33392005961",  "HU12892312",     "IE6433435F",     "IE8Z49289F",
    "IE1234567FA",    "IT00743110157",  "LT119511515",    "LT100001919017", "LT100004801610", "LU15027442",
    "LV40003521600",  "MT11679112",     "NL004495445B01", "PL8567346215",   "PT501964843",    "RO18547290",
    "SE123456789701", "SI50223054",     "SK2022749619",
};

TEST(Laenderregeln, EveryCountryAcceptsItsNumbersAndRefusesThemDamaged) {
    std::set<std::string_view> laender;
    for (const std::string_view nummer : BEISPIELE) {
        laender.insert(nummer.substr(0, 2));
        EXPECT_TRUE(gueltig(nummer)) << nummer;

        std::string vertippt(nummer);
        vertippt[7] = vertippt[7] == '9' ? '0' : static_cast<char>(vertippt[7] + 1);
        EXPECT_FALSE(gueltig(vertippt)) << vertippt;

        for (std::size_t i = 2; i < nummer.size(); ++i) {
            EXPECT_FALSE(gueltig(std::string(nummer).replace(i, 1, "x"))) << nummer << " at " << i;
        }
        EXPECT_FALSE(gueltig(nummer.substr(0, 2))) << nummer;
        EXPECT_FALSE(gueltig(std::string(nummer) + "00000")) << nummer;
    }
    EXPECT_EQ(laender.size(), 28U);
}

TEST(Laenderregeln, KnowsNoOtherPrefix) {
    for (const char* kuerzel : {"se", "S", "SEX", "GR", "XI", ""}) {
        EXPECT_EQ(UstIdNrValidatorRegistry::getValidator(kuerzel), nullptr) << kuerzel;
    }
}

TEST(Laenderregeln, AcceptsTheRareFormsAndRemainders) {
    for (const char* nummer : {
             "BE0200004397",  // check number 97
             "BG123456899",   // second sum
             "BG0542280016",  // born in this century
             "BG9913990017",  // second form
             "BG9913990010",  // third form
             "CZ535101123",   // a woman, no check digit
             "GBGD499",       "GBHA500",
             "GB100000132",    // first number of the newer scheme
             "IE1234577W",     // remainder 0
             "IE6433435FW",    // W adds nothing
             "IT12345678887",  // special office
             "LT123456710",    // second sum without a remainder of 10
             "LV29028412345",  // a date, no check digit
             "MT10000125",
             "PT123456800",  // remainder 0
             "PT123456860",  // remainder 1
             "RO12340",      // shortest
             "SI12345750",   // remainder 1
         }) {
        EXPECT_TRUE(gueltig(nummer)) << nummer;
    }
}

TEST(Laenderregeln, RefusesWhatOnlyTheCheckDigitWouldLetPass) {
    for (const char* nummer : {
             "BE123456749",   // nine digits from 1
             "BE0023456776",  // two leading zeros
             "BG8502290004",  // no such day
             "BG8561010000",  // no such month
             "CY12345678F",   // begins with 12
             "CZ91234565",    // begins with 9
             "CZ540101123",   // nine digits after 1953
             "CZ7113010003",  // month 13
             "DE012345679",   // leading zero
             "DK01234579",    // leading zero
             "EE112345679",   // does not begin with 10
             "ESI1234567D",   // no such kind
             "ESN12345674",   // kind needs a letter
             "ESJ1234567D",   // kind needs a digit
             "FI12345680",    // remainder 1
             "GBGD500",        "GBHA499",        "GB000000000",
             "GB123456782000",  // branch 0
             "GB010000090",     // range not issued
             "GB949000138",     // range not issued
             "GB999000103",     // range not issued
             "GB100000034",     // range not issued
             "IE6433435FX",     // X has no value
             "IT12345670009",   // office 0
             "IT12345671015",   // office 101
             "LT123456786",     // eighth digit not 1
             "MT10000034",     "NL004495445B00",
             "PL1234567890",  // remainder 10
             "RO1235",        // too short
             "SE123456789700", "SE123456789795",
             "SI12345831",    // remainder 0
             "SK2052740008",  // third digit 5
         }) {
        EXPECT_FALSE(gueltig(nummer)) << nummer;
    }
}

TEST(Laenderregeln, CzechBirthNumbersLieNotInTheFuture) {
    const FesteUhr uhr(erzeugeDatum(1, 6, 2015));
    EXPECT_TRUE(gueltig("CZ1501010005"));
    EXPECT_FALSE(gueltig("CZ1601010004"));
    EXPECT_FALSE(gueltig("CZ5301010000"));
    EXPECT_TRUE(gueltig("CZ5401010010"));
}

}  // namespace
}  // namespace vaduravozu_22_0
