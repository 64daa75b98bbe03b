/*
 * Runs PomuValidator against a FakeValidator whose lauf callback plays the part of the rules, so a
 * test decides which findings or exceptions a validation produces. The tests then look at what the
 * step makes of them: its return code, its log lines, the fields it restricts the validation to
 * and the conditions it answers. The fixture keeps one result and one logger, so several calls of
 * process() within a test add to the same findings and lines.
 */
#include <functional>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pomu2/steps/PomuValidator.h"
#include "rules/base/Ausnahmen.h"
#include "rules/base/IDefdatenSteuernummer.h"
#include "support/FakeValidator.h"
#include "support/Steuerfall.h"
#include "support/TestRegelwerk.h"

namespace tarvik::pomu2 {
namespace {

namespace rules = vaduravozu_22_0;
using namespace ergebniscode;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The fixture is itself a Steuerfall, which puts erklaerung, umgebung, ergebnis and logger in
// reach of the tests. validator has to stay declared before schritt: members are initialised in
// that order, and schritt is built with it.
struct PomuValidatorTest : testing::Test, test::Steuerfall {
    test::FakeValidator validator{meta};
    PomuValidator schritt{&logger, validator};

    int process() { return schritt.process(erklaerung, umgebung); }
};

TEST_F(PomuValidatorTest, CountsTheErrorsOfTheWholeCallButNoHints) {
    const POMUIdentifier id;
    validator.lauf = [&](rules::IErgebnis& ziel, const rules::ValidierungsModus& modus) {
        EXPECT_TRUE(modus.defdaten->istGueltigeFinanzamtsnummer(9181));
        ziel.addHinweis("", "1", id, id, "", Fehlerkategorie::WERT_FEHLER);
    };
    EXPECT_EQ(process(), OK);
    // No list of fields was handed over, as the first page was not asked for.
    EXPECT_FALSE(validator.felder);

    // These two errors do not come from the rules but are in the result before the second call,
    // and they still count: the log says 2. The hints of both runs are left out of the number, and
    // the first call, without errors, wrote no line.
    ergebnis.addPruefFehler(1);
    ergebnis.addFehler("", "2", id, id, "", Fehlerkategorie::AUSLASSUNGS_FEHLER);
    EXPECT_EQ(process(), BEFUNDE);
    EXPECT_THAT(logger.zeilen,
                ElementsAre("infoMeldung: Beende Validierung mit Generate: 2 Fehler gefunden"));
}

TEST_F(PomuValidatorTest, TurnsOnlyTheRuleSetsFailuresIntoCodes) {
    validator.lauf = [](auto&, auto&) {
        throw rules::FeldInRegelMengeNichtDefiniertException("x", "", "", "");
    };
    EXPECT_EQ(process(), UNERWARTETE_ELEMENTE);
    validator.lauf = [](auto&, auto&) { throw rules::ValidatorException("", "", "", "kaputt"); };
    EXPECT_EQ(process(), INTERNER_FEHLER);
    // An exception foreign to the rule set has to leave the step unchanged. It is not logged
    // either, so only two messages are expected below.
    validator.lauf = [](auto&, auto&) { throw std::runtime_error("fremd"); };
    EXPECT_THROW(process(), std::runtime_error);
    EXPECT_THAT(logger.texte("error"),
                ElementsAre(StartsWith("Unerwartete Elemente im Eingangs-XML gefunden: "),
                            "Aufruf des Validators scheiterte: kaputt"));
}

TEST_F(PomuValidatorTest, ValidatesOnlyTheFirstPageOnRequest) {
    namespace probe = rules::testregelwerk;
    // Works on copies of the tables, so that marking the first entry as a field of the first page
    // does not change the rule set other tests use.
    std::vector liste(std::begin(probe::LISTE), std::end(probe::LISTE));
    liste[0].ersteSeiteFeld = true;
    std::vector tabellen(std::begin(probe::FELD_TABELLEN), std::end(probe::FELD_TABELLEN));
    tabellen[1] = {"/Haupt/Liste", liste};
    rules::RegelwerkDefinition definition = probe::DEFINITION;
    definition.feldTabellen = tabellen;
    const rules::TestRegelwerk regelwerk(definition);
    test::FakeValidator mitErsterSeite(regelwerk.meta);

    anfrage.parameter.ersteSeiteValidierung = true;
    // Each name is set at two positions, and only posten carries the mark. It is therefore
    // expected twice, once per position, while postenText and the name missing from the tables are
    // left out without an error.
    for (const char* name : {"posten", "postenText", "unbekannt"}) {
        erklaerung.setWert(POMUIdentifier(name, {1, 1}), "x");
        erklaerung.setWert(POMUIdentifier(name, {1, 2}), "x");
    }
    EXPECT_EQ(PomuValidator(nullptr, mitErsterSeite).process(erklaerung, umgebung), OK);
    EXPECT_THAT(mitErsterSeite.felder, testing::Optional(ElementsAre("posten", "posten")));
}

TEST_F(PomuValidatorTest, ConditionsAnswerFromTheTrimmedBlockWhateverDataTheRulesPass) {
    // Two conditions under one name do not add up; the later one decides. With "O" and "nein" the
    // name neu holds although CheckBescheid does not, and with "S" and "ja" it fails although
    // CheckBescheid does.
    schritt.addApplikationsbedingung("neu", CheckBescheid::create(nullptr));
    schritt.addApplikationsbedingung("neu", CheckIstNeuaufnahme::create(&logger));
    schritt.addApplikationsbedingung("bescheid", CheckBescheid::create(&logger));
    const auto erfuellt = [&](std::string ordNrArt, std::string bescheid) {
        erklaerung.setOrdNrArt(std::move(ordNrArt));
        erklaerung.setBescheid(std::move(bescheid));
        process();
        return validator.erfuellt;
    };

    EXPECT_THAT(erfuellt(" O", "nein"), ElementsAre("neu"));
    EXPECT_THAT(erfuellt("S", " ja"), ElementsAre("bescheid"));
    EXPECT_THAT(logger.zeilen, IsEmpty());
    // Both values are compared with their case, so neither condition holds. "Ja" is also logged as
    // an error, unlike "nein" above, and "o" is not.
    EXPECT_THAT(erfuellt("o", "Ja"), IsEmpty());
    EXPECT_THAT(logger.texte("error"), ElementsAre(StartsWith("FEHLER: Attribut bescheid ")));
}

// The step outlives its call where the service keeps its steps, and must then hold nothing of the call.
TEST_F(PomuValidatorTest, ConditionsLetGoOfTheBlockHoweverTheValidationEnds) {
    const auto bedingung = CheckBescheid::create(&logger);
    schritt.addApplikationsbedingung("bescheid", bedingung);
    const POMUDaten* waehrend = nullptr;
    // Called from within the validation, to catch which block the condition holds at that moment.
    const auto merke = [&] { waehrend = bedingung->getNutzdaten(); };
    // The three ways a validation can end: normally, with an exception the step turns into a code,
    // and with one that passes through it. The block has to be released on each of them.
    const std::function<void()> enden[] = {
        [] {},
        [] { throw rules::ValidatorException("", "", "", "kaputt"); },
        [] { throw std::runtime_error("fremd"); },
    };
    for (const auto& ende : enden) {
        // Reset for every round, or the pointer of the round before could satisfy the check below.
        waehrend = nullptr;
        validator.lauf = [&](auto&, auto&) {
            merke();
            ende();
        };
        try {
            process();
        } catch (const std::runtime_error&) {
        }
        // During the validation the condition sees the very block of the call, not a copy;
        // afterwards both of its pointers are null again.
        EXPECT_EQ(waehrend, &erklaerung);
        EXPECT_EQ(bedingung->getNutzdaten(), nullptr);
        EXPECT_EQ(bedingung->getErgebnis(), nullptr);
    }
}

}  // namespace
}  // namespace tarvik::pomu2
