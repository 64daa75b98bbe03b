#pragma once

#include <optional>
#include <string_view>
#include <typeinfo>

#include "pomu2/data/POMUErklDaten.h"
#include "util/NumberText.h"
#include "util/Strings.h"

namespace tarvik::pomu2 {

// What the values of a header mean. Checks, conditions and enrichments all ask here, so that none of them
// sees whitespace that another ignores.

inline constexpr std::string_view AKTUELLE_VERSION = "2";
/// The kinds of recipient.
inline constexpr std::string_view EMPFAENGER_FINANZAMT = "F";
inline constexpr std::string_view EMPFAENGER_LAND = "L";

inline bool hatAktuelleVersion(const POMUErklDaten& erklaerung) {
    return util::trimView(erklaerung.getVersion()) == AKTUELLE_VERSION;
}

inline bool gehtAnFinanzamt(const POMUDaten& block) {
    return util::trimView(block.getEmpfaengerId()) == EMPFAENGER_FINANZAMT;
}

/// A new case is one that has no tax number yet.
inline bool istNeuaufnahme(const POMUErklDaten& erklaerung) {
    return util::trimView(erklaerung.getOrdNrArt()) == "O";
}

enum class Bescheid { JA, NEIN, UNGUELTIG };

/// Whether the assessment is to be delivered back electronically.
inline Bescheid bescheidWunsch(const POMUErklDaten& erklaerung) {
    const std::string_view wunsch = util::trimView(erklaerung.getBescheid());
    return wunsch == "ja" ? Bescheid::JA : wunsch == "nein" ? Bescheid::NEIN : Bescheid::UNGUELTIG;
}

/// The year of a Zeitraum without its century: its third and fourth characters, as far as it has them.
inline std::string_view ohneJahrhundert(std::string_view zeitraum) {
    constexpr std::size_t JAHRHUNDERT = 2;
    return zeitraum.size() < JAHRHUNDERT ? std::string_view() : zeitraum.substr(JAHRHUNDERT, 2);
}

/// Nothing unless the text is just an int, with or without a sign.
inline std::optional<int> alsZahl(std::string_view text) {
    try {
        return util::parseInt(text);
    } catch (const std::bad_cast&) {
        return std::nullopt;
    }
}

}  // namespace tarvik::pomu2
