/*
 * Checks the verifier for German tax numbers against a fake of the reference data: check digits,
 * refusal patterns, and the conversion between the 13-digit form and the displayed form, which
 * ends in '@' and the state number. The fixture's helpers hand the same fake to the verifier, so a
 * test first sets the format, method or patterns there and then calls. verify answers 0 or an
 * error id, the conversions answer a value with a message, and faulty reference data throw. Each
 * test gets a new fixture, so no change reaches the next one.
 */
#include <fstream>
#include <iterator>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/base/Texte.h"
#include "rules/types/verifiers/SteuernummerVerifier.h"
#include "support/FakeDefdatenSteuernummer.h"

namespace vaduravozu_22_0 {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr std::string_view NUMMER = "9181081508155";
constexpr std::string_view UNGUELTIG =
    "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."_latin9;

// Wants the whole message to be equal, so a changed word or a wrong encoding fails the test.
auto wirft(std::string_view text) {
    return testing::ThrowsMessage<std::runtime_error>(testing::StrEq(std::string(text)));
}

// Reads integers separated by whitespace and stops at the first thing that is none, so an empty
// column gives an empty vector.
std::vector<int> zahlen(const std::string& text) {
    std::istringstream strom(text);
    return {std::istream_iterator<int>(strom), std::istream_iterator<int>()};
}

class SteuernummerVerifierTest : public testing::Test {
protected:
    int verify(std::string_view wert) const { return verifier.verify(wert, &defdaten); }
    KonvertierungsErgebnis convert(std::string_view wert) const { return verifier.convert(wert, &defdaten); }
    KonvertierungsErgebnis convertBack(std::string_view wert) const {
        return verifier.convertBack(wert, &defdaten);
    }

