/*
 * Requests two transfers from the rule set by key and compares the answer, the map of rejected
 * values and the error texts. Parameters go in as a list in which position and type count, and the
 * rejected values come back through the address of a map in that list. The fixture holds the usual
 * parameters, so a test changes just those under examination. GoogleTest builds the fixture anew
 * for each test, so abgewiesen starts empty.
 */
#include "rules/base/data/DatenImpl.h"
#include "rules/runtime/meta/MetaTest.h"
#include "rules/runtime/transfer/Zuordnungstext.h"
#include "rules/types/transformations/IdentifierListen.h"

namespace vaduravozu_22_0 {

class IDefdatenSteuernummer;

namespace {

using testing::ElementsAre;

class DatenuebernahmeTest : public MetaTest {
protected:
    DatenImpl werte;
    // Kept as IDaten*, since boost::any matches the exact static type and would not yield an
    // IDaten* from a stored DatenImpl*.
    IDaten* daten = &werte;
    // A typed null: a plain nullptr or 0 would carry another type into the parameter list.
    const IDefdatenSteuernummer* ohneDefdaten = nullptr;
    PIIdentifierWerteMap abgewiesen;
};

TEST_F(DatenuebernahmeTest, AssignsWhatFitsToItselfAndHandsBackTheRest) {
    boost::any antwort;
    {
        // The answers must outlive the data.
        DatenImpl vorjahr;
        vorjahr.setWert(IdentifierImpl("anlageNr", 2, 1, 3), "7");
        vorjahr.setWert(IdentifierImpl("anlageNr", 1, 1, 0), "1");
        vorjahr.setWert(IdentifierImpl("anlageNr", 1, 1, 4), "2");
        vorjahr.setWert(IdentifierImpl("anzahl", 1, 1, 1), "3");
        vorjahr.setWert(IdentifierImpl("anzahl", {1}, KEIN_USB), "4");
        vorjahr.setWert(IdentifierImpl("entfallen", 1, 1, KEIN_USB), "5");
        vorjahr.setWert(IdentifierImpl("posten", 1, 5, KEIN_USB), "8,00");
        vorjahr.setWert(IdentifierImpl("posten", 1, 6, KEIN_USB), "6,00");
        // Fills the second position. The test does not read it, yet an empty boost::any there is
        // refused.
        PIIdentifierWerteMap unbenutzt;
        antwort = meta.getWertParams(KEY_EinfuelldatenAusVorjahr,
                                     {static_cast<IDaten*>(&vorjahr), &unbenutzt, ohneDefdaten, &abgewiesen});
    }
    EXPECT_EQ(zuordnungenAlsText(antwort), (Zuordnungstexte{{"1: anlageNr[2,1] > anlageNr[2,1] = 7;"},
                                                            {"1: posten[1,5] > posten[1,5] = 8,00;"}}));
    std::vector<std::string> rest;
    // The order is that of the map, not of the setWert calls: anzahl=3 is set before anzahl=4 but
    // comes after it. The keys are read when vorjahr is gone, so they must not depend on it.
    for (const auto& [feld, wert] : abgewiesen) {
        rest.push_back(feld->getName() + '=' + wert);
    }
    EXPECT_THAT(
        rest, ElementsAre("anlageNr=1", "anlageNr=2", "anzahl=4", "anzahl=3", "entfallen=5", "posten=6,00"));
}

TEST_F(DatenuebernahmeTest, AnInvalidValueEndsItWithoutATrace) {
    werte.setWert(IdentifierImpl("alt", 1, 1, KEIN_USB), "1");
    const MetaParameter parameter{daten, ohneDefdaten, &abgewiesen};
    EXPECT_EQ(fehler(meta, KEY_DatenuebernahmeInnerhalbVonVZ, parameter), "");
    EXPECT_EQ(abgewiesen.size(), 1U);

    // "alt" is rejected before the invalid value is met, yet the failed request keeps it too.
    abgewiesen.clear();
    werte.setWert(IdentifierImpl("betrag", 1, 1, KEIN_USB), "viel");
    EXPECT_NE(fehler(meta, KEY_DatenuebernahmeInnerhalbVonVZ, parameter), "");
    // The map was cleared before this request, so an entry could come from the failed one alone.
    EXPECT_TRUE(abgewiesen.empty());
}

TEST_F(DatenuebernahmeTest, RefusesMissingNullAndMistypedParameters) {
    IDaten* keineDaten = nullptr;
    PIIdentifierWerteMap* keineMap = nullptr;
    for (const MetaParameter& parameter : {MetaParameter{daten, boost::any(), ohneDefdaten, &abgewiesen},
                                           MetaParameter{keineDaten, &abgewiesen, ohneDefdaten, &abgewiesen},
                                           MetaParameter{daten, &abgewiesen, ohneDefdaten, keineMap}}) {
        EXPECT_EQ(fehler(meta, KEY_EinfuelldatenAusVorjahr, parameter),
                  "Die zum Schlüssel übergebenen Parameter dürfen nicht null sein."_latin9);
    }
    EXPECT_EQ(fehler(meta, KEY_DatenuebernahmeInnerhalbVonVZ, {daten}),
              "Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss 3 sein."_latin9);
    // The 0 arrives as an int and not as a null pointer, so here the type is at fault.
    EXPECT_EQ(fehler(meta, KEY_DatenuebernahmeInnerhalbVonVZ, {daten, 0, &abgewiesen}),
              "Der zweite zusätzlich zum Schlüssel übergebene Parameter muss vom Typ "
              "IDefdatenSteuernummer sein."_latin9);
}

}  // namespace
}  // namespace vaduravozu_22_0
