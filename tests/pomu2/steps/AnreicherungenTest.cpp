/*
 * Tests the steps that add derived values to a declaration or request before it is processed
 * further. Each case takes a fresh Steuerfall, sets the inputs, runs one step and reads the result
 * from the same objects, since the steps write in place. Bad input mostly leaves a target out or
 * gives a fallback while the step still reports OK; a request without any block is an error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pomu2/steps/Anreicherungen.h"
#include "support/Steuerfall.h"

namespace tarvik::pomu2 {
namespace {

using test::Steuerfall;
using testing::ElementsAre;

TEST(AnreichernDrucksteuernummer, WarnsAndLeavesTheTargetWhereTheHostFails) {
    Steuerfall fall;
    AnreichernDrucksteuernummer schritt(&fall.logger, fall.feld("6000026"), fall.feld("6000027"));
    schritt.process(fall.erklaerung, fall.umgebung);
    // With no source value the step has nothing to do, so silence is right; only a failed
    // conversion is worth a warning.
    EXPECT_TRUE(fall.logger.zeilen.empty());

    fall.erklaerung.setWert(fall.feld("6000026"), "kurz");
    EXPECT_EQ(schritt.process(fall.erklaerung, fall.umgebung), ergebniscode::OK);
    EXPECT_FALSE(fall.erklaerung.hasWert(fall.feld("6000027")));
    EXPECT_THAT(fall.logger.zeilen,
                ElementsAre("warn: Erzeugung der landesspezifischen Drucksteuernummer fehlgeschlagen."));
}

// The fields 0100073 to 0100075 take 999, 999 and up to 1000 characters. Distinct letters reveal a
// part that lands in the wrong field.
TEST(AnreichernESt1A, SpreadsTheKeyOverThreeFields) {
    const std::string teile[] = {std::string(999, 'a'), std::string(999, 'b'), std::string(1000, 'c')};
    // The lengths sit on both sides of each boundary: 999 fills the first field exactly, and 1000
    // puts a single character into the second.
    for (const std::size_t laenge : {0, 999, 1000, 1998, 1999, 2998}) {
        Steuerfall fall;
        fall.erklaerung.setSchluesselRueckuebermittlung((teile[0] + teile[1] + teile[2]).substr(0, laenge));
        AnreichernESt1A(nullptr, fall.meta).process(fall.erklaerung, fall.umgebung);
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string nummer = concat("010007", 3 + i);
            // The comparison comes first because the subtraction is unsigned and would wrap. For
            // 1000 and i = 1 it leaves 1, so "b"; for i = 2, 1000 is not above 1998, so nothing is
            // expected.
            const std::string erwartet = laenge > i * 999 ? teile[i].substr(0, laenge - i * 999) : "";
            EXPECT_EQ(fall.wert(nummer), erwartet) << laenge;
            // A part without characters must be absent, not stored as an empty value.
            EXPECT_EQ(fall.erklaerung.hasWert(fall.feld(nummer)), !erwartet.empty()) << laenge;
        }
    }
}

TEST(AnreichernESt1A, CodesTheTrimmedBescheidAndCopiesTheRestAsItIs) {
    // Blanks and line ends around version and answer are ignored, but case counts, so "Ja" gives
    // no code. Neither does any answer under version 1.
    const struct {
        std::string version, bescheid, kennzeichen;
    } cases[] = {{" 2", " ja", "1"}, {"2", "nein\n", "2"}, {"2", "Ja", ""}, {"1", "ja", ""}};
    for (const auto& c : cases) {
        Steuerfall fall;
        fall.erklaerung.setVersion(c.version);
        fall.erklaerung.setBescheid(c.bescheid);
        fall.erklaerung.setArtRueckuebermittlung(" INTERNET");
        fall.erklaerung.setAdresseRueckuebermittlung("a@b");
        AnreichernESt1A(nullptr, fall.meta).process(fall.erklaerung, fall.umgebung);
        EXPECT_EQ(fall.wert("0100076"), c.kennzeichen) << c.bescheid;
        EXPECT_EQ(fall.wert("0100071"), " INTERNET");
        EXPECT_EQ(fall.wert("0100072"), "a@b");
    }
}

TEST(AnreichernEmpfaenger, AddressesTheStateOfTheOffice) {
    const struct {
        std::string art, empfaenger, ziel;
    } cases[] = {{" F", " 9181", "Land 91"}, {"F", "9x81", "Land 0"}, {"X", " BY ", "BY"}};
    for (const auto& c : cases) {
        Steuerfall fall;
        fall.erklaerung.setEmpfaengerId(c.art);
        fall.erklaerung.setEmpfaenger(c.empfaenger);
        EXPECT_EQ(AnreichernEmpfaenger(nullptr).process(fall.anfrage, fall.umgebung), ergebniscode::OK);
        EXPECT_EQ(fall.anfrage.parameter.empfaenger, c.ziel);
        EXPECT_EQ(fall.anfrage.parameter.empfaengerId, "L");
    }

    Steuerfall leer;
    leer.anfrage.nutzdaten = std::make_unique<POMUNutzdatenListe>();
    EXPECT_EQ(AnreichernEmpfaenger(nullptr).process(leer.anfrage, leer.umgebung),
              ergebniscode::INTERNER_FEHLER);
    // The failed step must not leave the request half changed.
    EXPECT_EQ(leer.anfrage.parameter.empfaengerId, "");
}

}  // namespace
}  // namespace tarvik::pomu2
