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

    ASSERT_GE(logger.lines.size(), 2U);
    EXPECT_EQ(logger.lines.end()[-2], "error: Unerwarteter Fehler in Validator_tarvik_77_2014::checkAll(): "
                                      "Regelart 7 wird nicht unterstuetzt.");
    EXPECT_THAT(logger.lines.back(), testing::HasSubstr(R"(methodName="checkAll")"));
}

}  // namespace
}  // namespace tarvik_77_2014
