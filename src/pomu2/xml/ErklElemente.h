#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The elements of a declaration that the reader knows.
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

Struktur findeStruktur(std::u16string_view name);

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
