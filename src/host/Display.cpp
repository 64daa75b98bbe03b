/*
 * Turns codes, findings, properties and plugin data into UTF-8 text for people. Text in
 * ISO-8859-15 passes through displayLine, which converts it and then has blankControls remove the
 * control characters; text that is UTF-8 already goes to blankControls directly. Coded properties
 * are split in one place, for the listing as well as for the search by name. Exported functions
 * that build strings hand any exception to rethrowAsHostError.
 */
#include "host/Display.h"

#include <optional>
#include <utility>

#include "host/AsHostError.h"
#include "platform/plugin2/Ergebniscode.h"
#include "platform/print2/Druckauftrag.h"
#include "util/Hex.h"
#include "util/Strings.h"
#include "util/Utf8.h"
#include "util/text/Concat.h"
#include "util/text/Latin9.h"

namespace tarvik::host {
namespace {

using namespace iface::ergebniscode;
namespace druckfehler = print2::druckfehler;

// Result codes of the plugin and error codes of the print engine share this table. meaningOf takes
// the first entry that matches, so a number entered twice would show only its first text.
constexpr std::pair<int, std::string_view> MEANINGS[] = {
    {OK, "success"},
    {ALLGEMEINER_FEHLER, "the operation failed"},
    {BEFUNDE, "the declaration has findings"},
    {KEINE_AUSWAHLLISTE, "there is no select list"},
    {INKONSISTENTER_ZUSTAND, "the request holds no data of this plugin"},
    {INTERNER_FEHLER, "there are no data to check, or the check itself failed"},
    {UNGUELTIGER_EMPFAENGER, "the recipient is not a valid tax office"},
    {FALSCHE_DATENART, "the case kind or the tax year is not that of this form"},
    {DOPPELTES_NUTZDATENTICKET, "two data blocks have the same NutzdatenTicket"},
    {SCHREIBFEHLER, "the declaration cannot be written as XML"},
    {LESEFEHLER, "the input is not a readable declaration"},
    {UNERWARTETE_ELEMENTE, "the declaration has fields that are unknown or must not be delivered"},
    {MEHRERE_NUTZDATEN, "the data block has more than one Nutzdaten element"},
    {SAMMELDATEN_NICHT_ERLAUBT, "the input has more than one data block"},
    {druckfehler::KEIN_DRUCKAUFTRAG, "the print engine was given no job"},
    {druckfehler::DRUCKVORLAGE, "the print template is faulty"},
    {druckfehler::ABBRUCH, "printing was aborted"},
    {druckfehler::AUSGABE, "the PDF file cannot be written"},
    {druckfehler::SCHRIFT, "a font file is missing or unusable"},
};

std::string_view nameOf(iface::Servicetyp typ) {
    switch (typ) {
        case iface::Servicetyp::AUSWAHLLISTEN: return "select lists";
        case iface::Servicetyp::DATENVERARBEITUNG: return "data processing";
        case iface::Servicetyp::VERARBEITUNGSINFORMATION: return "processing information";
    }
    // Reached by a value that is none of the enumerators, which a plugin's registration could
    // hold; describePlugin prints the number beside this word.
    return "unknown";
}

/// Each name with its value, in their order.
std::vector<std::pair<std::string, std::string>> properties(std::string_view coded) {
    constexpr std::string_view BETWEEN_PAIRS = "\x1C";
    constexpr std::string_view AROUND_VALUES = "\x1D";
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& pair : util::split(coded, BETWEEN_PAIRS)) {
        std::vector<std::string> pieces = util::split(pair, AROUND_VALUES);
        // Piece 0, before the first 0x1D, is passed over: name and value are pieces 1 and 2. A
        // pair with fewer than three pieces is dropped silently, which also keeps the indices
        // within range.
        if (pieces.size() > 2) {
            pairs.emplace_back(std::move(pieces[1]), std::move(pieces[2]));
        }
    }
    return pairs;
}

std::string describeProperties(std::string_view coded) {
    std::string lines;
    for (const auto& [name, value] : properties(coded)) {
        // Cleaned only after the split: 0x1C and 0x1D are control characters themselves, and
        // blanking the coded text first would erase the separators.
        lines += concat("  ", displayLine(name), " = ", displayLine(value), '\n');
    }
    return lines;
}

/// Spaces of no width, joiners, marks and overrides of direction, and tags: shown in a line, they would be
/// invisible or turn what follows them. The controls are all in ISO-8859-15.
bool zeigtNichts(char32_t c) {
    // U+2013, a dash, falls between the ranges that end at U+200F and begin at U+2028, so it is
    // still shown in quotation marks.
    return c == 0x061C || c == 0x180E || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E)
           || (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF
           || (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE0FFF);
}

}  // namespace

