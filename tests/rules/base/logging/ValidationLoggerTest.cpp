/*
 * Runs one fixed series of logger calls with trace off and on and compares the recorded lines.
 * Rule messages go out at info level, yet they too are held back unless trace is enabled.
 */
#include <gmock/gmock.h>

#include "rules/base/Texte.h"
#include "rules/base/data/DatenImpl.h"
#include "rules/base/logging/ValidationLogger.h"
#include "support/RecordingLogger.h"

namespace vaduravozu_22_0 {
namespace {

std::vector<std::string> protokoll(bool trace) {
    RecordingLogger ziel;
    ziel.traceEnabled = trace;
    const ValidationLogger logger(ziel);
    const auto start = logger.getStartzeit();
    logger.logRegelNichtAusgewertet("R1", "Grund");
    logger.logRegelFeuert("R1", IdentifierImpl("A", 1, 2, KEIN_USB), DatenImpl());
    logger.logRegelLaufzeit("R1", 1, start);
    // The number 3 appears in brackets behind the rule name, whereas a 1 is left out.
    logger.logRegelLaufzeit("R1", 3, start);
    logger.logLaufzeit("Alles", start);
    return ziel.lines;
}

TEST(ValidationLogger, WritesRuleAndTimingMessagesOnlyUnderTrace) {
    using testing::MatchesRegex;
    EXPECT_THAT(protokoll(false), testing::IsEmpty());
    // Durations differ from run to run, so patterns check their form and not their value.
    EXPECT_THAT(protokoll(true), testing::ElementsAre("info: Regel <R1> wird nicht ausgewertet. Grund",
                                                      "info: Regel 'R1' feuert für 'A/1.2'"_latin9,
                                                      MatchesRegex("trace: R1: [0-9]+ microsec"),
                                                      MatchesRegex("trace: R1\\(3\\): [0-9]+ microsec"),
                                                      MatchesRegex("trace: Alles: [0-9]+ microsec")));
}

}  // namespace
}  // namespace vaduravozu_22_0
