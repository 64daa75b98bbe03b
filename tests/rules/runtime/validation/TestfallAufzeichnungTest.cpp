#include <gmock/gmock.h>

#include "rules/runtime/validation/Befehlslauf.h"
#include "rules/runtime/validation/TestfallAufzeichnung.h"

namespace vaduravozu_22_0 {
namespace {

TEST(TestfallAufzeichnung, NamesFieldsByPath) {
    EXPECT_EQ(identifierPfad(IdentifierImpl("/A/B/C/F", 3, 7, KEIN_USB)), "/[]/A[3]/B[]/C[]/F[7]");
    EXPECT_EQ(identifierPfad(IdentifierImpl("/A/B/F", {2, 1, 5}, 4)), "/[4]/A[2]/B[1]/F[5]");
    EXPECT_EQ(identifierPfad(IdentifierImpl("F", 1, 2, KEIN_USB)), "/[]/[1]/[2]");
}

TEST(TestfallAufzeichnung, WritesTheCallWithEveryAttributeEscaped) {
    Befehlslauf lauf;
    lauf.logger.debugEnabled = true;
    lauf.modus.aktuellesDatumFuerTest =
        static_cast<Tageszahl>(boost::gregorian::date(2015, 5, 3).day_number());
    const IdentifierImpl feld("/A/<F", 1, 2, KEIN_USB);
    lauf.setze(feld, "secret");
    const IdentifierZeiger relevant{&feld};
    const BedingungenNachName bedingungen{{"a\"b", nullptr}};
    {
        TestfallAufzeichnung testfall(lauf.daten, lauf.ergebnis, &relevant, bedingungen, lauf.modus,
                                      lauf.logger, lauf.regelwerk.validierung);
        const std::string text = "& $" + testfall.getDaten().getFeldBezeichner(feld) + "$";
        testfall.getErgebnis().addFehler("R", "7", feld, feld, text, Fehlerkategorie::WERT_FEHLER);
    }
    EXPECT_THAT(lauf.befunde(), testing::ElementsAre("7"));
    EXPECT_THAT(
        lauf.logger.lines,
        testing::ElementsAre(
            R"(debug: Validierungsergebnis (test_99_2014 1.0): )"
            R"(<Testfall aktiv="ja" nr="0" beschreibung="" methodName="check">)"
            R"(<Feld name="/[]/A[1]/&lt;F[2]"/><ApplBed appl="a&quot;b"/>)"
            R"(<Modus pruefungsart="gesamtPruefung" regelart="ALLE" aktuellesDatumFuerTest="03.05.2015"/>)"
            R"(<Daten><Feld name="/[]/A[1]/&lt;F[2]"/></Daten><Ergebnis>)"
            R"(<Fehler name="/[]/A[1]/&lt;F[2]" meldungsart="Fehler" id="7" regel="R" )"
            R"(kategory="WERT_FEHLER" fehlerText="&amp; $/[]/A[1]/&lt;F[2]$"/></Ergebnis></Testfall>)"));
}

TEST(TestfallAufzeichnung, OutlivesALoggerThatThrows) {
    struct DefekterLogger final : RecordingLogger {
        void debug(std::string_view text) override {
            RecordingLogger::debug(text);
            throw std::runtime_error("disk full");
        }
    } logger;
    logger.debugEnabled = true;
    Befehlslauf lauf;
    const BedingungenNachName bedingungen;
    {
        const TestfallAufzeichnung testfall(lauf.daten, lauf.ergebnis, nullptr, bedingungen, lauf.modus,
                                            logger, lauf.regelwerk.validierung);
    }
    EXPECT_THAT(logger.lines.at(1), testing::EndsWith("fliegt folgende Exception: "));
}

}  // namespace
}  // namespace vaduravozu_22_0
