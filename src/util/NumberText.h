#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Numbers written with an optional sign and a decimal comma. Whitespace around the number and after its
/// sign is ignored unless stated otherwise. Nothing here depends on the locale.
namespace tarvik::util {

/// True for the empty text too; whitespace is not ignored.
bool isDigitsOnly(std::string_view text);
bool isInteger(std::string_view text);
/// Digits with at most one comma. A lone sign passes, the empty text does not.
bool isDecimalNumber(std::string_view text);
bool hasTwoDecimals(std::string_view text);

std::string stripSign(std::string_view text);
/// As `stripSign`, but "0" when nothing is left.
std::string magnitude(std::string_view text);
std::string paddedMagnitude(std::string_view text, std::size_t width);
/// The magnitude, after a "-" if the text has one.
std::string normalizeSignedInteger(std::string_view text);
/// The width does not count the sign: -5 at width 2 is "-05".
std::string zeroPadNumber(std::string_view text, std::size_t width);
std::string zeroPadNumber(std::int64_t number, std::size_t width);
/// Drops a "+" and makes the number begin with a digit: "-,5" gives "-0,5". An empty text stays empty.
std::string normalizeSignedDecimal(std::string_view text);
/// Drops a "+" and needless leading zeros: " -007,50 " gives "-7,50".
std::string normalizeNumber(std::string_view text);
/// Skips what is no digit.
unsigned sumOfDigits(std::string_view text);

/// The integer that the text begins with, as `atoi` reads it, or 0. Saturates at the 32-bit bounds.
int toInt(std::string_view text);
std::int32_t toLong(std::string_view text);
/// Cuts a fraction off and saturates; 0 for a text that is no number.
std::int64_t toInt64(std::string_view text);

/// The decimal point of the machine's own number texts: always ".".
std::string decimalPoint();
/// 0.0 for a text that is no number, or none that a double can hold.
double decimalToDouble(std::string_view text);
/// Throws `boost::numeric::bad_numeric_cast` beyond the range of float.
float decimalToFloat(std::string_view text);
/// Six significant digits.
std::string numberToText(double number);
/// Exactly `precision` decimals; six if it is negative.
std::string formatDecimalComma(double number, int precision);

/// "true", "yes", "ja", "ok" or "1", in any case.
bool isTrue(std::string_view text);
/// As `isTrue`, but throws `boost::bad_lexical_cast` unless the text is that or "false", "no", "nein", "0".
bool parseBool(std::string_view text);
/// As `parseBool`, with `fallback` in place of the exception.
bool toBool(std::string_view text, bool fallback);

/// Takes a sign and digits only, not even whitespace. Throws `boost::bad_lexical_cast` for anything else.
int parseInt(std::string_view text);

}  // namespace tarvik::util
