/*
 * Checks the two Quend classes that stand in front of another object: one filters findings, the
 * other passes log lines on. Both tests look at what reaches the target behind them.
 */
#include <gmock/gmock.h>

#include "rules/base/findings/ErgebnisFacade.h"
#include "rules/runtime/transfer/QuendErgebnisImpl.h"
#include "rules/runtime/transfer/QuendLoggerImpl.h"
#include "support/RecordingLogger.h"

namespace vaduravozu_22_0 {
namespace {

TEST(QuendTest, DropsOnlyFindingsAboutTestIdentificationNumbers) {
    ErgebnisFacade ziel;
    QuendErgebnisImpl filter(ziel);
    const IdentifierImpl feld;
    for (const char* fehlerId : {"testIDNummer", "testIDNummer2"}) {
        filter.addFehler("r", fehlerId, feld, feld, "", Fehlerkategorie::WERT_FEHLER);
        filter.addHinweis("r", fehlerId, feld, feld, "", Fehlerkategorie::WERT_FEHLER);
    }
    // Four calls leave the error and the hint for testIDNummer2, and both count here. ASSERT ends
    // the test on a wrong count, as entry 1 is read next.
    ASSERT_EQ(filter.getAnzahl(Fehlerkategorie::WERT_FEHLER), 2);
    EXPECT_EQ(ziel.getEintraege()[1].fehlerId, "testIDNummer2");
    EXPECT_EQ(ziel.getEintraege()[1].art, ErgebnisFacade::Art::HINWEIS);
}

TEST(QuendTest, LogsEverythingToADelegateAndOtherwiseOnlyWarningsAndWorse) {
    RecordingLogger ziel;
    QuendLoggerImpl mitZiel(&ziel);
    QuendLoggerImpl ohneZiel(nullptr);
    testing::internal::CaptureStderr();
    for (QuendLoggerImpl* logger : {&mitZiel, &ohneZiel}) {
        logger->debug("a");
        logger->warn("b");
    }
    // This line comes from ohneZiel, for mitZiel hands its warning to ziel instead of writing it.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARN::b\n");
    EXPECT_THAT(ziel.lines, testing::ElementsAre("debug: a", "warn: b"));
    EXPECT_TRUE(mitZiel.isInfoEnabled());
    EXPECT_FALSE(ohneZiel.isInfoEnabled());
}

}  // namespace
}  // namespace vaduravozu_22_0
