#include <algorithm>

#include <gtest/gtest.h>

#include "pomu2/data/FeldWerte.h"
#include "pomu2/data/POMUIdentifier.h"
#include "rules/form77/Meta_tarvik_77_2014.h"

namespace tarvik::pomu2 {
namespace {

std::vector<std::string> namen(const FeldWerte& werte) {
    std::vector<std::string> namen;
    for (const FeldWerte::Spalte* spalte : werte.getSpalten()) {
        namen.push_back(spalte->name());
    }
    return namen;
}

// Rows that come in order go to the column's run, any other beside it; both must be found, refused a second
// time and walked as one.
TEST(FeldWerte, KeepsValuesThatComeOutOfOrderInTheirPlaces) {
    const std::vector<int> zeilen = {3, 5, 9, 1, 4, 12, 2, 10, 6, 11, 8, 7};
    FeldWerte werte;
    FeldWerte::Spalte& spalte = werte.spalte("a");
    std::vector<const GeliehenerIdentifier*> geliehen;
    for (const int zeile : zeilen) {
        ASSERT_TRUE(werte.add(spalte, {KEIN_USB, 1, zeile}, std::to_string(zeile))) << zeile;
        geliehen.push_back(&werte.identifier(spalte, *spalte.find({KEIN_USB, 1, zeile})));
    }
    for (const int zeile : zeilen) {
        EXPECT_FALSE(werte.add(spalte, {KEIN_USB, 1, zeile}, "doppelt")) << zeile;
        EXPECT_EQ(werte.find(POMUIdentifier("a", {1, zeile})), std::to_string(zeile));
    }
    EXPECT_EQ(werte.find(POMUIdentifier("a", {1, 13})), std::nullopt);
    werte.set(POMUIdentifier("a", {1, 4}), "vier");
    werte.set(POMUIdentifier("a", {1, 5}), "fuenf");

    ASSERT_EQ(spalte.size(), zeilen.size());
    int erwartet = 1;
    for (const FeldWert& wert : spalte) {
        EXPECT_EQ(wert.position.getZweiterIndex(), erwartet);
        EXPECT_EQ(wert.text(), erwartet == 4 ? "vier" : erwartet == 5 ? "fuenf" : std::to_string(erwartet));
        ++erwartet;
    }
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // The entries have moved meanwhile; what was lent for them has not.
        const FeldWert& wert = *spalte.find({KEIN_USB, 1, zeilen[i]});
        EXPECT_EQ(&werte.identifier(spalte, wert), geliehen[i]);
        EXPECT_EQ(geliehen[i]->getIndices(), (std::vector<int>{1, zeilen[i]}));
        EXPECT_EQ(spalte.ab({KEIN_USB, 1, zeilen[i]})->position.getZweiterIndex(), zeilen[i]);
        EXPECT_EQ(std::distance(spalte.ab({KEIN_USB, 1, zeilen[i]}), spalte.end()),
                  static_cast<std::ptrdiff_t>(zeilen.size()) - zeilen[i] + 1);
    }
}

// The directory ranks the columns of its entries, and a column that only has a name must still find its
// place among them, or be found as the column of a path that it names.
TEST(FeldWerte, OrdersTheColumnsOfADirectoryAndOthersByName) {
    const FeldVerzeichnis verzeichnis(tarvik_77_2014::Meta_tarvik_77_2014::getInstance());
    std::vector<const FeldVerzeichnis::Eintrag*> eintraege;
    for (const std::string_view name : {"6000016", "6000401", "6007518", "0100070"}) {
        eintraege.push_back(verzeichnis.finde(name));
        ASSERT_NE(eintraege.back(), nullptr) << name;
    }
    FeldWerte werte;
    FeldWerte::Spalte& nurName = werte.spalte(*eintraege[1]->pfad);
    for (const FeldVerzeichnis::Eintrag* eintrag : eintraege) {
        werte.add(werte.spalte(verzeichnis, *eintrag), {KEIN_USB, 1, 1}, "x");
        werte.add(werte.spalte(*eintrag->pfad + "0"), {KEIN_USB, 1, 1}, "x");
    }
    werte.add(werte.spalte(""), {KEIN_USB, 1, 1}, "x");
    werte.add(werte.spalte("~"), {KEIN_USB, 1, 1}, "x");

    EXPECT_EQ(&werte.spalte(verzeichnis, *eintraege[1]), &nurName);
    std::vector<std::string> erwartet = {"", "~"};
    for (const FeldVerzeichnis::Eintrag* eintrag : eintraege) {
        EXPECT_EQ(&werte.spalte(verzeichnis, *eintrag), &werte.spalte(*eintrag->pfad));
        erwartet.push_back(*eintrag->pfad);
        erwartet.push_back(*eintrag->pfad + "0");
    }
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(namen(werte), erwartet);
    EXPECT_EQ(werte.size(), erwartet.size());
}

}  // namespace
}  // namespace tarvik::pomu2
