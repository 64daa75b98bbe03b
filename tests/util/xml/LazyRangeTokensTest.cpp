#include <gtest/gtest.h>
#include <xercesc/util/regx/RegularExpression.hpp>

#include "util/xml/Xerces.h"

namespace tarvik::util::xml {
namespace {

// Xerces is set up without the character classes of its regular expressions: each category must still be
// built when an expression first names one of its classes, plain or complemented.
TEST(LazyRangeTokens, EveryCategoryOfClassesIsBuiltWhenFirstNamed) {
    initializeXerces();
    const struct {
        const char16_t* pattern;
        const char16_t* matching;
        const char16_t* other;
    } cases[] = {
        {u"\\p{Lu}\\d+", u"Ä42", u"ä42"},           // Unicode categories
        {u"\\P{Lu}+", u"äb", u"äB"},                // their complement
        {u"\\p{IsBasicLatin}+", u"abc", u"abä"},    // blocks
        {u"\\w+\\s\\S", u"abc x", u"abc  "},        // the XML classes
        {u"\\i\\c*", u"_a-1", u"1a"},               // names
        {u"[\\p{IsGreek}-[\\p{Ll}]]", u"Ω", u"ω"},  // subtraction
    };
    for (const auto& c : cases) {
        const xercesc::RegularExpression expression(c.pattern, u"X");  // anchored, as in a schema
        EXPECT_TRUE(expression.matches(c.matching)) << static_cast<int>(c.matching[0]);
        EXPECT_FALSE(expression.matches(c.other)) << static_cast<int>(c.other[0]);
    }
}

}  // namespace
}  // namespace tarvik::util::xml
