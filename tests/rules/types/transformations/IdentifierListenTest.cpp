/*
 * Checks the parser for field names with bracketed indices, separated by semicolons, and the
 * function that replaces one index in every field of such a list.
 */
#include <gmock/gmock.h>

#include "rules/types/transformations/IdentifierListen.h"

namespace vaduravozu_22_0 {
namespace {

TEST(IdentifierListenTest, ReadsFieldsWithTheirIndicesAndNothingElse) {
    EXPECT_EQ(parseIdentifierWerte("a[-1,2];/V/b[3]"),
              (IdentifierListe{{"a", {-1, 2}, KEIN_USB}, {"/V/b", {3}, KEIN_USB}}));
    // Refused are missing brackets, names or numbers, trailing text, empty entries and an index
    // too large for 32 bits.
    for (const char* text : {"a", "a[", "a[12", "[1]", "a[x]", "a[1]b", "a[1];;b[1]", "a[99999999999]"}) {
        EXPECT_THROW(parseIdentifierWerte(text), std::runtime_error) << text;
    }
}

TEST(IdentifierListenTest, SetsAnIndexOnlyAtAPositionThatEveryFieldHas) {
    const IdentifierListe felder = parseIdentifierWerte("a[1,2];b[3]");
    EXPECT_EQ(setzeIndexInIdentifiern(felder, 7, 0), parseIdentifierWerte("a[7,2];b[7]"));
    // Positions count from 0. Field a has a position 1 but b does not, so the whole call fails.
    EXPECT_THROW(setzeIndexInIdentifiern(felder, 7, 1), std::runtime_error);
    EXPECT_THROW(setzeIndexInIdentifiern(felder, 7, -1), std::runtime_error);
}

}  // namespace
}  // namespace vaduravozu_22_0
