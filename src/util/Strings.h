#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Trimming, cutting and replacing of byte texts. A `set` is a set of bytes, not a sequence.
namespace tarvik::util {

inline constexpr std::string_view WHITESPACE = " \t\r\n";

/// Trims without copying: the result points into `text`.
constexpr std::string_view trimView(std::string_view text, std::string_view set = WHITESPACE) {
    const std::size_t first = text.find_first_not_of(set);
    if (first == std::string_view::npos) {
        return text.substr(text.size());
    }
    return text.substr(first, text.find_last_not_of(set) - first + 1);
}

std::string trim(std::string_view text, std::string_view set = WHITESPACE);
std::string trimLeft(std::string_view text, std::string_view set = WHITESPACE);
std::string trimRight(std::string_view text, std::string_view set = WHITESPACE);
std::string& trimInPlace(std::string& text, std::string_view set = WHITESPACE);
std::string& trimLeftInPlace(std::string& text, std::string_view set = WHITESPACE);
std::string& trimRightInPlace(std::string& text, std::string_view set = WHITESPACE);

/// Only the ASCII letters have a case.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
/// Negative, 0 or positive as the lower-cased texts compare.
int compareIgnoreCase(std::string_view a, std::string_view b);

/// A `count` beyond the text's length stands for the whole text.
std::string left(std::string_view text, std::size_t count);
std::string right(std::string_view text, std::size_t count);
std::string dropLeft(std::string_view text, std::size_t count);
std::string dropRight(std::string_view text, std::size_t count);

/// Each gives the whole text when the delimiter does not occur. Only `fromFirst` includes the delimiter.
std::string before(std::string_view text, std::string_view delimiter);
std::string fromFirst(std::string_view text, std::string_view delimiter);
std::string beforeLast(std::string_view text, std::string_view delimiter);
std::string afterLast(std::string_view text, std::string_view delimiter);

/// The position of the last occurrence, or npos.
std::size_t findLast(std::string_view text, std::string_view part);
/// The position of the first occurrence that lies within the first `count` bytes. -1 when there is none,
/// when `count` is 0 or a pointer is null.
int findWithin(std::string_view text, std::string_view part, std::size_t count);
int findWithin(const char* text, const char* part, std::size_t count);

std::string reverse(std::string_view text);
bool startsWith(std::string_view text, std::string_view part);
bool endsWith(std::string_view text, std::string_view part);
std::string ensurePrefix(std::string_view text, std::string_view prefix);
std::string ensureSuffix(std::string_view text, std::string_view suffix);

/// Each removes a piece from `text` and returns it. The delimiter is dropped; without one, the piece is
/// the whole text.
std::string cutBeforeFirst(std::string& text, char delimiter);
std::string cutAfterLast(std::string& text, char delimiter);
std::string cutLeft(std::string& text, std::size_t count);
std::string cutRight(std::string& text, std::size_t count);

/// Empty pieces stay, so there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view set);
/// Splits at the first occurrence; without one, `head` is the whole text and `tail` is empty.
void splitOnce(std::string_view delimiter, std::string_view text, std::string& head, std::string& tail);

/// Replaces from left to right without overlap. An empty `search` changes nothing.
std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);
/// Also erases the occurrences that erasing creates. An empty `part` changes nothing.
std::string eraseAll(std::string_view text, std::string_view part);
std::string eraseAll(std::string_view text, char character);
std::string eraseChars(std::string_view text, std::string_view set);
std::string& eraseCharsInPlace(std::string& text, std::string_view set);
/// Keeps A-Z, a-z and 0-9.
std::string keepLettersAndDigits(std::string_view text);
/// Also keeps the umlauts and the sharp s.
std::string keepLettersDigitsUmlauts(std::string_view text);

/// Never shortens the text.
std::string padLeft(std::string_view text, std::size_t width, char fill);
std::string padRight(std::string_view text, std::size_t width, char fill);

/// "a, b oder c"; "{ leer! }" for an empty list.
std::string joinAlternatives(const std::vector<std::string>& alternatives);

/// Formats like printf in the "C" locale. A result of more than `maxLength` + 1 bytes is not cut but
/// dropped: like a null format and a formatting error, it gives the empty text.
[[gnu::format(printf, 2, 3)]] std::string formatString(unsigned maxLength, const char* format, ...);

}  // namespace tarvik::util
