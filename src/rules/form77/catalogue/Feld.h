#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rules/form77/tables/FeldTabellen.h"

/// How rules name fields. The compiler looks each name up, so a wrong one does not compile.
///
///     "6001201"                       a field that occurs once
///     "6007012[1-99]"                 a column of a table
///     "6007012[z]"                    that column's cell in the row being checked
///     "6000023, 6000024"              a list
///     "6007015 + 6007017 - 6007021"   a formula
namespace tarvik_77_2014::katalog {

enum class Zeilen : std::uint8_t { EINZIGE, ALLE, AKTUELLE };

namespace detail {

/// Deliberately not constexpr: reaching one stops the compilation, with its name as the message.
void theFormHasNoSuchField();
void rowsDoNotFitTheField();
void unexpectedTextAfterField();

constexpr bool skip(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

constexpr const vaduravozu_22_0::MetaFeldDefinition& findeFeld(std::string_view name) {
    for (const auto& tabelle : tabellen::FELD_TABELLEN) {
        for (const auto& feld : tabelle.felder) {
            // The first test only spares the compiler most of the comparisons.
            if (feld.name.back() == name.back() && feld.name == name) {
                return feld;
            }
        }
    }
    theFormHasNoSuchField();
    return tabellen::FELD_TABELLEN[0].felder[0];
}

}  // namespace detail

struct Feld {
    static constexpr std::size_t NAMENSLAENGE = 7;

    std::uint16_t nummer = 0;  ///< position in the form's field table
    Zeilen zeilen = Zeilen::EINZIGE;

    constexpr Feld() = default;
    consteval Feld(const char* literal) {
        std::string_view text = literal;
        *this = lies(text);
        if (!text.empty()) {
            detail::unexpectedTextAfterField();
        }
    }

    /// Takes one field off the front of `text`. For compile time only.
    static constexpr Feld lies(std::string_view& text) {
        const auto& definition = detail::findeFeld(text.substr(0, NAMENSLAENGE));
        text.remove_prefix(NAMENSLAENGE);
        Feld feld;
        feld.nummer = static_cast<std::uint16_t>(definition.nummer);
        if (detail::skip(text, "[1-99]")) {
            feld.zeilen = Zeilen::ALLE;
        } else if (detail::skip(text, "[z]")) {
            feld.zeilen = Zeilen::AKTUELLE;
        }
        if ((feld.zeilen == Zeilen::EINZIGE) != (definition.maxZeile == 1)) {
            detail::rowsDoNotFitTheField();
        }
        return feld;
    }
};

struct Felder {
    /// The longest list is that of the operating expenses.
    static constexpr std::size_t MAX_ANZAHL = 41;

    std::size_t anzahl = 0;
    std::array<Feld, MAX_ANZAHL> felder{};

    constexpr Felder() = default;
    constexpr Felder(Feld feld) { append(feld); }
    consteval Felder(const char* literal) {
        std::string_view text = literal;
        do {
            append(Feld::lies(text));
        } while (detail::skip(text, ", "));
        if (!text.empty()) {
            detail::unexpectedTextAfterField();
        }
    }

    constexpr void append(Feld feld) { felder.at(anzahl++) = feld; }
    constexpr Felder und(Feld feld) const {
        Felder alle = *this;
        alle.append(feld);
        return alle;
    }
    constexpr const Feld* begin() const { return felder.data(); }
    constexpr const Feld* end() const { return felder.data() + anzahl; }
};

struct Formel {
    Felder terme;
    std::array<bool, Felder::MAX_ANZAHL> abgezogen{};

    consteval Formel(const char* literal) {
        std::string_view text = literal;
        terme.append(Feld::lies(text));
        while (!text.empty()) {
            if (detail::skip(text, " - ")) {
                abgezogen.at(terme.anzahl) = true;
            } else if (!detail::skip(text, " + ")) {
                detail::unexpectedTextAfterField();
            }
            terme.append(Feld::lies(text));
        }
    }
};

}  // namespace tarvik_77_2014::katalog
