/*
 * Drives CheckVorsatz, CheckSize and CheckErklEmpfaenger on declarations that differ from a valid
 * one in a few fields. A Steuerfall supplies the declaration, the environment and the collected
 * findings; a test sets raw field values, runs the step and compares both its return code and the
 * string of finding codes. That string lists the codes in the order they were reported, so
 * swapping two checks in a step breaks these tests even when the same findings come out. The two
 * are compared separately because a step can refuse with a code and file no finding.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pomu2/steps/CheckVorsatz.h"
#include "pomu2/steps/Elemente.h"
#include "support/Steuerfall.h"
#include "util/text/Latin9.h"

namespace tarvik::pomu2 {
namespace {

using namespace ergebniscode;
using test::Steuerfall;
using testing::ElementsAre;
using E = POMUErklDaten;

// One field to overwrite: a pointer to the setter of the declaration and the raw value for it,
// untrimmed, so that blanks and control characters reach the check.
struct Aenderung {
    void (E::*setter)(std::string);
    std::string wert;
};

// The changes are applied in order to one declaration. An empty befunde also means that the step
// must answer OK, any other text that it must answer BEFUNDE.
struct Case {
    std::vector<Aenderung> aenderungen;
    std::string befunde;
};

// Gives values of an exact length for the limits, for instance lang(45) for the longest name that
// passes and lang(45) + " " for the first that does not.
std::string lang(std::size_t laenge) {
    return std::string(laenge, 'x');
}

/// Runs the check on a valid header with each case's changes.
void pruefe(const std::vector<Case>& cases, const test::FakeParameter& parameter = {},
            bool idErlaubt = false) {
    for (const Case& c : cases) {
        // A new Steuerfall for each case, since findings and changed fields would otherwise carry
        // over into the next one.
        Steuerfall fall;
        fall.anfrage.parameter = parameter;
        std::string werte;
        for (const Aenderung& aenderung : c.aenderungen) {
            (fall.erklaerung.*aenderung.setter)(aenderung.wert);
            // The trace shows what was set when a case fails; it is cut to 50 characters because
            // some values are almost 3000 long.
            werte += concat('[', aenderung.wert.substr(0, 50), ']');
        }
        SCOPED_TRACE(werte);
        // idErlaubt goes into both flags of the step, so these tables cover both on or both off,
        // not one without the other.
        EXPECT_EQ(CheckVorsatz(nullptr, idErlaubt, idErlaubt).process(fall.erklaerung, fall.umgebung),
                  c.befunde.empty() ? OK : BEFUNDE);
        EXPECT_EQ(fall.befunde(), c.befunde);
    }
}

// The block without any field set fixes the full order of the findings. They land in the result of
// fall although leer is not its own declaration, because the step reports through the environment.
TEST(CheckVorsatz, ReportsAnEmptyHeaderInOrder) {
    Steuerfall fall;
    E leer;
    EXPECT_EQ(CheckVorsatz(nullptr, false, false).process(leer, fall.umgebung), BEFUNDE);
    EXPECT_EQ(
        fall.befunde(),
        "10421 10432 10100 10110 10121 10130 6 10423 10009 10425 10427 10426 10404 10428 10429 10405 10406");

    // A block that is no POMUErklDaten has no header to check, so the step answers with an
    // internal error instead of findings.
    POMUDaten keineErklaerung("");
    EXPECT_EQ(CheckVorsatz(nullptr, false, false).process(keineErklaerung, fall.umgebung), INTERNER_FEHLER);
}

TEST(CheckVorsatz, TrimsForContentButNotForLengthOrCharacters) {
    const std::string zeichen = "ZeichenNichtImZeichensatz";
    // The first two cases sit on both sides of the limits: 45, 30, 29 and 50 characters pass, one
    // more each is reported. The blank behind the 45 letters counts for the length, while a name
    // of only blank and tab counts as empty and also as having a wrong character. Not every field
    // is trimmed: " S " is accepted for ordNrArt, but "2014 " gives 10404.
    pruefe({
        {{{&E::setAbsName, lang(45)},
          {&E::setAbsStr, lang(30)},
          {&E::setAbsOrt, lang(29)},
          {&E::setCopyright, lang(50)}},
         ""},
        {{{&E::setAbsName, lang(45) + " "},
          {&E::setAbsStr, lang(31)},
          {&E::setAbsOrt, lang(30)},
          {&E::setCopyright, lang(51)}},
         "10407 10408 10410 10411"},
        {{{&E::setAbsName, " \t"}}, "10100 " + zeichen},
        {{{&E::setAbsOrt, std::string("Gießen für 5 €"_latin9)}}, ""},
        {{{&E::setAbsPlz, "12345\n"}}, zeichen},
        {{{&E::setAdresseRueckuebermittlung, "a\tb"}}, zeichen},
        {{{&E::setOrdNrArt, " S "}, {&E::setVersion, "2\n"}, {&E::setId, " "}}, ""},
        {{{&E::setOrdNrArt, "s"}}, "10009"},
        {{{&E::setZeitraum, "2014 "}}, "10404"},
        {{{&E::setId, "1"}, {&E::setIdEhefrau, "2"}}, "10080 10080"},
        {{{&E::setAbsPlz, "123456"}}, "10409"},
        {{{&E::setAbsPlz, "12a456"}}, "10121 10409"},
    });
}

TEST(CheckVorsatz, CreationDateAndTime) {
    // Month and day are checked by range alone, not against the calendar: 20150231 and the year
    // 0000 pass, month 13 or 00 and day 32 or 00 do not. Times end at 235959, so 24 hours, 60
    // minutes or 60 seconds each give 10406, as do seven digits or a letter.
    pruefe({
        {{{&E::setErstelldatum, " 20150231 "}, {&E::setErstellzeit, "235959"}}, ""},
        {{{&E::setErstelldatum, "00001201"}, {&E::setErstellzeit, "000000"}}, ""},
        {{{&E::setErstelldatum, "20151301"}, {&E::setErstellzeit, "240000"}}, "10405 10406"},
        {{{&E::setErstelldatum, "20150001"}, {&E::setErstellzeit, "006000"}}, "10405 10406"},
        {{{&E::setErstelldatum, "20150132"}, {&E::setErstellzeit, "000060"}}, "10405 10406"},
        {{{&E::setErstelldatum, "20150100"}, {&E::setErstellzeit, "1015000"}}, "10405 10406"},
        {{{&E::setErstelldatum, "2015011"}, {&E::setErstellzeit, "10150a"}}, "10405 10406"},
    });
}

TEST(CheckVorsatz, TaxNumber) {
    // An empty number gives four findings, but none once ordNrArt is O. The recipient is compared
    // after trimming: " 9181" fits 9181081508155, while "91810" gives 10010. Finding 5 for a
    // number that is present shows up only with the product name 200: 9181181508155 passes without
    // it and fails with it.
    pruefe({
        {{{&E::setStNr, ""}}, "16 10401 10010 5"},
        {{{&E::setStNr, ""}, {&E::setOrdNrArt, "O"}}, ""},
        {{{&E::setStNr, " 9181081508155 "}, {&E::setEmpfaenger, " 9181"}}, ""},
        {{{&E::setEmpfaenger, "91810"}}, "10010"},
        {{{&E::setEmpfaenger, "BY"}, {&E::setEmpfaengerId, "L"}}, ""},
        {{{&E::setStNr, "9181181508155"}}, ""},
        {{{&E::setStNr, "9181181508155"}, {&E::setProduktName, "200"}}, "5"},
        {{{&E::setStNr, "91810815081x5"}, {&E::setProduktName, "200"}}, "5"},
        {{{&E::setProduktName, "200"}}, ""},
    });
}

TEST(CheckVorsatz, IdentificationNumbersWhereAllowed) {
    test::FakeParameter parameter;
    // Both flags are on here, so the numbers are checked instead of being refused with 10080. The
    // second number equals the first once its blank is trimmed, which gives 10082 beside 10403. A
    // leading zero gives 10081.
    pruefe({{{}, ""},
            {{{&E::setId, "12345678901"}, {&E::setIdEhefrau, "12345678901 "}}, "10403 10082"},
            {{{&E::setId, "1234567890"}}, "10402 10081"},
            {{{&E::setId, "02345678901"}}, "10081"}},
           parameter, true);
    // With either of these two values of testmerker the number with the leading zero, which gave
    // 10081 above, is accepted.
    for (const char* testmerker : {"700000001", "700000004"}) {
        parameter.testmerker = testmerker;
        pruefe({{{{&E::setId, "02345678901"}}, ""}}, parameter, true);
    }
}

TEST(CheckVorsatz, ReturnDelivery) {
    // The limits again come in pairs: an address of 290 characters passes and 291 gives 10414; a
    // key of 2997 gives 10155 alone and 2998 adds 10413. " INTERNET " is trimmed and accepted at
    // ten characters, but a further blank makes it eleven and gives both 10412 and 10150. For
    // setBescheid the case of the letters matters: " ja" passes, "Ja" does not.
    pruefe({
        {{{&E::setBescheid, ""}}, "10151 10152"},
        {{{&E::setBescheid, ""}, {&E::setVersion, "1"}}, "10432"},
        {{{&E::setBescheid, "Ja"}, {&E::setSchluesselRueckuebermittlung, "k"}}, "10152"},
        {{{&E::setBescheid, " ja"}, {&E::setArtRueckuebermittlung, " INTERNET "}}, ""},
        {{{&E::setArtRueckuebermittlung, " INTERNET  "}}, "10412 10150"},
        {{{&E::setArtRueckuebermittlung, "PK"}}, "10150"},
        {{{&E::setSchluesselRueckuebermittlung, "  "}, {&E::setAdresseRueckuebermittlung, lang(290)}}, ""},
        {{{&E::setSchluesselRueckuebermittlung, lang(2997)}}, "10155"},
        {{{&E::setSchluesselRueckuebermittlung, lang(2998)}, {&E::setAdresseRueckuebermittlung, lang(291)}},
         "10413 10155 10414"},
    });
    test::FakeParameter parameter;
    parameter.herstellerId = "00200";
    parameter.vorgang = "send-NoSig";
    // Under these parameters PK passes, which gave 10150 above, and "ja" needs a key: without one
    // it gives 10153, with "k" nothing.
    pruefe({{{{&E::setArtRueckuebermittlung, "PK"}}, ""},
            {{{&E::setBescheid, "ja"}}, "10153"},
            {{{&E::setBescheid, "ja"}, {&E::setSchluesselRueckuebermittlung, "k"}}, ""}},
           parameter);
}

TEST(CheckVorsatz, SaysWhatIsWrong) {
    Steuerfall fall;
    // 45 letters and a tab break two rules at once, the length at 46 characters and the character
    // set, and the empty ordNrArt breaks two more. That makes the four messages below, in the
    // order of the checks.
    fall.erklaerung.setAbsName(lang(45) + "\t");
    fall.erklaerung.setOrdNrArt("");
    CheckVorsatz(&fall.logger, false, false).process(fall.erklaerung, fall.umgebung);

    EXPECT_THAT(fall.logger.texte("error"),
                ElementsAre("FEHLER: Die Laenge von \"AbsName\" ist nicht kleiner als oder gleich 45",
                            "FEHLER: \"AbsName\" enthaelt ungueltige Zeichen",
                            "FEHLER: \"ordNrArt\" ist leer", "FEHLER: \"ordNrArt\" ist nicht O oder S"));
    // Index 1 is the second finding, the one about the characters; the length comes first, as in
    // the log. Its text is compared as Latin-9 bytes, hence the suffix on the literal.
    const ErgebnisEintrag& zeichen = fall.ergebnis.getFehler().at(1);
    EXPECT_EQ(zeichen.feld.getName(), "/Vorsatzdat/AbsName");
    EXPECT_EQ(zeichen.text, "Das Feld '$AbsName$' enthält ein oder mehrere ungültige Zeichen."_latin9);
}

TEST(CheckSize, KnowsSixRelationsAndCanStopWithoutAFinding) {
    using R = CheckSize::Relation;
    // Whether a length of 4 passes against the limits 3, 4 and 5.
    const std::pair<R, std::string> cases[] = {{R::KLEINER, "--+"},  {R::KLEINER_GLEICH, "-++"},
                                               {R::GLEICH, "-+-"},   {R::GROESSER_GLEICH, "++-"},
                                               {R::GROESSER, "+--"}, {R::UNGLEICH, "+-+"}};
    Steuerfall fall;
    // Each string has one sign per limit, so "--+" for KLEINER says that 4 is less than 5 but not
    // than 3 or 4. The test relies on the ZEITRAUM of a Steuerfall having four characters.
    for (const auto& [relation, erwartet] : cases) {
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            // The limit is 3 + i, matching the sign at position i. Folge::abbruch makes a failed
            // check answer with the given code and file nothing, which the last line of the test
            // confirms for all 18 runs.
            CheckSize check(nullptr, element::ZEITRAUM, relation, 3 + i, Folge::abbruch(FALSCHE_DATENART));
            EXPECT_EQ(check.process(fall.erklaerung, fall.umgebung),
                      erwartet[i] == '+' ? OK : FALSCHE_DATENART)
                << erwartet;
        }
    }
    EXPECT_EQ(fall.befunde(), "");
}

TEST(CheckErklEmpfaenger, WantsExactlyTheFourDigitsOfAKnownOffice) {
    // The recipient is compared as text, not as a number: "+9181" and "09181" would both convert
    // to the known 9181 and are still refused. Whitespace around either field does no harm. An
    // unknown office gives only the code, an empty one the code and 10422, and with "L" the value
    // "BY" is a mere finding. The kind "X" is not checked at all.
    const struct {
        std::string art, empfaenger;
        int code;
        std::string befunde;
    } cases[] = {
        {" F", "9181\n", OK, ""},
        {"F", "9182", UNGUELTIGER_EMPFAENGER, ""},
        {"F", "+9181", UNGUELTIGER_EMPFAENGER, ""},
        {"F", "09181", UNGUELTIGER_EMPFAENGER, ""},
        {"F", "", UNGUELTIGER_EMPFAENGER, "10422"},
        {"L", "BY", BEFUNDE, "10422"},
        {"X", "egal", OK, ""},
    };
    for (const auto& c : cases) {
        Steuerfall fall;
        fall.erklaerung.setEmpfaengerId(c.art);
        fall.erklaerung.setEmpfaenger(c.empfaenger);
        EXPECT_EQ(CheckErklEmpfaenger(nullptr).process(fall.erklaerung, fall.umgebung), c.code)
            << c.empfaenger;
        EXPECT_EQ(fall.befunde(), c.befunde) << c.empfaenger;
    }
}

}  // namespace
}  // namespace tarvik::pomu2