    FakeDefdatenSteuernummer defdaten;
    SteuernummerVerifier verifier;
};

TEST_F(SteuernummerVerifierTest, EveryStatesExampleHasOneCheckDigitAndSurvivesDisplay) {
    // Counting starts at 3 because the first three columns are not used here; the example number
    // is thus column 10.
    enum Spalte { PRAEFIX = 3, AMT, BEZIRK, UNTERSCHEIDUNG, VERFAHREN, FAKTOREN, SUMMANDEN, BEISPIEL };
    std::ifstream tabelle(TARVIK_EXAMPLES "/../src/host/tax-numbers.tsv");
    std::string zeile;
    std::getline(tabelle, zeile);
    std::vector<std::string> angezeigt;
    while (std::getline(tabelle, zeile)) {
        const std::vector<std::string> spalten = split(zeile, '\t');
        defdaten.formatierung.praefix = spalten.at(PRAEFIX);
        defdaten.formatierung.amtsstellen = toInt(spalten.at(AMT));
        defdaten.formatierung.bezirksstellen = toInt(spalten.at(BEZIRK));
        defdaten.formatierung.unterscheidungsstellen = toInt(spalten.at(UNTERSCHEIDUNG));
        defdaten.verfahren.name = spalten.at(VERFAHREN);
        defdaten.verfahren.faktoren = zahlen(spalten.at(FAKTOREN));
        defdaten.verfahren.summanden = zahlen(spalten.at(SUMMANDEN));

        const std::string& nummer = spalten.at(BEISPIEL);
        for (char ziffer = '0'; ziffer <= '9'; ++ziffer) {
            // Of the ten numbers that share the first twelve digits, just the one with the
            // example's own last digit may pass.
            EXPECT_EQ(verify(nummer.substr(0, 12) + ziffer), ziffer == nummer.back() ? 0 : 1005) << nummer;
        }
        angezeigt.push_back(convertBack(nummer).wert);
        EXPECT_THAT(convert(angezeigt.back()), FieldsAre(nummer, ""));
    }
    // Fails too where the table could not be opened, since the loop would then have checked
    // nothing.
    EXPECT_EQ(angezeigt.size(), 16U);
    EXPECT_THAT(angezeigt,
                testing::IsSupersetOf({"010/815/08182@10", "21/815/08150@11", "133/8150/8159@51"}));
}

TEST_F(SteuernummerVerifierTest, AsksForTheMethodOfStateOfficeAndDistrict) {
    verify(NUMMER);
    EXPECT_THAT(defdaten.verfahrenErfragtFuer, ElementsAre(91, 9181, 815));
    pruefeBundessteuernummer("9116081234561", defdaten);
    // There are still three entries after a second call, so a query replaces the one before. For
    // the federal number, -1 takes the place of the office.
    EXPECT_THAT(defdaten.verfahrenErfragtFuer, ElementsAre(91, -1, 812));
}

TEST_F(SteuernummerVerifierTest, MethodsAtTheirEdges) {
    defdaten.verfahren.name = "11er-verfahren";
    // NUMMER passes with the fake's own method, so the name in lower case is what fails here.
    EXPECT_EQ(verify(NUMMER), 1005);

    defdaten.verfahren.faktoren = {9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    defdaten.verfahren.name = "modifiziertes 11er-Verfahren";
    EXPECT_EQ(verify("9181081508158"), 0) << "81 counts as 2";

    defdaten.verfahren.faktoren[0] = 6;
    defdaten.verfahren.name = "11er-Verfahren-NRW";
    // The first digit gives 9 * 6 = 54 = 4 * 11 + 10, and a remainder of 10 fits no single digit.
    EXPECT_EQ(verify("9181081508150"), 1005) << "54 leaves 10";
}

TEST_F(SteuernummerVerifierTest, ANegativePatternRefusesWhatItMatchesAsAWhole) {
    defdaten.negativmuster = {"9181"};
    EXPECT_EQ(verify(NUMMER), 0);
    // Covers all 13 digits as 91810, 815 and 08155, whereas "9181" alone covers just the first
    // four.
    defdaten.negativmuster.emplace_back("\\d{5}815\\d+");
    EXPECT_EQ(verify(NUMMER), 1004);
}

// The faults pile up, and each new one is reported instead of the last. This fixes the order of
// the checks: patterns, factors, summands.
TEST_F(SteuernummerVerifierTest, FaultyReferenceDataThrow) {
    const auto pruefung = [&] { verify(NUMMER); };
    defdaten.verfahren.name = "2er-Verfahren";
    EXPECT_THAT(
        pruefung,
        wirft(
            "Der Array mit den im Prüfziffernverfahren notwendigen Summanden hat nicht die erwartete Länge 12."_latin9));
    defdaten.verfahren.faktoren.pop_back();
    EXPECT_THAT(
        pruefung,
        wirft(
            "Der Array mit den im Prüfziffernverfahren notwendigen Faktoren hat nicht die erwartete Länge 12."_latin9));
    defdaten.negativmuster = {"(1"};
    EXPECT_THAT(pruefung, wirft("Das Negativmuster \"(1\" hat eine ungültige Syntax."_latin9));
}

TEST_F(SteuernummerVerifierTest, WhatCannotBeConvertedComesBackWithAMessage) {
    for (const char* wert :
         {"181/815/08155@", "181/815/08155@9a", "181/815/08155@+91", "181/815/08155@99", "181/81508155@91",
          "181/815/081555@91", "181/815/0815@91", "18a/815/08155@91", "@91"}) {
        EXPECT_THAT(convert(wert), FieldsAre(wert, UNGUELTIG));
    }
    EXPECT_EQ(convert(std::string(1 << 20, '1') + "@91").meldung, UNGUELTIG);
    EXPECT_THAT(convertBack("9181081508156"),
                FieldsAre("9181081508156", "Konvertiere nur gültige Steuernummmern."_latin9));
}

TEST_F(SteuernummerVerifierTest, ConversionNeedsReferenceDataAndAStateNumber) {
    EXPECT_THROW(verifier.convert("181/815/08155@91", nullptr), std::runtime_error);
    EXPECT_THROW(verifier.convertBack(NUMMER, nullptr), std::runtime_error);
    // Without any '@' the call throws, while a text such as "@91" comes back with a message.
    EXPECT_THAT(
        [&] { convert("181"); },
        wirft(
            "Der übergebene String \"181\" muss neben der Steuernummer in Oberflächendarstellung, getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten."_latin9));
}

TEST_F(SteuernummerVerifierTest, SeparatorsMatchLiterally) {
    defdaten.formatierung.trenner = {".", "(", "+"};
    // The digit 0 after the office 9181 is not displayed, and convert has to put it back.
    EXPECT_THAT(convertBack(NUMMER), FieldsAre("181.815(0815+5@91", ""));
    EXPECT_THAT(convert("181.815(0815+5@91"), FieldsAre(NUMMER, ""));
    EXPECT_EQ(convert("181x815(0815+5@91").meldung, UNGUELTIG);
}

TEST_F(SteuernummerVerifierTest, AStateNumberKeepsItsLeadingZero) {
    EXPECT_THAT(convert("181/815/08155@01"), FieldsAre("0181081508155", ""));
    EXPECT_THAT(convertBack("0181081508155"), FieldsAre("181/815/08155@01", ""));
}

}  // namespace
}  // namespace vaduravozu_22_0
