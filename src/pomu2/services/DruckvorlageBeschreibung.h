#pragma once

#include <cstdint>
#include <string_view>

namespace tarvik::pomu2 {

/// Describes the print template that a plugin carries.
struct DruckvorlageBeschreibung {
    /// The version of the rule set that the template belongs to.
    std::string_view label;
    std::string_view datenart;
    std::string_view jahr;
    std::string_view datei;
    /// In bytes, once inflated.
    std::uint32_t groesse = 0;
};

}  // namespace tarvik::pomu2
