/*
 * Turns the text form of a field key into its parts and back. Parsing strips the optional numbers
 * from the end of the text and hands what is left to the constructor as the name, so the
 * constructor's checks apply to parsed keys too.
 */
#include "rules/base/identifiers/FeldSchluessel.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "rules/base/Texte.h"

namespace vaduravozu_22_0 {
namespace {

/// Takes `marke` and the digits behind it off the end of `text`, if they are there and leave a name.
std::uint32_t nimmZahlAmEnde(std::string_view& text, char marke, std::uint32_t standard) {
    // Finds the character in front of the trailing digits: in "Abc/2.3" that is the "." at
    // position 5. Text of digits alone gives npos.
    const std::size_t stelle = text.find_last_not_of("0123456789");
    if (stelle == std::string_view::npos || stelle == 0 || stelle + 1 == text.size()
        || text[stelle] != marke) {
        return standard;
    }
    // Too many digits leave this number, which no form reaches and which is not OHNE_USB.
    std::uint32_t zahl = std::numeric_limits<std::int32_t>::max();
    std::from_chars(text.data() + stelle + 1, text.data() + text.size(), zahl);
    // The text shrinks only on a match. Otherwise it stays whole, and the next call looks for its
    // own mark at the same end.
    text = text.substr(0, stelle);
    return zahl;
}

}  // namespace

FeldSchluessel::FeldSchluessel(std::string name, std::uint32_t lfdNr, std::uint32_t zeile, std::uint32_t usb)
    : name_(std::move(name)), lfdNr_(lfdNr), zeile_(zeile), usb_(usb) {
    if (name_.empty()) {
        throw std::runtime_error(
            "Leerer Feldname beim Erzeugen eines FeldSchluessel-Objektes oder beim Setzen des Feldnamens.");
    }
    // "Abc.x" passes, "Abc.5" does not: as a text it would read as row 5 of "Abc".
    const auto punktVorZiffer = [](char a, char b) { return a == '.' && ascii::isDigit(b); };
    if (std::adjacent_find(name_.begin(), name_.end(), punktVorZiffer) != name_.end()) {
        throw std::runtime_error("Punkt vor Ziffer in Feldname");
    }
}

FeldSchluessel FeldSchluessel::parse(std::string_view text) {
    std::string_view name = text;
    // The order mirrors the text from right to left: "Abc/2.3@4" yields 4, then 3, then 2, and
    // leaves "Abc".
    const std::uint32_t usb = nimmZahlAmEnde(name, '@', OHNE_USB);
    const std::uint32_t zeile = nimmZahlAmEnde(name, '.', 1);
    const std::uint32_t lfdNr = nimmZahlAmEnde(name, '/', 1);
    // A mark still in the name had no digits behind it or stood in the wrong place, as in "Abc@".
    if (text.empty() || text.starts_with('.') || text.ends_with('.')
        || name.find_first_of("/@*") != std::string_view::npos) {
        throw std::runtime_error(concat("Ungueltige Feldschluesselbeschreibung: '", text, "'"));
    }
    return {std::string(name), lfdNr, zeile, usb};
}

std::string FeldSchluessel::toString() const {
    // Number and row are written even when they are 1, so "Abc" comes back as "Abc/1.1".
    return concat(name_, '/', lfdNr_, '.', zeile_, hatUsb() ? concat('@', usb_) : "");
}

std::ostream& operator<<(std::ostream& out, const FeldSchluessel& schluessel) {
    return out << schluessel.toString();
}

}  // namespace vaduravozu_22_0
