#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// The elements and attributes of a declaration that the reader knows.
namespace tarvik::pomu2 {

class POMUErklDaten;

/// The elements that hold others or make a field, the most frequent first.
enum class Struktur {
    FELD,
    KZ,
    USB,
    VORDRUCK,
    NUTZDATENBLOCK,
    NUTZDATEN_HEADER,
    HERSTELLER,
    NUTZDATEN,
    JAHRESSTEUERERKLAERUNG,
    VORSATZ,
    RUECKUEBERMITTLUNG,
    KEINE,
};

inline constexpr std::size_t ANZAHL_STRUKTUREN = static_cast<std::size_t>(Struktur::KEINE);

/// The element as one bit of a set; KEINE has a bit of its own too.
constexpr std::uint32_t strukturBit(Struktur element) {
    return std::uint32_t{1} << static_cast<unsigned>(element);
}

namespace elemente {

using namespace std::string_view_literals;

/// In the order of Struktur.
inline constexpr std::array<std::u16string_view, ANZAHL_STRUKTUREN> STRUKTUR_NAMEN = {
    u"Feld",
    u"Kz",
    u"Usb",
    u"Vordruck",
    u"Nutzdatenblock",
    u"NutzdatenHeader",
    u"Hersteller",
    u"Nutzdaten",
    u"Jahressteuererklaerung",
    u"Vorsatz",
    u"Rueckuebermittlung"};

/// No two of the names have the same length (see the .cpp), so the length leaves one name to compare with.
inline constexpr auto STRUKTUR_NACH_LAENGE = [] {
    std::array<Struktur, u"Jahressteuererklaerung"sv.size() + 1> tabelle{};
    tabelle.fill(Struktur::KEINE);
    for (std::size_t i = 0; i < ANZAHL_STRUKTUREN; ++i) {
        tabelle.at(STRUKTUR_NAMEN.at(i).size()) = static_cast<Struktur>(i);
    }
    return tabelle;
}();

}  // namespace elemente

/// KEINE for any other name.
constexpr Struktur findeStruktur(std::u16string_view name) {
    if (name.size() >= elemente::STRUKTUR_NACH_LAENGE.size()) {
        return Struktur::KEINE;
    }
    const Struktur kandidat = elemente::STRUKTUR_NACH_LAENGE[name.size()];
    return kandidat != Struktur::KEINE && elemente::STRUKTUR_NAMEN[static_cast<std::size_t>(kandidat)] == name
               ? kandidat
               : Struktur::KEINE;
}

/// The attributes that the elements of the field part take, in either dialect, the most frequent first.
enum class Attribut { NR, LFD_NR, INDEX, WERT, ALIAS, FORMAT, NAME, USB, SB, ANDERES };

namespace elemente {

/// In the order of Attribut.
inline constexpr std::array<std::u16string_view, static_cast<std::size_t>(Attribut::ANDERES)> ATTRIBUT_NAMEN =
    {u"nr", u"lfdNr", u"index", u"wert", u"alias", u"format", u"name", u"usb", u"sb"};

}  // namespace elemente

/// ANDERES for any other name.
constexpr Attribut findeAttribut(std::u16string_view name) {
    std::size_t i = 0;
    while (i < elemente::ATTRIBUT_NAMEN.size() && elemente::ATTRIBUT_NAMEN[i] != name) {
        ++i;
    }
    return static_cast<Attribut>(i);
}

/// An element or attribute whose text goes into the data block.
struct Textziel {
    Struktur eltern;
    std::u16string_view name;
    void (POMUErklDaten::*setze)(std::string);
};

/// Null for a name that `eltern` does not have. TeleNummer is left to the dialects.
const Textziel* findeTextElement(Struktur eltern, std::u16string_view name);
/// Null for a name that `element` does not have.
const Textziel* findeTextAttribut(Struktur element, std::u16string_view name);

}  // namespace tarvik::pomu2
