/*
 * Tests how the validator behaves when something throws, first during a run and then while its
 * rule object is being set up. A failed run is logged and the exception passed on. A failed set-up
 * leaves the validator usable, so the next call builds the rules again and gives the findings of
 * an untroubled validator.
 */
#include <gmock/gmock.h>

#include "rules/base/data/DatenImpl.h"
#include "rules/base/findings/ErgebnisFacade.h"
#include "rules/form77/VRValidator_tarvik_77_2014.h"
#include "support/RecordingLogger.h"

namespace tarvik_77_2014 {
namespace {

TEST(VRValidator, LogsAFailedRunThenItsTestCaseAndPassesTheExceptionOn) {
    rules::ErgebnisFacade ergebnis;
    rules::RecordingLogger logger;
    logger.debugEnabled = true;
    const rules::ValidierungsModus modus{.regelart = static_cast<rules::Regelart>(7)};

    EXPECT_THROW(VRValidator_tarvik_77_2014().checkAll(rules::DatenImpl(), {}, ergebnis, modus, logger),
                 std::runtime_error);

    // The next check reaches two lines back from the end, so there must be two.
    ASSERT_GE(logger.lines.size(), 2U);
    EXPECT_EQ(logger.lines.end()[-2], "error: Unerwarteter Fehler in Validator_tarvik_77_2014::checkAll(): "
                                      "Regelart 7 wird nicht unterstuetzt.");
    EXPECT_THAT(logger.lines.back(), testing::HasSubstr(R"(methodName="checkAll")"));
}

std::vector<std::string> fehlerIds(const rules::ErgebnisFacade& ergebnis) {
    std::vector<std::string> ids;
    for (const rules::ErgebnisFacade::Eintrag& eintrag : ergebnis.getEintraege()) {
        ids.push_back(eintrag.fehlerId);
    }
    return ids;
}

// Counts the attempts outside the function, which has no state of its own.
int aufbauten = 0;

std::unique_ptr<const R_tarvik_77_2014> scheitertBeimErstenMal(const Meta_tarvik_77_2014& meta) {
    // The failing attempt is counted too, so only the first call throws.
    if (aufbauten++ == 0) {
        throw std::bad_alloc();
    }
    return std::make_unique<const R_tarvik_77_2014>(meta);
}

TEST(VRValidator, TriesAFailedSetUpAgainOnTheNextCall) {
    rules::ErgebnisFacade erwartet;
    rules::RecordingLogger stumm;
    VRValidator_tarvik_77_2014().checkAll(rules::DatenImpl(), {}, erwartet, {}, stumm);
    // Two empty lists would also be equal, so the comparison below needs at least one finding.
    ASSERT_FALSE(erwartet.getEintraege().empty());

    VRValidator_tarvik_77_2014 validator(&scheitertBeimErstenMal);
    rules::ErgebnisFacade ergebnis;
    rules::RecordingLogger logger;
    EXPECT_THROW(validator.checkAll(rules::DatenImpl(), {}, ergebnis, {}, logger), std::bad_alloc);
    // Unlike a failure during the run, one in the set-up writes no log line.
    EXPECT_THAT(logger.lines, testing::IsEmpty());
    validator.checkAll(rules::DatenImpl(), {}, ergebnis, {}, logger);
    EXPECT_EQ(fehlerIds(ergebnis), fehlerIds(erwartet));
    // One failed attempt and one that succeeded.
    EXPECT_EQ(aufbauten, 2);
}

}  // namespace
}  // namespace tarvik_77_2014
