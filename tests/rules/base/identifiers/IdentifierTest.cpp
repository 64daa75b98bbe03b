/*
 * Covers identifiers made of a name, indices and a USB, and the two lookups built on them.
 * IndexEbenen answers which index prefixes occur among its fields, with the USB as first element.
 * The relevance check matches a field against patterns that may hold wildcards.
 */
#include <gmock/gmock.h>

#include "rules/base/identifiers/IdentifierImpl.h"
#include "rules/base/identifiers/IndexEbenen.h"
#include "rules/base/identifiers/Indizes.h"
#include "rules/base/identifiers/Relevanz.h"

namespace vaduravozu_22_0 {
namespace {

using Indizes = std::vector<int>;

TEST(IdentifierImpl, SortsByNameThenUsbThenIndices) {
    EXPECT_LT(IdentifierImpl("A", {9}, 9), IdentifierImpl("X", {1}, 1));
    // KEIN_USB sorts before USB 1, and this is decided before the longer index list is looked at.
    EXPECT_LT(IdentifierImpl("X", {1, 2}, KEIN_USB), IdentifierImpl("X", {1}, 1));
    EXPECT_LT(IdentifierImpl("X", {1, 2}, 1), IdentifierImpl("X", {1, 2, 0}, 1));
}

TEST(IdentifierImpl, CombinationsStartWithTheUsb) {
    const auto feld = IdentifierImpl::ausKombination("X", Indizes{3, 1, 2});
    // The first element of the combination becomes the USB: 3, 1, 2 is indices 1 and 2 with USB 3.
    EXPECT_EQ(feld, IdentifierImpl("X", 1, 2, 3));
    Indizes gelesen;
    getAlleIndizes(feld, gelesen);
    getIndizesOhneLetzten(feld, gelesen);
    // Both calls append and clear nothing: 3, 1, 2 from the first, then 3, 1 from the second.
    EXPECT_EQ(gelesen, (Indizes{3, 1, 2, 3, 1}));
}

TEST(IdentifierImpl, MissingIndicesThrow) {
    const auto feld = IdentifierImpl::nurName("X");
    Indizes gelesen;
    EXPECT_THROW(getErsterIndex(feld), std::out_of_range);
    EXPECT_THROW(getLetzterIndex(feld), std::out_of_range);
    EXPECT_THROW(getIndizesOhneLetzten(feld, gelesen), std::out_of_range);
    // A combination needs at least its USB element.
    EXPECT_THROW(IdentifierImpl::ausKombination("X", {}), std::out_of_range);
}

TEST(IndexEbenen, HoldsEveryPrefixAndNoMixtureOfTwoFields) {
    IndexEbenen ebenen;
    ebenen.add(IdentifierImpl("X", 1, 2, 3));
    ebenen.add(IdentifierImpl("Y", 2, 1, KEIN_USB));
    for (const Indizes& prefix : {Indizes{3}, {3, 1}, {3, 1, 2}, {KEIN_USB, 2, 1}}) {
        EXPECT_TRUE(ebenen.enthaelt(prefix));
    }
    // Here 1 is an index without its USB, and 3, 2 joins the USB of X to an index of Y. The empty
    // prefix is not held either.
    for (const Indizes& prefix : {Indizes{}, {1}, {3, 2}, {3, 1, 1}, {3, 1, 2, 1}}) {
        EXPECT_FALSE(ebenen.enthaelt(prefix));
    }
}

TEST(Relevanz, WildcardsMatchAmongFewAndAmongManyPatterns) {
    // The answers must not depend on how many patterns a name has.
    for (const int weitere : {0, 100}) {
        SCOPED_TRACE(weitere);
        RelevanteFelderJeName relevante{
            {"F", {IdentifierImpl("F", 1, BELIEBIG, BELIEBIG), IdentifierImpl("F", 2, 3, 2)}}};
        for (int zeile = 1; zeile <= weitere; ++zeile) {
            relevante["F"].emplace("F", 9, zeile, 1);
        }
        EXPECT_TRUE(istRelevantesFeld(IdentifierImpl("F", 1, 7, KEIN_USB), &relevante));
        EXPECT_TRUE(istRelevantesFeld(IdentifierImpl("F", 2, 3, 2), &relevante));
        // BELIEBIG is a wildcard only in a pattern, not in the field asked about, and a pattern
        // with two indices does not match a field with three.
        for (const IdentifierImpl& feld : {IdentifierImpl("F", 2, 3, 1),
                                           {"F", 2, 4, 2},
                                           {"F", 2, BELIEBIG, 2},
                                           {"F", {1, 7, 1}, 2},
                                           {"G", 1, 7, 2}}) {
            EXPECT_FALSE(istRelevantesFeld(feld, &relevante));
            // Without a list of patterns each of these fields counts as relevant.
            EXPECT_TRUE(istRelevantesFeld(feld, nullptr));
        }
    }
}

}  // namespace
}  // namespace vaduravozu_22_0
