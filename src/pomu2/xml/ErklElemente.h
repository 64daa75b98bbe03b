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

/// A few names, each of which is found with one comparison at most: a name's length and its first and last
/// characters lead to the one known name that it can be. Each table asserts at compile time that no two of
/// its names share a place.
template <typename Art, std::size_t N>
class Namen {
public:
    consteval explicit Namen(const std::array<std::u16string_view, N>& namen) : namen_(namen) {
        plaetze_.fill(N);
        for (std::size_t i = 0; i < N; ++i) {
            std::size_t& platz = plaetze_.at(platzVon(namen.at(i)));
            eindeutig_ = eindeutig_ && platz == N;
            platz = i;
        }
    }

    constexpr bool eindeutig() const { return eindeutig_; }
    /// `Art(N)`, the last of Art, for any other name.
    constexpr Art finde(std::u16string_view name) const {
        const std::size_t i = name.empty() ? N : plaetze_[platzVon(name)];
        return static_cast<Art>(i < N && gleich(namen_[i], name) ? i : N);
    }

private:
    static constexpr std::size_t PLAETZE = 32;
    /// Inline, since the call would cost more than the few characters.
    static constexpr bool gleich(std::u16string_view links, std::u16string_view rechts) {
        if (links.size() != rechts.size()) {
            return false;
        }
        for (std::size_t i = 0; i < links.size(); ++i) {
            if (links[i] != rechts[i]) {
                return false;
            }
        }
        return true;
    }
    static constexpr std::size_t platzVon(std::u16string_view name) {
        return (3 * name.size() + name.front() + name.back()) % PLAETZE;
    }

    std::array<std::u16string_view, N> namen_;
    std::array<std::size_t, PLAETZE> plaetze_{};
    bool eindeutig_ = true;
};

/// In the order of Struktur.
inline constexpr Namen<Struktur, ANZAHL_STRUKTUREN> STRUKTUREN(
    {u"Feld", u"Kz", u"Usb", u"Vordruck", u"Nutzdatenblock", u"NutzdatenHeader", u"Hersteller", u"Nutzdaten",
     u"Jahressteuererklaerung", u"Vorsatz", u"Rueckuebermittlung"});
static_assert(STRUKTUREN.eindeutig());

}  // namespace elemente

/// KEINE for any other name.
constexpr Struktur findeStruktur(std::u16string_view name) {
    return elemente::STRUKTUREN.finde(name);
}

/// The attributes that the elements of the field part take, in either dialect.
enum class Attribut { NR, LFD_NR, INDEX, WERT, ALIAS, FORMAT, NAME, USB, SB, ANDERES };

namespace elemente {

/// In the order of Attribut.
inline constexpr Namen<Attribut, static_cast<std::size_t>(Attribut::ANDERES)> ATTRIBUTE(
    {u"nr", u"lfdNr", u"index", u"wert", u"alias", u"format", u"name", u"usb", u"sb"});
static_assert(ATTRIBUTE.eindeutig());

}  // namespace elemente

/// ANDERES for any other name.
constexpr Attribut findeAttribut(std::u16string_view name) {
    return elemente::ATTRIBUTE.finde(name);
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
