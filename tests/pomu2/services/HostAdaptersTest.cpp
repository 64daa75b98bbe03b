/*
 * Tests the thin layers between the services and what the host supplies: its logger and its tax
 * office data. The logger tests replay fixed calls into a recording fake and compare the lines
 * that arrive, including when the logger is null or throws. The data tests read host values
 * through DefdatenSteuernummerImpl and check how absent entries are answered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pomu2/services/DefdatenSteuernummerImpl.h"
#include "pomu2/services/FunktionsTracer.h"
#include "pomu2/services/PomuLoggerAdapter.h"
#include "support/FakeHost.h"

namespace tarvik::pomu2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

void schreibeAufJederStufe(PomuLoggerAdapter adapter) {
    adapter.trace("t");
    adapter.debug("d");
    adapter.info("i");
    adapter.warn("w");
    adapter.error("e");
    adapter.fatal("f");
}

// Trace lines arrive as debug, and warnings as info with a prefix.
TEST(PomuLoggerAdapter, MapsTheLevelsAndAsksOnlyForSome) {
    test::FakeLogger logger;
    logger.debugEnabled = true;
    schreibeAufJederStufe(PomuLoggerAdapter(&logger));
    EXPECT_THAT(logger.zeilen,
                ElementsAre("debug: t", "debug: d", "info: i", "info: WARNUNG: w", "error: e", "fatal: f"));

    logger = {};
    // Info and warnings still arrive although info is switched off, whereas error and fatal
    // respect the switch. Debug is off again through the reset above.
    logger.infoEnabled = logger.errorEnabled = false;
    schreibeAufJederStufe(PomuLoggerAdapter(&logger));
    EXPECT_THAT(logger.zeilen, ElementsAre("info: i", "info: WARNUNG: w"));

    schreibeAufJederStufe(PomuLoggerAdapter(nullptr));
}

TEST(FunktionsTracer, WritesTheExitLineWithTheFinalCodeEvenAfterAThrow) {
    test::FakeLogger logger;
    int code = 0;
    try {
        // The tracer keeps the address of code and reads it on destruction, so the exit line shows
        // 7 and not 0. The variable must therefore outlive the tracer.
        FunktionsTracer tracer(&logger, "f", &code);
        // Without a name the constructor writes nothing; the entry line comes from beginne, where
        // a null name is replaced by a placeholder.
        FunktionsTracer namenlos(&logger);
        namenlos.beginne(nullptr, "z");
        code = 7;
        throw std::runtime_error("");
    } catch (const std::runtime_error&) {
    }
    // Unwinding destroys the tracers in reverse order, so the inner exit line precedes the outer
    // one.
    EXPECT_THAT(logger.texte("info"),
                ElementsAre("{{ Einstieg >>f<< ", "{{ Einstieg >><Funktionsname nicht definiert><< z",
                            "}} Ausstieg >><Funktionsname nicht definiert><<", "}} Ausstieg >>f<< (7)"));
}

TEST(FunktionsTracer, SwallowsWhatTheLoggerThrows) {
    struct : test::FakeLogger {
        // An int is not a std::exception, so only a handler for all types stops it. The destructor
        // logs too, and an exception leaving it would end the program.
        void info(std::string_view, int, std::string_view, int) override { throw 1; }
    } logger;
    EXPECT_NO_THROW(FunktionsTracer(&logger, "f"));
}

TEST(DefdatenSteuernummerImpl, PassesOnWhatTheHostKnows) {
    const test::FakeDefdaten host;
    const DefdatenSteuernummerImpl defdaten(host);

    const FormatierungImpl& format = defdaten.getFormatierung(91);
    EXPECT_EQ(format.getLaengeUnterscheidungsnummer(), 4);
    EXPECT_EQ(format.getTrenner2(), "/");
    EXPECT_EQ(defdaten.getPruefziffernverfahren(91, 9181, 815).getFaktoren().at(1), 5);
    EXPECT_EQ(defdaten.getFinanzamtAdresse(9181).getName(), "Musterstadt");
    EXPECT_EQ(defdaten.getFinanzamtAdresse(9181).getAdresse3(), "Musterort");
    // An unknown office gives empty texts, while an unknown state throws, as the next test shows.
    EXPECT_EQ(defdaten.getFinanzamtAdresse(1234).getName(), "");
}

TEST(DefdatenSteuernummerImpl, NamesTheStateThatTheHostLacks) {
    const test::FakeDefdaten host;
    const DefdatenSteuernummerImpl defdaten(host);
    EXPECT_THAT([&] { defdaten.getFormatierung(47); }, ThrowsMessage<std::runtime_error>(HasSubstr("47")));
    EXPECT_THAT([&] { defdaten.getPruefziffernverfahren(47, 1, 1); },
                ThrowsMessage<std::runtime_error>(HasSubstr("47")));
}

TEST(Finanzamtsdaten, KeepsTextsAndFlagsApart) {
    Finanzamtsdaten daten(9181);
    daten.setText(Finanzamtsdaten::LETZTES_FELD, "x");
    EXPECT_EQ(daten.getText(Finanzamtsdaten::NUMMER), "9181");
    EXPECT_FALSE(daten.getMerkmal(Finanzamtsdaten::MERKMAL_1));
    // The flag's starting value depends on the constructor: set by default, clear once a number is
    // given.
    EXPECT_TRUE(Finanzamtsdaten().getMerkmal(Finanzamtsdaten::MERKMAL_1));
    for (const int keinText : {0, 2, 3, 34}) {
        EXPECT_THROW(daten.setText(keinText, "x"), std::out_of_range);
    }
    // Texts and flags share one range of numbers, so each setter has to reject the other's.
    EXPECT_THROW(daten.setMerkmal(Finanzamtsdaten::NAME, true), std::out_of_range);
}

}  // namespace
}  // namespace tarvik::pomu2
