/*
 * Runs the predefined field type verifiers through their factory, against one table of values and
 * expected error ids. The table drives two tests: one compares the id for each value, the other
 * takes the first valid value of each type to build input that must be refused. The remaining
 * tests cover calls without reference data, conversions that change nothing, and an unknown type
 * name. A new type needs a row with id 0, or the test of empty and very long input passes it over.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/types/verifiers/IFeldtypVordefiniert.h"
#include "support/FakeDefdatenSteuernummer.h"
#include "util/text/Latin9.h"

namespace vaduravozu_22_0 {
namespace {

// One row of the table: values of one type that all have to give the same id, where 0 means valid.
struct Fall {
    std::string_view typ;
    int fehlerId;
    // Views of string literals, which outlive the table, so rows can be copied freely.
    std::vector<std::string_view> werte;
};

std::vector<Fall> faelle() {
    // Neighbouring values often differ in one detail, which ties the id to a single check.
    // 29.02.04 is valid and 29.02.01 is not, as 2001 has no 29 February; DE89370400440532013000
    // passes and the same IBAN with check digits 88 gives 604. Case matters by position: a BIC may
    // begin with "abcd", but "de" as its country gives 102.
    return {
        {"EMail", 0, {"a@b.de", "A.b_c%d+e-1@x-1.y.abcdefghijklm"}},
        {"EMail",
         501,
         {"a@b.d", "a@b.abcdefghijklmn", "a b@c.de", "@b.de", "a@.de", "a@de", "a@b@c.de", "a@b_c.de",
          "a@b.d1", "ä@b.de"_latin9}},
        {"DATUM_MMJJ", 0, {"12.99", "01.00"}},
        {"DATUM_MMJJ", 401, {"00.14", "13.14", "1.14", "01-14", "01.1a", "01.2014"}},
        {"DATUM_TTMMJJ", 0, {"29.02.00", "29.02.04", "30.04.14", "31.05.14", "08.09.09"}},
        {"DATUM_TTMMJJ",
         401,
         {"29.02.01", "30.02.04", "31.04.14", "32.01.14", "00.01.14", "01.00.14", "01.13.14", "01-01.14"}},
        {"Laenderkuerzel", 0, {"BY"}},
        {"Laenderkuerzel", 801, {"XY"}},
        {"Bundesfinanzamtsnummer", 0, {"9181"}},
        {"Bundesfinanzamtsnummer", 201, {"123", "918a"}},
        {"Bundesfinanzamtsnummer", 202, {"9901"}},
        {"IDNr", 0, {"86095742719", "02476291358"}},
        {"IDNr", 701, {"8609574271a"}},
        {"IDNr", 702, {"12345678903", "11123456789", "11223456789"}},
        {"IDNr", 703, {"8609574271"}},
        {"IDNr", 704, {"86095742718"}},
        {"Verfahrenskennung", 0, {"12345678903"}},
        {"Verfahrenskennung", 1201, {"1234567890"}},
        {"Verfahrenskennung", 1202, {"01234567804", "1234567890a"}},
        {"Verfahrenskennung", 1203, {"12345678904"}},
        {"Registrierungsnummer", 0, {"EU276000013", "EU004000013", "EU530000041"}},
        {"Registrierungsnummer", 1301, {"EU27600001"}},
        {"Registrierungsnummer", 1302, {"eu276000013", "EU27600001a"}},
        {"Registrierungsnummer", 1303, {"EU999000001", "EU736000001"}},
        {"Registrierungsnummer", 1304, {"EU276000014", "EU530000040"}},
        {"BIC", 0, {"ABCDDEFF", "abcdATw1X2y", "ABCDYTFF"}},
        {"BIC", 101, {"ABCDDEF", "ABCDDEFF1", "ABCDDEFF12", "ABC1DEFF", "ABCDD1FF", "ABCDDEF-"}},
        {"BIC", 102, {"ABCDdeFF", "ABCDUSFF"}},
        {"IBAN",
         0,
         {"DE89370400440532013000", "GB82WEST12345698765432", "FR1420041010050500013M02606",
          "FR1420041010050500013m02606", "MT84MALT011000012345MTLCAST001S", "PL61109010140000071219812874",
          "PL2012345678"}},
        {"IBAN",
         601,
         {"DE89", "DE893704004405320130001234567890123", "DE89 370400440532013000",
          "DEX9370400440532013000"}},
        {"IBAN", 602, {"US891", "de89370400440532013000"}},
        {"IBAN",
         603,
         {"DE893704004405320130001", "DE8937040044053201300A", "GB82west12345698765432",
          "FR1420041010050500013M0260A", "PL201234567", "PL611090101400000712198128740"}},
        {"IBAN", 604, {"DE88370400440532013000"}},
        {"UStIdNr", 0, {"DE123456788", "GBGD499", "SE123456789701"}},
        {"UStIdNr", 901, {"D", "de123456788", "DE 123456788", "ATÜ13585627"_latin9}},
        {"UStIdNr", 902, {"DE", "DE12345678", "DE1234567880"}},
        {"UStIdNr", 903, {"AT1234"}},
        {"UStIdNr", 904, {"AT1234567890123"}},
        {"UStIdNr", 905, {"DE123456789", "DEabcdefghi", "GR094259216"}},
        {"deutscheUStIdNr", 0, {"123456788"}},
        {"deutscheUStIdNr", 1101, {"12345678"}},
        {"deutscheUStIdNr", 1102, {"023456788", "12345678a"}},
        {"deutscheUStIdNr", 1103, {"123456789"}},
        {"Steuernummer", 0, {"9181081508155", "9181081508090"}},
        {"Steuernummer", 1001, {"9181181508155", "918108150815"}},
        {"Steuernummer", 1002, {"9981000008155"}},
        {"Steuernummer", 1003, {"9181000018155"}},
        {"Steuernummer", 1005, {"9181081508156", "9181081508040"}},
        {"Bundessteuernummer", 0, {"9116081234561"}},
        {"Bundessteuernummer", 301, {"9116081234562", "911608123456", "9181081508155"}},
    };
}

// Looks the type up anew on each call and hands on a const reference, so nothing here owns a
// verifier.
const IFeldtypVordefiniert& verifier(std::string_view typ) {
    return FeldtypVordefiniertFactory::getFeldtypVerifier(typ);
}

TEST(Verifier, AnswersTheIdOfTheFirstCheckThatFails) {
    const FakeDefdatenSteuernummer defdaten;
    // The loop keeps the returned vector alive until it ends, so the references to its rows stay
    // valid.
    for (const Fall& fall : faelle()) {
        for (const std::string_view wert : fall.werte) {
            EXPECT_EQ(verifier(fall.typ).verify(wert, &defdaten), fall.fehlerId) << fall.typ << ' ' << wert;
        }
    }
}

TEST(Verifier, RefusesNothingAndAMegabyte) {
    const FakeDefdatenSteuernummer defdaten;
    // 1 << 20 is 1048576 digits, long enough to show a check whose recursion or cost grows with
    // the input.
    const std::string ziffern(1 << 20, '1');
    for (const Fall& fall : faelle()) {
        // Each type has exactly one row with id 0, so it is tried once, and front() relies on that
        // row having a value.
        if (fall.fehlerId == 0) {
            for (const std::string& wert :
                 {std::string(), ziffern, std::string(fall.werte.front()) + ziffern}) {
                // Which id comes back is left open, because the types differ in what they check
                // first.
                EXPECT_NE(verifier(fall.typ).verify(wert, &defdaten), 0) << fall.typ;
            }
        }
    }
}

// Even a text that is plainly no number gets 0 here: without reference data these four verifiers
// refuse nothing, so a caller can't take that 0 as proof of a valid value.
TEST(Verifier, WhatNeedsReferenceDataIsValidWithoutThem) {
    for (const char* typ :
         {"Steuernummer", "Bundessteuernummer", "Bundesfinanzamtsnummer", "Laenderkuerzel"}) {
        EXPECT_EQ(verifier(typ).verify("no number", nullptr), 0) << typ;
    }
}

TEST(Verifier, LeavesAFederalTaxNumberUnconverted) {
    const FakeDefdatenSteuernummer defdaten;
    // A null pointer is enough for this type, as the value comes back as it went in.
    EXPECT_EQ(verifier("Bundessteuernummer").convert("9116081234561", nullptr).wert, "9116081234561");
    EXPECT_EQ(verifier("Bundessteuernummer").convertBack("9116081234561", &defdaten).wert, "9116081234561");
}

TEST(Verifier, FactoryRefusesAnUnknownType) {
    // "BIC" is a known type, so the lookup distinguishes upper and lower case.
    EXPECT_THROW(verifier("Bic"), std::runtime_error);
}

}  // namespace
}  // namespace vaduravozu_22_0
