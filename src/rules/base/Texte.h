#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "util/text/Ascii.h"
#include "util/text/Concat.h"
#include "util/text/Latin9.h"

/// The rules library's helpers for texts. All work on ISO-8859-15 bytes.
namespace vaduravozu_22_0 {

namespace ascii = tarvik::ascii;
using tarvik::concat;

/// Appends one piece more than `text` has separators, empty pieces included.
void split(std::string_view text, char trenner, std::vector<std::string>& teile);
std::vector<std::string> split(std::string_view text, char trenner);
std::string join(const std::vector<std::string>& teile, std::string_view trenner);
std::string join(const std::vector<std::string>& teile, char trenner);

/// A replacement is not searched again; an empty search text changes nothing.
std::string replaceAll(std::string text, std::string_view suche, std::string_view ersatz);
std::string replaceChar(std::string text, char suche, char ersatz);
/// Without any of `zeichen` at either end.
std::string trim(std::string_view text, std::string_view zeichen);
/// Umlauts and ß become two letters, and whatever else is no ASCII letter or digit becomes "_".
std::string transliterateUmlauts(std::string_view text);
/// With entities for the five characters that XML reserves.
std::string escapeXml(std::string_view text);

/// Empty, or "null", the marker of an absent value.
constexpr bool isNull(std::string_view text) {
    return text.empty() || text == "null";
}
/// Nothing remains after trimming blanks, then TABs, then LFs, then CRs, each once.
bool isBlank(std::string_view text);

constexpr bool startsWith(std::string_view text, std::string_view anfang) {
    return text.starts_with(anfang);
}
constexpr bool endsWith(std::string_view text, std::string_view ende) {
    return text.ends_with(ende);
}
constexpr bool startsWithBlank(std::string_view text) {
    return text.starts_with(' ') || text.starts_with('\t');
}
constexpr bool endsWithBlank(std::string_view text) {
    return text.ends_with(' ') || text.ends_with('\t');
}
constexpr bool contains(std::string_view text, std::string_view teil) {
    return text.find(teil) != std::string_view::npos;
}
std::size_t countChar(std::string_view text, char zeichen);

/// The leading decimal number, after white space and a sign; 0 without one. Saturates at 32 bits.
int toInt(std::string_view text);
/// Appends the numbers of a comma-separated text. Throws boost::bad_lexical_cast at the first piece that is
/// not exactly a 32-bit number; those before it stay appended.
void parseIntListe(std::string_view text, std::vector<int>& zahlen);

constexpr int valueOrMinusOne(bool gesetzt, int wert) {
    return gesetzt ? wert : -1;
}

}  // namespace vaduravozu_22_0
