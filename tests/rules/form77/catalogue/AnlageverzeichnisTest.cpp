/*
 * Starts from a declaration whose asset register adds up and spoils it one place at a time, to see
 * that the right rules object at the right places. The tables list the columns with their totals
 * and roles; from them come both the consistent amounts and the objections to expect. Each
 * spoiling run also records the numbers of the rules that fired. At the end these numbers are held
 * against the rule catalogue, so a rule that no change has triggered makes the test fail.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/form77/catalogue/Erklaerung.h"
#include "rules/form77/catalogue/Katalog.h"

namespace tarvik_77_2014::test {
namespace {

using namespace testing;
using tarvik::concat;

/// How a column enters the closing book value.
enum Rolle { KOSTEN, PLUS, MINUS, ENDE };

// One column: feld holds the amount of each row and summe the total over the rows.
struct Spalte {
    int feld;
    int summe;
    Rolle rolle;
};

// The ENDE column must come last, because its amount is worked out from the columns before it and
// the checks find it with back().
struct Tabelle {
    int bezeichnung;
    std::vector<Spalte> spalten;
};

// clang-format off
std::vector<Tabelle> tabellen() { return {
    {6007011, {{6007012, 6007013, KOSTEN}, {6007014, 6007015, PLUS}, {6007016, 6007017, PLUS},
               {6007020, 6007021, MINUS}, {6007022, 6007023, ENDE}}},
    {6007031, {{6007032, 6007033, KOSTEN}, {6007034, 6007035, PLUS}, {6007036, 6007037, PLUS},
               {6007038, 6007039, MINUS}, {6007040, 6007041, MINUS}, {6007042, 6007043, ENDE}}},
    {6007051, {{6007052, 6007053, KOSTEN}, {6007054, 6007055, PLUS}, {6007056, 6007057, PLUS},
               {6007058, 6007059, MINUS}, {6007060, 6007061, MINUS}, {6007062, 6007063, ENDE}}},
    {6007111, {{6007112, 6007113, KOSTEN}, {6007114, 6007115, PLUS}, {6007116, 6007117, PLUS},
               {6007120, 6007121, MINUS}, {6007122, 6007123, ENDE}}},
    {6007131, {{6007132, 6007133, KOSTEN}, {6007134, 6007135, PLUS}, {6007136, 6007137, PLUS},
               {6007138, 6007139, MINUS}, {6007140, 6007141, MINUS}, {6007142, 6007143, ENDE}}},
    {6007244, {{6007245, 6007224, KOSTEN}, {6007246, 6007225, PLUS}, {6007247, 6007226, PLUS},
               {6007248, 6007227, MINUS}, {6007249, 6007228, MINUS}, {6007250, 6007229, ENDE}}},
    {6007311, {{6007312, 6007313, KOSTEN}, {6007314, 6007315, PLUS}, {6007316, 6007317, PLUS},
               {6007318, 6007319, MINUS}, {6007320, 6007321, MINUS}, {6007322, 6007323, MINUS}, {6007324, 6007325, ENDE}}},
    {6007331, {{6007332, 6007333, KOSTEN}, {6007334, 6007335, PLUS}, {6007336, 6007337, PLUS},
               {6007338, 6007339, MINUS}, {6007340, 6007341, MINUS}, {6007342, 6007343, MINUS}, {6007344, 6007345, ENDE}}},
    {6007351, {{6007352, 6007353, KOSTEN}, {6007354, 6007355, PLUS}, {6007356, 6007357, PLUS},
               {6007358, 6007359, MINUS}, {6007360, 6007361, MINUS}, {6007362, 6007363, MINUS}, {6007364, 6007365, ENDE}}},
    {6007381, {{6007384, 6007393, PLUS}, {6007385, 6007394, MINUS}, {6007386, 6007395, ENDE}}},
    {6007411, {{6007412, 6007413, KOSTEN}, {6007414, 6007415, PLUS}, {6007416, 6007417, PLUS},
               {6007420, 6007421, MINUS}, {6007422, 6007423, ENDE}}},
    {6007431, {{6007432, 6007433, KOSTEN}, {6007434, 6007435, PLUS}, {6007436, 6007437, PLUS},
               {6007440, 6007441, MINUS}, {6007442, 6007443, ENDE}}},
    {6007511, {{6007512, 6007513, PLUS}, {6007514, 6007515, PLUS}, {6007516, 6007517, MINUS},
               {6007518, 6007519, ENDE}}},
}; }
// clang-format on

/// Two rows in every table, all pooled items, and the totals across tables.
Erklaerung stimmigesVerzeichnis() {
    // These fields lie outside the tables and must agree among themselves, as in 3,00 for 6017396
    // beside 1,00 and 2,00 for the two after it.
    Erklaerung erklaerung(
        "6007071=4,00 6007371=6,00 6007372=6,00 6017399=6,00 6017392=3,00 6017393=1,00 6017394=2,00 "
        "6017396=3,00 6017397=1,00 6017398=2,00 6017401=3,00 6017402=1,00 6017403=2,00 6017405=1,00 "
        "6017406=1,00");
    for (const Tabelle& tabelle : tabellen()) {
        erklaerung.setze(concat(tabelle.bezeichnung, "=A ", tabelle.bezeichnung, "[2]=B"));
        // Starts anew for each table and holds the closing value of one row; both rows get the
        // same amounts.
        int buchwert = 0;
        for (const auto& [feld, summe, rolle] : tabelle.spalten) {
            // With columns KOSTEN, PLUS, PLUS, MINUS, ENDE a row reads 10, 10, 10, 1, 19: the cost
            // does not enter the closing value, which is 10 + 10 - 1. The totals are twice that,
            // so the last one is 38.
            const int betrag = rolle == ENDE ? buchwert : rolle == MINUS ? 1 : 10;
            buchwert += rolle == PLUS ? betrag : rolle == MINUS ? -betrag : 0;
            // A field without brackets means row 1.
            erklaerung.setze(concat(feld, '=', betrag, ",00 ", feld, "[2]=", betrag, ",00 ", summe, '=',
                                    2 * betrag, ",00"));
        }
    }
    return erklaerung;
}

class Anlageverzeichnis : public Test {
protected:
    /// The places at which the register's rules object to the change.
    Befunde verdirb(const std::string& aenderung) {
        // Works on a copy, so that each change meets the consistent register and not the traces of
        // an earlier one.
        Erklaerung erklaerung = stimmig_;
        const Befunde befunde = erklaerung.setze(aenderung).pruefe();
        Befunde orte;
        for (std::size_t i = 0; i < befunde.size(); ++i) {
            // Entries and findings run in parallel, so one index serves both; the entries are read
            // only after the check has run.
            const ErgebnisFacade::Eintrag& eintrag = erklaerung.eintraege[i];
            EXPECT_EQ(eintrag.kategorie, Fehlerkategorie::WERT_FEHLER) << befunde[i];
            // Rules from elsewhere may fire as well; they are left out of both the places and the
            // recorded numbers.
            if (eintrag.regelName.starts_with("/KAVO/AnlKavoAnlV811/")) {
                gefeuert.insert(std::stoi(eintrag.fehlerId));
                // Cuts off everything up to the first blank, which leaves a place such as
                // "6007071[1]".
                orte.push_back(befunde[i].substr(befunde[i].find(' ') + 1));
            }
        }
        return orte;
    }

    void verdirbTabelle(const Tabelle& tabelle) {
        // A row with amounts but no label brings exactly one objection, at the label.
        EXPECT_THAT(verdirb(concat(tabelle.bezeichnung, "[2]=")),
                    ElementsAre(concat(tabelle.bezeichnung, "[2]")));
        for (const Spalte& spalte : tabelle.spalten) {
            SCOPED_TRACE(spalte.feld);
            Befunde erwartet{concat(spalte.summe, "[1]")};
            // Only contained, since a missing total may bring further objections.
            EXPECT_THAT(verdirb(concat(spalte.summe, '=')), Contains(erwartet.front()));
            // The cost is not part of the closing value, so changing it upsets the total alone.
            if (spalte.rolle != KOSTEN) {
                erwartet.push_back(concat(tabelle.spalten.back().feld, "[2]"));
            }
            // Taking a PLUS amount of the first table from 10 to 0,01 makes the column 10,01
            // against a total of 20,00, and row 2 closes at 9,01 against 19,00. Both places must
            // object and no others.
            EXPECT_THAT(verdirb(concat(spalte.feld, "[2]=0,01")), UnorderedElementsAreArray(erwartet));
        }
    }

    // Grows over all calls of verdirb within the test, as no single change triggers every rule.
    std::set<int> gefeuert;

private:
    Erklaerung stimmig_ = stimmigesVerzeichnis();
};

TEST_F(Anlageverzeichnis, SpoilingAConsistentRegisterMakesEveryRuleFire) {
    // If the starting register drew objections of its own, none of the expected places below would
    // hold.
    ASSERT_THAT(verdirb(""), IsEmpty());
    for (const Tabelle& tabelle : tabellen()) {
        verdirbTabelle(tabelle);
    }
    // The objection need not stand at the changed field: a wrong 6017403 is reported at 6017401.
    const std::pair<std::string, std::string> einzelfelder[] = {
        {"6007071=", "6007071[1]"},     {"6007371=", "6007371[1]"},     {"6007372=", "6007372[1]"},
        {"6017399=", "6017399[1]"},     {"6017394=2,01", "6017394[1]"}, {"6017398=2,01", "6017398[1]"},
        {"6017403=2,01", "6017401[1]"}, {"6017405=1,01", "6017405[1]"},
    };
    for (const auto& [aenderung, ort] : einzelfelder) {
        EXPECT_THAT(verdirb(aenderung), ElementsAre(ort)) << aenderung;
    }
    // Each of these totals has already been emptied alone; here they are missing together. Only
    // the rule numbers matter, so the places are not looked at.
    verdirb("6007039= 6007059= 6007319= 6007339= 6007359= 6007321= 6007341= 6007361=");

    for (const auto* gruppe :
         {&katalog::EINZELAUFSTELLUNG, &katalog::SUMME_ANGEGEBEN, &katalog::SUMMENPRUEFUNG}) {
        // A rule added to one of these groups needs a change above that makes it fire.
        for (const katalog::Regel& regel : gruppe->kavoRegeln) {
            EXPECT_TRUE(gefeuert.contains(regel.nummer)) << regel.nummer;
        }
    }
    // The exact number also notices register rules that fired but belong to none of the three
    // groups.
    EXPECT_THAT(gefeuert, SizeIs(197));
}

}  // namespace
}  // namespace tarvik_77_2014::test
