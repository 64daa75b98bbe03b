#pragma once

#include <string_view>

/// Paths are element names joined by "/". Each result is a view into the argument.
namespace vaduravozu_22_0 {

/// The first element of an absolute path; empty for any other text.
constexpr std::string_view ersterPfadteil(std::string_view pfad) {
    if (!pfad.starts_with('/')) {
        return {};
    }
    pfad.remove_prefix(1);
    return pfad.substr(0, pfad.find('/'));
}

/// What follows the last "/"; empty without one.
constexpr std::string_view letzterPfadteil(std::string_view pfad) {
    const auto trenner = pfad.rfind('/');
    return trenner == std::string_view::npos ? std::string_view() : pfad.substr(trenner + 1);
}

/// What precedes the last "/"; empty without one.
constexpr std::string_view pfadOhneLetztenTeil(std::string_view pfad) {
    const auto trenner = pfad.rfind('/');
    return trenner == std::string_view::npos ? std::string_view() : pfad.substr(0, trenner);
}

}  // namespace vaduravozu_22_0