std::string describeNotLatin9(std::string_view text) try {
    // `zeichen` counts characters from 1 while `at` counts bytes from 0. In "aé–" the dash is
    // character 3 and begins at offset 3, because "é" takes two bytes. The scan ends at the first
    // obstacle of either kind, so a character that ISO-8859-15 lacks is reported even if broken
    // bytes follow it.
    std::size_t zeichen = 1;
    for (std::size_t at = 0; at < text.size(); ++zeichen) {
        const std::optional<util::Utf8Character> gelesen = util::utf8CharacterAt(text, at);
        if (!gelesen) {
            // Where char is signed, a byte of 0x80 or more would be negative without the cast.
            return concat("byte ", at + 1, ", 0x", util::hexDigits(static_cast<unsigned char>(text[at]), 2),
                          ", begins no UTF-8 character");
        }
        if (!latin9::encode(gelesen->value)) {
            const std::string_view bytes = text.substr(at, gelesen->length);
            return concat("character ", zeichen, ", U+", util::hexDigits(gelesen->value, 4),
                          zeigtNichts(gelesen->value) ? "" : concat(" \"", bytes, '"'),
                          ", is not in ISO-8859-15");
        }
        at += gelesen->length;
    }
    return "";
} catch (...) {
    rethrowAsHostError();
}

// The conversion has to come first. An ISO-8859-15 control byte such as 0x85 becomes the pair 0xC2
// 0x85, which is the form that blankControls looks for; in the unconverted text it would pass as
// an ordinary byte.
std::string displayLine(std::string_view text) try { return blankControls(util::toUtf8(text)); } catch (...) {
    rethrowAsHostError();
}

std::string blankControls(std::string_view text) try {
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so that the bytes of a multi-byte character, all 0x80 or more, do not compare
        // as less than a blank.
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        // In UTF-8 the C1 controls are 0xC2 followed by 0x80 to 0x9F. Both bytes together become
        // one blank, so "a", 0xC2, 0x85, "b" gives "a b"; 0xC2 0xA0, the no-break space, is kept.
        // At the end of the text `next` is 0, and a lone 0xC2 is copied as it is.
        const bool c1 = byte == 0xC2 && next >= 0x80 && next < 0xA0;
        if (c1) {
            ++i;
        }
        line += byte < ' ' || byte == 0x7F || c1 ? ' ' : text[i];
    }
    return line;
} catch (...) {
    rethrowAsHostError();
}

std::string describeBefund(const Befund& befund) try {
    // A finding without a field gets no place at all, not even its row: "600014: ...".
    const std::string place =
        befund.feld.empty() ? "" : concat(" field ", befund.feld, " row ", befund.zeile);
    return blankControls(concat(befund.id, place, ": ", befund.text));
} catch (...) {
    rethrowAsHostError();
}

// The view returned refers to a string literal, so it stays valid for the whole run and needs no
// allocation that could fail.
std::string_view meaningOf(int code) {
    for (const auto& [known, meaning] : MEANINGS) {
        if (known == code) {
            return meaning;
        }
    }
    return "unknown to this host";
}

std::string describeCode(int code) try { return concat("code ", code, ": ", meaningOf(code)); } catch (...) {
    rethrowAsHostError();
}

std::optional<std::string> findProperty(std::string_view coded, std::string_view name) try {
    // The first pair of that name wins. The value is returned as the plugin coded it, neither
    // converted to UTF-8 nor cleared of control characters, so a caller that shows it needs
    // displayLine. The loop variable is not const, so that the value can be moved out of the
    // temporary list.
    for (auto& [known, value] : properties(coded)) {
        if (known == name) {
            return std::move(value);
        }
    }
    return std::nullopt;
} catch (...) {
    rethrowAsHostError();
}

std::string describePlugin(const PluginInfo& info, std::string_view processingInfo) try {
    // Each text of the plugin is cleaned on its own: displayLine over the finished text would also
    // blank the line breaks set here.
    std::string text = concat("product version: ", displayLine(info.produktVersion),
                              "\nfile version: ", displayLine(info.dateiVersion),
                              "\ninterface version: ", displayLine(info.schnittstellenVersion), '\n');
    for (const Registrierung& service : info.registrierungen) {
        text += concat("service ", static_cast<int>(service.typ), " (", nameOf(service.typ), ") of ",
                       displayLine(service.pluginName), ": ", displayLine(service.factoryName), '\n',
                       describeProperties(service.eigenschaften));
    }
    return concat(text, "processing properties:\n", describeProperties(processingInfo));
} catch (...) {
    rethrowAsHostError();
}

}  // namespace tarvik::host
