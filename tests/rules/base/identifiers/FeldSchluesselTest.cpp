/*
 * Pins the text form of a field key, the defaults for its left-out parts, and the sort order of
 * keys. Parsed keys are compared in printed form, which spells out both numbers.
 */
#include <gmock/gmock.h>

#include "rules/base/identifiers/FeldSchluessel.h"

namespace vaduravozu_22_0 {
namespace {

using testing::ThrowsMessage;

TEST(FeldSchluessel, ReadsItsTextFormWithDefaults) {
    const std::pair<const char*, const char*> cases[] = {
        {"6000101", "6000101/1.1"},
        {"6000101@3", "6000101/1.1@3"},
        {"6000101.4", "6000101/1.4"},
        {"a/02.5@3", "a/2.5@3"},
        {"a.b", "a.b/1.1"},
        {"a./2", "a./2.1"},
        {"a@99999999999", "a/1.1@2147483647"},
    };
    // A dot starts a number only before a digit, so "a.b" stays a name while "6000101.4" sets the
    // second number. Too large a USB is held at the int maximum.
    for (const auto& [text, gedruckt] : cases) {
        EXPECT_EQ(testing::PrintToString(FeldSchluessel::parse(text)), gedruckt);
    }
}

TEST(FeldSchluessel, RefusesMalformedTextsAndNames) {
    for (const std::string text :
         {"", ".a", ".1", "/1", "@1", "a/", "a.", "a@", "a*b", "a/1/2", "a@1.2", "a/b"}) {
        EXPECT_THAT(
            [&] { FeldSchluessel::parse(text); },
            ThrowsMessage<std::runtime_error>("Ungueltige Feldschluesselbeschreibung: '" + text + "'"));
    }
    // A dot before a digit within a name would read like the short form, so it has its own
    // message.
    for (const char* text : {"a.1b", "a.5.6", "a.1/2"}) {
        EXPECT_THAT([&] { FeldSchluessel::parse(text); },
                    ThrowsMessage<std::runtime_error>("Punkt vor Ziffer in Feldname"));
    }
    EXPECT_THROW(FeldSchluessel("", 1, 1), std::runtime_error);
}

TEST(FeldSchluessel, WithoutUsbSortsLastInItsRow) {
    EXPECT_LT(FeldSchluessel("X", 1, 1, 5), FeldSchluessel("X", 1, 1));
    // The two numbers are compared before the USB.
    EXPECT_LT(FeldSchluessel("X", 1, 1), FeldSchluessel("X", 1, 2, 1));
}

}  // namespace
}  // namespace vaduravozu_22_0
