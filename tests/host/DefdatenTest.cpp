/*
 * Tests how Defdaten checks and prints tax numbers and ID numbers and names offices, and which
 * rows its table refuses. The built-in table serves where its own rows will do; other tests append
 * a row to BERLIN and build a table from that text. Office data comes back through nameVon, which
 * has Defdaten fill an Amt. The checks answer 0 for a valid number.
 */
#include <array>

#include <gmock/gmock.h>

#include "host/Defdaten.h"
#include "host/HostError.h"
#include "host/Pruefdaten.h"
#include "rules/types/verifiers/SteuernummerVerifier.h"
#include "util/text/Concat.h"
#include "util/text/Latin9.h"

namespace tarvik::host {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view BERLIN =
    "heading\r\n11\tBerlin\tBE\t\t2\t3\t4\t11er-Verfahren\t0 0 0 0 0 7 6 5 8 4 3 2\r\n";

// Keeps texts by field number, up to and including LETZTES_FELD, hence the + 1; at() throws beyond
// it. Flags are dropped, and read as false.
struct Amt : iface::IFinanzamtsdaten {
    std::array<std::string, LETZTES_FELD + 1> texte;

    const std::string& getText(int feld) const override { return texte.at(feld); }
    void setText(int feld, std::string_view text) override { texte.at(feld) = text; }
    bool getMerkmal(int /*feld*/) const override { return false; }
    void setMerkmal(int /*feld*/, bool /*wert*/) override {}
};

std::string nameVon(const Defdaten& defdaten, std::string_view finanzamt) {
    Amt amt;
    return defdaten.getFinanzamtsdaten(finanzamt, amt, 0) == 0 ? amt.getName() : "unknown";
}

TEST(Defdaten, PrintsValidNumbersAsTheirStateDoes) {
    const Defdaten defdaten(Finanzamtstabelle::eingebaut());
    // An empty form marks a number that both calls must refuse, leaving the string empty.
    // 9181081508155 splits into 9, 181, 0, 815 and 08155, and prints without the 9 and the 0.
    const std::pair<std::string_view, std::string_view> faelle[] = {
        {"9181081508155", "181/815/08155"},
        {"5133081508159", "133/8150/8159"},
        {"2893081508152", "93/815/08152"},
        {"2722081508154", "22/815/08154"},
        {"3201012312340", "201/123/12340"},
        {"9181081508156", ""},
        {"9981081508155", ""},
        {"", ""},
    };
    for (const auto& [nummer, erwartet] : faelle) {
        std::string druckform;
        EXPECT_EQ(defdaten.pruefeSteuernummer(nummer) == 0, !erwartet.empty()) << nummer;
        EXPECT_EQ(defdaten.ermittleDrucksteuernummer(nummer, druckform) == 0, !erwartet.empty()) << nummer;
        EXPECT_EQ(druckform, erwartet);
    }
}

TEST(Defdaten, KnowsTheFourDigitOfficesOfKnownStates) {
    const Defdaten defdaten(Finanzamtstabelle::eingebaut());
    for (const int amt : {1000, 5399, 9201}) {
        EXPECT_TRUE(defdaten.istFinanzamtGueltig(amt)) << amt;
    }
    for (const int amt : {-1, 0, 91, 918, 5400, 91810}) {
        EXPECT_FALSE(defdaten.istFinanzamtGueltig(amt)) << amt;
    }
    // A leading blank is accepted, a leading zero is not. The name is compared in Latin-9, where ü
    // is one byte.
    EXPECT_EQ(nameVon(defdaten, " 4151"), "4151 (Thüringen)"_latin9);
    EXPECT_EQ(nameVon(defdaten, "04151"), "unknown");
    EXPECT_EQ(defdaten.getLandesempfaenger(52), "NW");
}

TEST(Defdaten, AdmitsATestIdOnlyOnRequest) {
    const Defdaten defdaten(Finanzamtstabelle::eingebaut());
    EXPECT_EQ(defdaten.pruefeIdNr("86095742719", false), 0);
    // The flag does not lift the check digit: this number is wrong in its last digit only.
    EXPECT_NE(defdaten.pruefeIdNr("86095742718", true), 0);
    EXPECT_NE(defdaten.pruefeIdNr("02476291358", false), 0);
    EXPECT_EQ(defdaten.pruefeIdNr("02476291358", true), 0);
}

TEST(Defdaten, GivesAnOfficeItsOwnNameAndFactors) {
    const Defdaten defdaten(
        {concat(BERLIN, "1116\tNeukölln\t\t\t\t\t\t\t0 0 2 9 0 8 7 6 5 4 3 2\n"), "test"});
    EXPECT_EQ(nameVon(defdaten, "1116"), "Neukölln"_latin9);
    // With the office's own factors the sum is 202, which leaves 4 modulo 11, and 11 - 4 = 7.
    // Berlin's factors give 132, which leaves 0, so 1121, which has no row, ends in 0.
    EXPECT_EQ(defdaten.pruefeSteuernummer("1116081508157"), 0);
    EXPECT_NE(defdaten.pruefeSteuernummer("1116081508150"), 0);
    EXPECT_EQ(defdaten.pruefeSteuernummer("1121081508150"), 0);
}

TEST(Pruefdaten, LetsTheVerifierRefuseTheDisplayFormOfAnUnknownState) {
    const Defdaten defdaten(Finanzamtstabelle::eingebaut());
    const Pruefdaten daten(defdaten);
    const vaduravozu_22_0::SteuernummerVerifier verifier;
    for (const std::string_view anzeige : {"181/815/08155@91", "181/815/08155@99", "181/815/08155@-1"}) {
        const auto ergebnis = verifier.convert(anzeige, &daten);
        EXPECT_EQ(ergebnis.meldung.empty(), anzeige.ends_with("@91")) << anzeige;
    }
}

TEST(Finanzamtstabelle, NamesTheLineThatItRefuses) {
    // BERLIN defines state 11 only, so 2324 has no state to belong to. Latin-9 has no Ł.
    for (const std::string_view zeile : {
             "x\tName",
             "2324\tNo such state above",
             "1116\tName\t\t\t\t\t\t\t1 2 3",
             "1116\tName\t\t\t\t\t\t13er-Verfahren",
             "1116\tName\t\t\t\t\t\t2er-Verfahren",
             "1116\tŁódź",
             "22\tHamburg\tHH\t\t5\t3\t4\t11er-Verfahren\t0 0 4 3 0 2 7 6 5 4 3 2",
             "22\tHamburg\tHH\t\t2\t9\t4\t11er-Verfahren\t0 0 4 3 0 2 7 6 5 4 3 2",
         }) {
        EXPECT_THAT([&] { Finanzamtstabelle(concat(BERLIN, zeile), "test"); },
                    ThrowsMessage<HostError>(HasSubstr("test, line 3: ")))
            << zeile;
    }
}

}  // namespace
}  // namespace tarvik::host
