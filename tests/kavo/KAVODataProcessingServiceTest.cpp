/*
 * Runs whole declarations through the service's process() against a fake validator, fake error
 * texts and fake settings, and judges the return code, the answer in the buffer, the fields
 * written back and the log. The cases fall into three outcomes: a clean run, findings that are
 * reported while the remaining steps still run, and a stop that ends the run before validation and
 * leaves the buffer alone. The last tests look at the step sequence itself and at how the settings
 * are fetched and kept.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kavo/KAVODataProcessingService.h"
#include "kavo/KAVOProcessingSteps.h"
#include "kavo/VRValidator.h"
#include "pomu2/steps/ElementChecks.h"
#include "pomu2/steps/ProcessingSteps.h"
#include "support/FakeValidator.h"
#include "support/Steuerfall.h"
#include "util/text/Latin9.h"

namespace tarvik::kavo {
namespace {

using namespace iface::ergebniscode;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

struct KAVOServiceTest : testing::Test, test::Steuerfall {
    // The service is built from this validator, so it has to be declared before the service:
    // members are constructed in order of declaration and destroyed in reverse.
    test::FakeValidator validator{meta};
    test::FakeFehlertexte texte;
    // Optional, so that a test can end the factory's life. The service is not handed it; the
    // settings can be fetched while a factory exists and not after reset().
    std::optional<test::FakeFactory<test::FakeEinstellungen>> einstellungen{std::in_place};
    KAVODataProcessingService service{validator, getFeldVerzeichnis(), eingebetteteDruckvorlage(), &logger,
                                      nullptr};
    std::string puffer;

    int process() { return service.process(anfrage, defdaten, &texte, nullptr, puffer); }
};

TEST_F(KAVOServiceTest, EnrichesAValidDeclarationAndLogsNothing) {
    // Thirteen digits that come back in 6000027 in the printed form: the leading 9 and the 0 in
    // fifth place are dropped, which leaves 181, 815 and 08155.
    erklaerung.setWert(feld("6000026"), "9181081508155");

    EXPECT_EQ(process(), OK);
    EXPECT_THAT(puffer, HasSubstr("<Erfolg/>"));
    // Neither 0 nor O may occur in the number. It is random as far as this test knows, so its
    // pattern is checked and not its value.
    EXPECT_THAT(erklaerung.getTeleNummer(), MatchesRegex("[1-9A-NP-Z]{3}"));
    EXPECT_EQ(wert("0100070"), erklaerung.getTeleNummer());
    EXPECT_EQ(wert("6000027"), "181/815/08155");
    EXPECT_EQ(anfrage.parameter.empfaenger, "Land 91");
    EXPECT_THAT(logger.zeilen, ElementsAre());
}

TEST_F(KAVOServiceTest, GivesANewCaseItsSortKeyAndTellsItOnEitherFlag) {
    for (const bool flagA : {true, false}) {
        // The fixture's own block has to go first, since a request with two blocks stops with
        // SAMMELDATEN_NICHT_ERLAUBT.
        anfrage.nutzdaten.reset();
        pomu2::POMUErklDaten& neu = addBlock("1");
        neu.setOrdNrArt(" O");
        neu.setBescheid(" ja");
        neu.setWert(feld("6000017"), "Autohaus Schmidt GmbH");
        // Exactly one of the two flags is set in each pass, which shows that either is enough to
        // have the key reported.
        anfrage.parameter.erfolgsangabenA = flagA;
        anfrage.parameter.erfolgsangabenB = !flagA;
        puffer.clear();

        EXPECT_EQ(process(), OK);
        // The key is the recipient 9181, the name code YMDT, the year 14 and the tele number of
        // three characters, 13 characters in all.
        EXPECT_THAT(puffer, HasSubstr("<Ordnungsbegriff>9181YMDT14" + neu.getTeleNummer() + "<"));
        EXPECT_THAT(validator.erfuellt, ElementsAre("Bescheid_gewuenscht", "SteuerfallIstNeuaufnahme"));
    }
}

TEST_F(KAVOServiceTest, FindingsInTheHeaderKeepNothingFromRunning) {
    erklaerung.setVorgang("02");
    erklaerung.setWert(feld("6000021"), "signiert");

    EXPECT_EQ(process(), BEFUNDE);
    // The order matters too: the finding for the first check stands before that for the second.
    EXPECT_THAT(puffer, MatchesRegex(".*Text 10441.*Text 10072.*"));
    EXPECT_EQ(validator.laeufe, 1);
    EXPECT_EQ(anfrage.parameter.empfaengerId, "L");
}

TEST_F(KAVOServiceTest, AStopLeavesTheBufferAndSkipsTheRest) {
    using Erklaerung = pomu2::POMUErklDaten;
    const std::pair<int, std::function<void(Erklaerung&)>> cases[] = {
        {SAMMELDATEN_NICHT_ERLAUBT, [&](Erklaerung&) { addBlock("2"); }},
        {UNGUELTIGER_EMPFAENGER, [](Erklaerung& e) { e.setEmpfaenger("1234"); }},
        {FALSCHE_DATENART, [](Erklaerung& e) { e.setUnterfallart("78"); }},
        {FALSCHE_DATENART, [](Erklaerung& e) { e.setZeitraum("2013"); }},
        {UNERWARTETE_ELEMENTE, [&](Erklaerung& e) { e.setWert(feld("0100070"), "ABC"); }},
    };
    // Set once for all the cases, so a write by a single one of them would show after the loop.
    puffer = "unberuehrt";
    for (const auto& [code, aendere] : cases) {
        anfrage.nutzdaten.reset();
        // The valid block is added before the change is applied to it. For the first case the
        // change is a second block.
        aendere(addBlock("1"));
        EXPECT_EQ(process(), code);
    }
    EXPECT_EQ(puffer, "unberuehrt");
    EXPECT_EQ(validator.laeufe, 0);
    EXPECT_EQ(anfrage.parameter.empfaengerId, "");
}

TEST_F(KAVOServiceTest, TheDebugLogShowsTheNamedSequences) {
    logger.debugEnabled = true;
    process();
    std::vector<std::string> anfaenge = logger.texte("debug");
    // Leaves the lines that open a sequence. The enclosing sequence comes first, followed by the
    // three inside it in the order in which they run.
    std::erase_if(anfaenge, [](const std::string& zeile) { return !zeile.starts_with("Beginne"); });
    EXPECT_THAT(anfaenge, ElementsAre("Beginne Verarbeitung von KAVO-Verarbeitung",
                                      "Beginne Verarbeitung von Allgemeiner Vorsatz-Check",
                                      "Beginne Verarbeitung von Spezielle Vorsatz-Checks für die KAVO"_latin9,
                                      "Beginne Verarbeitung von Anreicherungen für die KAVO"_latin9));
}

TEST_F(KAVOServiceTest, CountsStepsAtEveryDepth) {
    const KAVOProcessingSteps schritte(nullptr, validator);
    // Steps are counted by the name of their type, including those nested in inner sequences. A
    // type that does not occur as a step gives 0.
    EXPECT_EQ(schritte.zaehleSchritte(typeid(pomu2::CheckErklContent).name()), 5);
    EXPECT_EQ(schritte.zaehleSchritte(typeid(pomu2::ErklProcessingStepAdapter).name()), 2);
    EXPECT_EQ(schritte.zaehleSchritte(typeid(pomu2::ErklProcessingSteps).name()), 0);
}

TEST_F(KAVOServiceTest, AsksForSettingsUntilItHasThem) {
    einstellungen.reset();
    EXPECT_EQ(service.getEinstellungen(), nullptr);
    EXPECT_THAT(logger.zeilen,
                ElementsAre("error: Interner Fehler: Zugriff auf Einstellungen fehlgeschlagen"));

    // The limit is set before the call that first obtains the settings. Of the two findings for
    // the empty name and the empty place, the first is then reported and the second cut off.
    einstellungen.emplace().vorlage.zahlen["validieren.fehler_max"] = 1;
    EXPECT_NE(service.getEinstellungen(), nullptr);
    erklaerung.setAbsName("");
    erklaerung.setAbsOrt("");
    EXPECT_EQ(process(), BEFUNDE);
    EXPECT_THAT(puffer, HasSubstr("10100"));
    EXPECT_THAT(puffer, Not(HasSubstr("10130")));
    // Both getEinstellungen() and process() needed the settings, yet they were created once: a
    // successful fetch is kept, while the failed one above was tried again.
    EXPECT_EQ(einstellungen->erzeugt, 1);
}

}  // namespace
}  // namespace tarvik::kavo
