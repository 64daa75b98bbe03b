/*
 * Checks which identifiers can be built and how their names, indices and Usb turn into the texts
 * shown for a field. The construction tests establish that at least two indices exist, and the
 * naming functions build on that by using the first and the last one. The final test goes the
 * other way, from a bare number to its path in the metadata.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pomu2/data/FeldNamen.h"
#include "pomu2/data/POMUIdentifier.h"
#include "rules/base/identifiers/IdentifierImpl.h"
#include "rules/form77/Meta_tarvik_77_2014.h"

namespace tarvik::pomu2 {
namespace {

TEST(POMUIdentifier, NeedsTwoIndices) {
    const vaduravozu_22_0::IdentifierImpl einIndex("b", {1}, 0);
    EXPECT_THROW(POMUIdentifier{einIndex}, std::invalid_argument);
    // The cast gives the null a type, so the pointer constructor is chosen; it yields the default
    // identifier instead of throwing.
    EXPECT_EQ(POMUIdentifier(static_cast<const IIdentifier*>(nullptr)), POMUIdentifier());

    // A failed assignment takes nothing, not even the name, so no identifier ever has too few indices.
    POMUIdentifier feld("a", {1, 2, 3}, 4, "A");
    EXPECT_THROW(feld = einIndex, std::invalid_argument);
    EXPECT_EQ(feld, POMUIdentifier("a", {1, 2, 3}, 4, "A"));
    EXPECT_EQ(ermittleFeldBezeichner(feld), "a/1.3@4");
}

TEST(FeldNamen, NameAFieldInEachOfTheirWays) {
    struct Fall {
        POMUIdentifier feld;
        std::string bezeichner, elementPfad, ersterTeil;
    };
    // The short name shows only the first and last index, so {1, 5, 2} becomes 1.2. In the path
    // the last part takes the last index, and a level without one gets a star: {1, 2} on /A/B/7
    // leaves B[*]. A name without a slash has no path.
    const Fall faelle[] = {
        {{"/A/B/7", {1, 2}}, "7/1.2", "/A[1]/B[*]/7[2]", "A"},
        {{"/A/B/7", {1, 5, 2}, 4}, "7/1.2@4", "/A[1]/B[5]/7[2]", "A"},
        {{"/A", {2, 3}, USB_MINUS_ZWEI}, "A/2.3@-2", "/A[3]", ""},
        {{"7", {1, 1}}, "7/1.1", "", ""},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(ermittleFeldBezeichner(fall.feld), fall.bezeichner);
        EXPECT_EQ(ermittleElementPfad(fall.feld), fall.elementPfad);
        EXPECT_EQ(ermittleErstenPfadteil(fall.feld), fall.ersterTeil);
    }
}

TEST(FeldNamen, FindThePathOfANumber) {
    const auto& meta = tarvik_77_2014::Meta_tarvik_77_2014::getInstance();
    EXPECT_EQ(ermittlePfadName("0100070", meta), "/ESt1A/Allgemeine_Angaben/0100070");
    // The whole text is compared because the message joins its own sentence to the one from the
    // failed lookup.
    EXPECT_THAT([&] { ermittlePfadName("9", meta); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StrEq("Es liegen keine entsprechenden Meta-Informationen zum Feld \"9\" vor: "
                                   "Meta-Informationen zum Feld \"9\" koennen nicht geladen werden")));
}

}  // namespace
}  // namespace tarvik::pomu2
