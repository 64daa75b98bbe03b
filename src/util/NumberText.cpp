/*
 * Tests, normalizes and converts numbers held as text with a decimal comma. Most functions split
 * the text into minusOf() and unsignedPart(), and the normalizing ones join the two again around
 * the changed digits. Those do not check their input, so text that is no number passes through
 * them. Conversions end in std::from_chars, which knows neither blanks nor a comma, hence the
 * preparation before it.
 */
#include "util/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <boost/numeric/conversion/cast.hpp>

#include "util/Strings.h"
#include "util/text/Ascii.h"
#include "util/text/Concat.h"

namespace tarvik::util {

namespace {

constexpr int DEFAULT_PRECISION = 6;
constexpr std::array<std::string_view, 5> TRUE_WORDS{"true", "yes", "ja", "ok", "1"};
constexpr std::array<std::string_view, 4> FALSE_WORDS{"false", "no", "nein", "0"};

std::string_view withoutSign(std::string_view text) {
    return text.starts_with('+') || text.starts_with('-') ? text.substr(1) : text;
}

std::string_view unsignedPart(std::string_view text) {
    // The inner trim exposes the sign, the outer one drops blanks behind it: " - 5 " gives "5".
    // One sign is removed at most, so "--5" leaves "-5", which fails the digit tests.
    return trimView(withoutSign(trimView(text)));
}

/// "-" or the empty text.
std::string_view minusOf(std::string_view text) {
    return trimView(text).starts_with('-') ? "-" : "";
}

/// `from_chars` takes a minus but no plus.
std::string_view withoutPlus(std::string_view text) {
    // The plus goes only in front of a digit; otherwise "+-5" would be read as -5.
    return text.size() > 1 && text[0] == '+' && ascii::isDigit(text[1]) ? text.substr(1) : text;
}

template <typename Integer>
Integer leadingInteger(std::string_view text) {
    while (!text.empty() && ascii::isSpace(text.front())) {
        text.remove_prefix(1);
    }
    text = withoutPlus(text);
    Integer value = 0;
    // Out of range leaves `value` untouched, so the sign selects the bound. Without any digits
    // `value` keeps its 0.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<Integer>::min()
                                     : std::numeric_limits<Integer>::max();
    }
    return value;
}

std::string withDecimalComma(double number, std::chars_format format, int precision) {
    // A sign, the digits of the largest double and the point.
    constexpr std::size_t LONGEST_WITHOUT_DECIMALS = std::numeric_limits<double>::max_exponent10 + 3;
    // Fixed notation needs up to 309 digits before the point, with sign and point 311 characters,
    // and the decimals come on top.
    std::string text(LONGEST_WITHOUT_DECIMALS + static_cast<std::size_t>(precision), '\0');
    const char* end = std::to_chars(text.data(), text.data() + text.size(), number, format, precision).ptr;
    text.resize(static_cast<std::size_t>(end - text.data()));
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

template <std::size_t N>
bool isOneOf(std::string_view text, const std::array<std::string_view, N>& words) {
    // The word lists must stay in lower case, because the text is lowered before the comparison.
    return std::find(words.begin(), words.end(), toLower(text)) != words.end();
}

}  // namespace

bool isDigitsOnly(std::string_view text) {
    return ascii::allDigits(text);
}

bool isInteger(std::string_view text) {
    const std::string_view digits = unsignedPart(text);
    // The digit test accepts an empty text, so a lone sign has to be refused separately.
    return !digits.empty() && ascii::allDigits(digits);
}

bool isDecimalNumber(std::string_view text) {
    const std::string_view number = unsignedPart(text);
    const std::size_t comma = number.find(',');
    // Without a comma substr() takes the whole number. Either side of the comma may be empty, so
    // ",5" and "5," pass; a second comma lands in the fraction and fails there.
    return !trimView(text).empty() && ascii::allDigits(number.substr(0, comma))
           && (comma == std::string_view::npos || ascii::allDigits(number.substr(comma + 1)));
}

bool hasTwoDecimals(std::string_view text) {
    text = trimView(text);
    // The size test protects the index: in "1,50" the comma is at 4 - 3 = 1.
    return isDecimalNumber(text) && text.size() >= 3 && text[text.size() - 3] == ',';
}

std::string stripSign(std::string_view text) {
    return std::string(unsignedPart(text));
}

std::string magnitude(std::string_view text) {
    const std::string_view number = unsignedPart(text);
    return std::string(number.empty() ? "0" : number);
}

std::string paddedMagnitude(std::string_view text, std::size_t width) {
    return padLeft(magnitude(text), width, '0');
}

std::string normalizeSignedInteger(std::string_view text) {
    return concat(minusOf(text), magnitude(text));
}

std::string zeroPadNumber(std::string_view text, std::size_t width) {
    // The sign is set apart first, so the zeros go between it and the digits.
    return concat(minusOf(text), paddedMagnitude(text, width));
}

std::string zeroPadNumber(std::int64_t number, std::size_t width) {
    return zeroPadNumber(std::to_string(number), width);
}

std::string normalizeSignedDecimal(std::string_view text) {
    if (trimView(text).empty()) {
        return {};
    }
    const std::string_view number = unsignedPart(text);
    const bool beginsWithDigit = !number.empty() && ascii::isDigit(number.front());
    // A lone "-" becomes "-0".
    return concat(minusOf(text), beginsWithDigit ? "" : "0", number);
}

std::string normalizeNumber(std::string_view text) {
    std::string number = magnitude(text);
    if (number.starts_with('0')) {
        trimLeftInPlace(number, "0");
        // Stripping may take the zero that the number needs: "000" is left empty and "0,5" as
        // ",5", and both get one back. The minus stays even for zero.
        if (number.empty() || number.starts_with(',')) {
            number.insert(0, 1, '0');
        }
    }
    return concat(minusOf(text), number);
}

unsigned sumOfDigits(std::string_view text) {
    unsigned sum = 0;
    for (const char c : text) {
        if (ascii::isDigit(c)) {
            sum += static_cast<unsigned>(c - '0');
        }
    }
    return sum;
}

int toInt(std::string_view text) {
    return leadingInteger<int>(text);
}

std::int32_t toLong(std::string_view text) {
    return leadingInteger<std::int32_t>(text);
}

std::int64_t toInt64(std::string_view text) {
    // Normalizing closes a gap after the sign, and reading stops at the comma: "-3,9" gives -3,
    // not -4.
    return isDecimalNumber(text) ? leadingInteger<std::int64_t>(normalizeSignedInteger(text)) : 0;
}

std::string decimalPoint() {
    return ".";
}

double decimalToDouble(std::string_view text) {
    double value = 0.0;
    if (isDecimalNumber(text)) {
        // Turns "-,5" into "-0.5", the form that from_chars reads. If the result is out of range,
        // `value` stays 0.0.
        const std::string number = replaceAll(normalizeSignedDecimal(text), ",", decimalPoint());
        std::from_chars(number.data(), number.data() + number.size(), value);
    }
    return value;
}

float decimalToFloat(std::string_view text) {
    return boost::numeric_cast<float>(decimalToDouble(text));
}

std::string numberToText(double number) {
    // The general format changes to an exponent for large numbers: 1234567 becomes "1,23457e+06".
    return withDecimalComma(number, std::chars_format::general, DEFAULT_PRECISION);
}

std::string formatDecimalComma(double number, int precision) {
    // A negative precision must be replaced here, since withDecimalComma() adds it to the buffer
    // size as an unsigned number.
    return withDecimalComma(number, std::chars_format::fixed, precision < 0 ? DEFAULT_PRECISION : precision);
}

bool isTrue(std::string_view text) {
    return isOneOf(text, TRUE_WORDS);
}

bool parseBool(std::string_view text) {
    const bool value = isTrue(text);
    if (!value && !isOneOf(text, FALSE_WORDS)) {
        throw boost::bad_lexical_cast();
    }
    return value;
}

bool toBool(std::string_view text, bool fallback) {
    // A word from neither list yields `fallback`: if that is true, only the false words give
    // false.
    return isTrue(text) || (fallback && !isOneOf(text, FALSE_WORDS));
}

int parseInt(std::string_view text) {
    // Not boost::lexical_cast, which accepts the digit grouping of the global locale.
    text = withoutPlus(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading must reach the end of the text, so "12a" and "12 " fail, as do an empty text and a
    // number beyond the range of int.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw boost::bad_lexical_cast();
    }
    return value;
}

}  // namespace tarvik::util
