/*
 * Fills POMUDaten with identifiers and reads them back through its iterator, by key and through a
 * list's dump. The position of an entry depends on its identifier alone, so the tests write
 * expected results as plain vectors in sorted order and compare index by index. The cases share no
 * state; each builds its own data, and the order of insertion is varied or disturbed on purpose to
 * show that it has no effect.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pomu2/data/POMUErklDaten.h"
#include "pomu2/data/POMUNutzdatenListe.h"
#include "rules/base/identifiers/IdentifierImpl.h"
#include "support/FakeHost.h"

namespace tarvik::pomu2 {
namespace {

// Each value is the position its identifier must take, so the walk is right exactly if it yields
// 0, 1, 2 and so on.
TEST(POMUDaten, WalksItsValuesInTheOrderOfTheirIdentifiers) {
    // The name decides first, then the Usb, then the indices, then the last text. So {2, 1}
    // without a Usb stands before {1, 1} with Usb 0, and {1, 1} before its extension {1, 1, 0}.
    // The default text falls between "A" and "E". "\xE4" must come last, which holds only if bytes
    // compare as unsigned.
    const std::vector<POMUIdentifier> geordnet = {{"a", {1, 1}, USB_MINUS_ZWEI},
                                                  {"a", {1, 1}, KEIN_USB, "A"},
                                                  {"a", {1, 1}},
                                                  {"a", {1, 1}, KEIN_USB, "E"},
                                                  {"a", {1, 1, 0}},
                                                  {"a", {1, 2}},
                                                  {"a", {2, 1}},
                                                  {"a", {1, 1}, 0},
                                                  {"ab", {1, 1, 1}},
                                                  {"\xE4", {1, 1}}};
    POMUDaten daten("");
    EXPECT_FALSE(daten.createIterator()->hasNext());
    for (std::size_t i = 0; i < geordnet.size(); ++i) {
        // 7 and 10 share no factor, so each index turns up once, in the order 0, 7, 4, 1, 8, 5, 2,
        // 9, 6, 3. A table length divisible by 7 would break this.
        const std::size_t gemischt = i * 7 % geordnet.size();
        EXPECT_TRUE(daten.addWert(geordnet[gemischt], std::to_string(gemischt)));
        // Both directions are checked because a strict order must not call two neighbours smaller
        // than each other. The test for i == 0 keeps the index from going below zero.
        EXPECT_TRUE(i == 0 || (geordnet[i - 1] < geordnet[i] && !(geordnet[i] < geordnet[i - 1]))) << i;
    }

    const auto wert = daten.createIterator();
    for (std::size_t i = 0; i < geordnet.size(); ++i, wert->next()) {
        ASSERT_TRUE(wert->hasNext());
        // Read before the identifier is made: a key that holds all indices must give the same ones.
        const vaduravozu_22_0::IdentifierSicht sicht = wert->getIdentifierSicht();
        EXPECT_EQ(sicht.usb, geordnet[i].getUsb()) << i;
        EXPECT_THAT(sicht.indices, testing::ElementsAreArray(geordnet[i].getIndices())) << i;
        // Comparing addresses shows that the view refers to the identifier's own name and holds no
        // copy.
        EXPECT_EQ(&sicht.name, &wert->getIdentifier().getName()) << i;
        EXPECT_TRUE(geordnet[i] == wert->getIdentifier()) << i;
        EXPECT_EQ(wert->getWert(), std::to_string(i));
        std::string puffer;
        EXPECT_EQ(wert->getWertSicht(puffer), std::to_string(i));
        EXPECT_EQ(daten.getWert(geordnet[i]), std::to_string(i));
    }
    EXPECT_FALSE(wert->hasNext());
}

// Callers keep identifiers of the iterator as their own, the way a set of first-page fields does.
TEST(POMUDaten, LendsItsOwnIdentifiersForAsLongAsItLives) {
    // Listed in sorted order, since the loops below compare them with the iterator's sequence by
    // index.
    const std::vector<POMUIdentifier> felder = {{"a", {1, 1}}, {"a", {1, 2, 3}, 4, "X"}, {"b", {2, 1}}};
    POMUDaten daten("");
    for (const POMUIdentifier& feld : felder) {
        daten.setWert(feld, "x");
    }
    std::vector<const IIdentifier*> gesehen;
    {
        // The iterator ends with this block, so the pointers used after it must belong to the
        // data.
        const auto wert = daten.createIterator();
        for (; wert->hasNext(); wert->next()) {
            gesehen.push_back(&wert->getIdentifier());
        }
        ASSERT_EQ(gesehen.size(), felder.size());
        for (std::size_t i = 0; i < felder.size(); ++i) {
            ASSERT_TRUE(felder[i] == *gesehen[i]) << i;
        }
    }
    daten.setWert(felder[0], "y");
    // "0" sorts before the other names, so this insertion puts an entry in front of those already
    // lent out; their addresses must not change.
    daten.setWert(POMUIdentifier("0"), "davor");

    const auto wert = daten.createIterator();
    // Steps over the new "0" entry to reach the one that was first before.
    wert->next();
    EXPECT_EQ(&wert->getIdentifier(), gesehen[0]);
    for (std::size_t i = 0; i < felder.size(); ++i) {
        EXPECT_TRUE(felder[i] == *gesehen[i]) << i;
    }
}

TEST(POMUDaten, AddKeepsAValueAndSetReplacesIt) {
    const POMUIdentifier feld("/A/1");
    POMUDaten daten("p");
    POMUDaten gleich("p");
    gleich.setWert(feld, "y");

    EXPECT_FALSE(daten.hasWert(feld));
    // An empty value still counts as present, which is why the next add is refused and hasWert
    // answers true.
    EXPECT_TRUE(daten.addWert(feld, ""));
    EXPECT_FALSE(daten.addWert(feld, "x"));
    EXPECT_TRUE(daten.hasWert(feld));
    EXPECT_EQ(daten.getWert(feld), "");
    EXPECT_FALSE(daten == gleich);

    daten.setWert(feld, "y");
    // One index is too few. The throw must come before anything is stored, or the comparison after
    // it would fail.
    EXPECT_THROW(daten.setWert(vaduravozu_22_0::IdentifierImpl("b", {1}, 0), "z"), std::invalid_argument);
    EXPECT_TRUE(daten == gleich);
    EXPECT_EQ(daten.getFeldBezeichner(feld), "p/A[1]/1[1]");
    // "A" is a form here because a field lies beneath it; "1" is the last part of the path and so
    // the field itself.
    EXPECT_TRUE(hatFelderImVordruck(daten, "A"));
    EXPECT_FALSE(hatFelderImVordruck(daten, "1"));
}

TEST(POMUNutzdatenListe, DumpsIdentifiersButNoValues) {
    const auto erklaerung = std::make_shared<POMUErklDaten>();
    // The value must not show up in the log: the expected lines below are complete and contain
    // only the identifier.
    erklaerung->setWert(POMUIdentifier("/A/1", {1, 2}), "geheim");
    POMUNutzdatenListe liste;
    liste.add(erklaerung);
    liste.add(std::make_shared<POMUDaten>(""));
    // Blocks are fetched by an index from 0, so 2 is the first one past the end, while the dump
    // numbers them from 1.
    EXPECT_THROW(liste.getNutzdatenblock(2), std::out_of_range);

    test::FakeLogger logger;
    liste.dump(nullptr);
    liste.dump(&logger);
    EXPECT_THAT(logger.texte("info"),
                testing::ElementsAre(
                    "POMUNutzdatenListe | Nutzdatenliste mit 2 Nutzdatensaetzen:",
                    "POMUNutzdatenListe |  - 1. Nutzdatensatz:",
                    "POMUErklDaten | Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten",
                    "POMUDaten | Nutzdaten mit 1 Feldern:",
                    "POMUDaten | /A/1 (1, 2), Usb: -2, Index Lieferung: DEFAULT",
                    "POMUNutzdatenListe |  - 2. Nutzdatensatz:", "POMUDaten | Nutzdaten mit 0 Feldern:"));
}

}  // namespace
}  // namespace tarvik::pomu2
