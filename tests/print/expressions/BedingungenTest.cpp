/*
 * Creates print conditions through their registered allocators and evaluates them against a shared
 * format state. The fixture registers the conditions with a fake engine once per test; a test then
 * sets variables, a current data field or a service and asks for the verdict. Log lines are
 * checked beside the verdicts, because a condition that lacks its input may report that and still
 * answer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/print2/FormatConditionalAssignmentPredicate.h"
#include "platform/print2/Names.h"
#include "platform/print2/PrintException.h"
#include "print/expressions/Bedingungen.h"
#include "support/Druckstand.h"

namespace tarvik::print2 {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::MatchesRegex;

struct BedingungenTest : testing::Test, test::Druckstand {
    test::FakePrintEngine engine;

    BedingungenTest() { registriereBedingungen(engine); }

    // The cast to a reference throws std::bad_cast if the allocator creates something other than a
    // predicate, so a wrong registration fails the test instead of giving a verdict.
    bool gilt(std::string_view name) {
        const auto objekt = engine.allocators.at(concat("AllocatorBedingung_", name))->createInstance();
        return dynamic_cast<formatting::finder::FormatConditionalAssignmentPredicate&>(*objekt).evaluate(
            state, nullptr);
    }
};

TEST_F(BedingungenTest, OperatingModePrintModeAndSignatureDecideWhomThePrintIsFor) {
    // Null and 0 stand for a variable that is not defined.
    const struct {
        const char* betrieb;
        int druck;
        const char* signiert;
        bool fuerFA, nichtFuerFA;
        // Error lines of both conditions together. With "client", 2 and no signature each verdict
        // needs the missing value, which makes 2; with print mode 1 a single line is logged.
        std::size_t fehler;
    } faelle[] = {
        {"client", 2, "nein", true, false, 0},    {"client", 2, "ja", false, true, 0},
        {"client", 1, "nein", false, true, 0},    {"client", 1, "ja", false, true, 0},
        {"client", 3, "nein", false, true, 0},    {"client", 3, "ja", false, true, 0},
        {"client", 2, nullptr, false, false, 2},  {"client", 1, nullptr, false, true, 1},
        {"client", 0, "nein", false, false, 1},   {"client", 0, "ja", false, true, 1},
        {"server", 2, "nein", false, false, 0},   {"server", 2, "ja", false, false, 0},
        {"server", 1, "nein", false, false, 0},   {"server", 0, nullptr, false, false, 0},
        {"unbekannt", 2, "nein", true, false, 2}, {"unbekannt", 2, "ja", true, true, 2},
        {nullptr, 1, "nein", true, true, 2},      {nullptr, 0, nullptr, true, false, 4},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(&fall - faelle);
        // Variables and log start afresh per row. Otherwise a null or 0 would still find the value
        // of the row before, and the error count would grow from row to row.
        global = FormatStateVariables();
        logger.zeilen.clear();
        if (fall.betrieb != nullptr) {
            global.setStringVariable("export.tarvikprint.betriebsmodus", fall.betrieb);
        }
        if (fall.druck != 0) {
            global.setIntVariable(TARVIKPRINT2_CONTEXT_PRINT_MODE, fall.druck);
        }
        if (fall.signiert != nullptr) {
            global.setStringVariable("export.steuerfall.istSigniert", fall.signiert);
        }
        // The two conditions are not opposites: on a server both are false, and in an unknown mode
        // with "ja" both are true. That is why the table holds a verdict for each.
        EXPECT_EQ(gilt("fuerFABestimmt"), fall.fuerFA);
        EXPECT_EQ(gilt("nichtFuerFABestimmt"), fall.nichtFuerFA);
        EXPECT_EQ(logger.texte("error").size(), fall.fehler);
    }
}

// Neither input is enough alone: "ja" without a date fails, and so does a date with "nein".
TEST_F(BedingungenTest, AnAuthenticatedTransmissionNeedsADateAndASignature) {
    global.setStringVariable("export.steuerfall.istSigniert", "ja");
    EXPECT_FALSE(gilt("mitSendAuthVersendet"));
    global.setStringVariable("export.meta.datenuebermittlung.datum", "31.05.2015");
    EXPECT_TRUE(gilt("mitSendAuthVersendet"));
    global.setStringVariable("export.steuerfall.istSigniert", "nein");
    EXPECT_FALSE(gilt("mitSendAuthVersendet"));
}

TEST_F(BedingungenTest, TheFieldChoosesItsLayout) {
    // Answers one digit per condition, in the order of the list below, so "100000" means that the
    // first alone holds.
    const auto antworten = [&](FieldRecord record) {
        const DataItemDataField aktuell(std::move(record));
        // The service is handed the address of a local, so the field has to be set anew in each
        // call before the conditions are asked.
        dienst.setCurrentDataField(&aktuell);
        std::string bits;
        for (const char* name :
             {"hatKennzahl_istSachbereichswechsel", "hatKennzahl_keinSachbereichswechsel", "hatMZI_1",
              "hatMZI_1_istSachbereichswechsel", "hatUSB", "hatUSB_hatMZI_1_istSachbereichswechsel"}) {
            bits += gilt(name) ? '1' : '0';
        }
        return bits;
    };
    EXPECT_EQ(antworten({.sachbereich = "05", .kennzahl = "100"}), "100000");
    // With "05" noted as the last area, the same field moves from the first digit to the second:
    // it no longer begins a new area. Before this line no last area was known, which counted as a
    // change.
    global.setStringVariable(CONTEXT_KEY_LETZTER_SB, "05");
    EXPECT_EQ(antworten({.sachbereich = "05", .kennzahl = "100"}), "010000");
    // A field without an area of its own is no change either.
    EXPECT_EQ(antworten({.kennzahl = "100"}), "010000");
    // Areas are compared as text: "5" differs from the noted "05", so the fourth digit is set here
    // and drops out again when the field says "05".
    EXPECT_EQ(antworten({.sachbereich = "5", .mzi = 1}), "001100");
    EXPECT_EQ(antworten({.sachbereich = "5", .mzi = 1, .untersachbereich = 3}), "001111");
    EXPECT_EQ(antworten({.sachbereich = "05", .mzi = 1, .untersachbereich = 3}), "001010");
    EXPECT_EQ(antworten({.sachbereich = "5", .mzi = 2, .untersachbereich = 3}), "000010");
    EXPECT_THAT(logger.zeilen, ElementsAre());
}

TEST_F(BedingungenTest, WhatIsMissingMakesThemFalseButASubAreaNeedsADataItem) {
    EXPECT_FALSE(gilt("hatMZI_1"));
    EXPECT_THROW(gilt("hatUSB"), IllegalStateException);
    // A plain field carries no data item. Its MZI of 2 would by itself make the combined condition
    // false, yet the call throws, so the data item is demanded regardless.
    const DataField alt(FieldRecord{.mzi = 2});
    dienst.setCurrentDataField(&alt);
    EXPECT_THROW(gilt("hatUSB_hatMZI_1_istSachbereichswechsel"), IllegalStateException);

    BaseObject fremd;
    // Puts an object of a foreign type under the service's name. The condition then logs a fatal
    // line and answers false, where the missing field above made it throw.
    state.registerService(dienst.NAME, fremd);
    EXPECT_FALSE(gilt("hatUSB"));
    // Takes away the variable scope that the next condition reads, which leads to the second fatal
    // line.
    state.popVariables();
    EXPECT_FALSE(gilt("fuerFABestimmt"));
    EXPECT_THAT(logger.texte("fatal"),
                ElementsAre(EndsWith("nicht auffinden - Bedingung wird ignoriert"),
                            EndsWith("Gueltigkeitsbereich 1 nicht zugreifen - Bedingung wird ignoriert!")));
}

TEST_F(BedingungenTest, TracesAndNamesTheLoggingStatementAtTheDebugLevel) {
    logger.debugEnabled = true;
    gilt("hatMZI_1");
    // First and last line show that the trace encloses whatever else the evaluation logs.
    EXPECT_EQ(logger.zeilen.front(), "methodeBeginn: Bedingung_hatMZI_1::evaluate");
    EXPECT_EQ(logger.zeilen.back(), "methodeEnde: Bedingung_hatMZI_1::evaluate");
    // The pattern leaves the source line open, so that moving the logging statement does not break
    // the test.
    EXPECT_THAT(logger.texte("debug"),
                ElementsAre(MatchesRegex("DEBUG Basic_Bedingung.cpp:[0-9]+ keine Daten vorhanden")));
}

}  // namespace
}  // namespace tarvik::print2
