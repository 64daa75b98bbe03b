/*
 * Implements the text helpers as free functions without shared state, working byte by byte on
 * single-byte text. Umlaut transliteration and XML escaping run through one table-driven
 * replacement, and trimming and the blank test share one routine that cuts a view. The two number
 * readers share the handling of a plus sign but differ in strictness: toInt takes what it can
 * read, while parseIntListe throws on anything but a clean number.
 */
#include "rules/base/Texte.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <span>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "util/text/Split.h"

namespace vaduravozu_22_0 {
namespace {

struct Ersetzung {
    char zeichen;
    std::string_view ersatz;
};

// Taking byte [0] is enough because each of these letters is a single byte in ISO-8859-15.
constexpr Ersetzung UMLAUTE[] = {
    {"Ä"_latin9[0], "Ae"}, {"Ö"_latin9[0], "Oe"}, {"Ü"_latin9[0], "Ue"}, {"ä"_latin9[0], "ae"},
    {"ö"_latin9[0], "oe"}, {"ü"_latin9[0], "ue"}, {"ß"_latin9[0], "ss"},
};

constexpr Ersetzung XML_ENTITAETEN[] = {
    {'&', "&amp;"}, {'"', "&quot;"}, {'\'', "&apos;"}, {'<', "&lt;"}, {'>', "&gt;"},
};

// Goes through the text once and does not look at what it has inserted, so the "&" of a new "&lt;"
// is not escaped again and the order of the table rows does not matter.
std::string ersetze(std::string_view text, std::span<const Ersetzung> tabelle) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (const char c : text) {
        const auto treffer = std::find_if(tabelle.begin(), tabelle.end(),
                                          [c](const Ersetzung& zeile) { return zeile.zeichen == c; });
        if (treffer == tabelle.end()) {
            ergebnis += c;
        } else {
            ergebnis += treffer->ersatz;
        }
    }
    return ergebnis;
}

std::string_view ohneRand(std::string_view text, std::string_view zeichen) {
    const std::size_t anfang = text.find_first_not_of(zeichen);
    if (anfang == std::string_view::npos) {
        return {};
    }
    // The second search cannot fail, as the first one has found a byte to keep. The result points
    // into the caller's text and must not outlive it.
    return text.substr(anfang, text.find_last_not_of(zeichen) + 1 - anfang);
}

/// std::from_chars knows only the minus sign.
std::string_view ohnePlus(std::string_view zahl) {
    // "+-5" keeps its plus, so that std::from_chars rejects it instead of reading -5.
    return zahl.starts_with('+') && !zahl.starts_with("+-") ? zahl.substr(1) : zahl;
}

}  // namespace

void split(std::string_view text, char trenner, std::vector<std::string>& teile) {
    for (const std::string_view teil : tarvik::splitViews(text, trenner)) {
        teile.emplace_back(teil);
    }
}

std::vector<std::string> split(std::string_view text, char trenner) {
    std::vector<std::string> teile;
    split(text, trenner, teile);
    return teile;
}

std::string join(const std::vector<std::string>& teile, std::string_view trenner) {
    std::string text;
    // Empty for the first piece and the separator from then on, so none stands at the start or the
    // end.
    std::string_view davor;
    for (const std::string& teil : teile) {
        text.append(davor).append(teil);
        davor = trenner;
    }
    return text;
}

std::string join(const std::vector<std::string>& teile, char trenner) {
    return join(teile, std::string_view(&trenner, 1));
}

std::string replaceAll(std::string text, std::string_view suche, std::string_view ersatz) {
    std::size_t treffer = text.find(suche);
    // An empty search text would be found at the same position again and again, and the loop below
    // would not end.
    if (suche.empty() || treffer == std::string::npos) {
        return text;
    }
    std::string ergebnis;
    std::size_t anfang = 0;
    for (; treffer != std::string::npos; treffer = text.find(suche, anfang)) {
        ergebnis.append(text, anfang, treffer - anfang).append(ersatz);
        // Continues behind the match, so matches do not overlap: replacing "aa" by "b" in "aaa"
        // gives "ba".
        anfang = treffer + suche.size();
    }
    ergebnis.append(text, anfang);
    return ergebnis;
}

std::string replaceChar(std::string text, char suche, char ersatz) {
    std::replace(text.begin(), text.end(), suche, ersatz);
    return text;
}

std::string trim(std::string_view text, std::string_view zeichen) {
    return std::string(ohneRand(text, zeichen));
}

std::string transliterateUmlauts(std::string_view text) {
    // The umlauts must go first, since the next step would turn them into "_". "Größe 1" becomes
    // "Groesse_1".
    std::string ergebnis = ersetze(text, UMLAUTE);
    std::replace_if(
        ergebnis.begin(), ergebnis.end(), [](char c) { return !ascii::isLetter(c) && !ascii::isDigit(c); },
        '_');
    return ergebnis;
}

std::string escapeXml(std::string_view text) {
    return ersetze(text, XML_ENTITAETEN);
}

bool isBlank(std::string_view text) {
    // The order decides the result: " \n " is blank, but "\n \n" is not, because the inner blank
    // appears only after blanks had their turn.
    for (const std::string_view zeichen : {" ", "\t", "\n", "\r"}) {
        text = ohneRand(text, zeichen);
    }
    return text.empty();
}

std::size_t countChar(std::string_view text, char zeichen) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), zeichen));
}

int toInt(std::string_view text) {
    while (!text.empty() && ascii::isSpace(text.front())) {
        text.remove_prefix(1);
    }
    text = ohnePlus(text);
    int zahl = 0;
    // On overflow std::from_chars leaves the number untouched, so the sign picks the limit.
    // Without digits the 0 from above remains, and bytes after the number are ignored: " +7x"
    // gives 7.
    if (std::from_chars(text.data(), text.data() + text.size(), zahl).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return zahl;
}

void parseIntListe(std::string_view text, std::vector<int>& zahlen) {
    for (const std::string& teil : split(text, ',')) {
        const std::string_view ziffern = ohnePlus(teil);
        const char* ende = ziffern.data() + ziffern.size();
        int zahl = 0;
        const auto gelesen = std::from_chars(ziffern.data(), ende, zahl);
        // Comparing the end pointer rejects trailing bytes such as "3x". White space is not
        // skipped, so "1, 2" appends 1 and then throws. An empty text throws too, as split yields
        // one empty piece for it.
        if (gelesen.ec != std::errc() || gelesen.ptr != ende) {
            throw boost::bad_lexical_cast(typeid(std::string), typeid(int));
        }
        zahlen.push_back(zahl);
    }
}

}  // namespace vaduravozu_22_0
