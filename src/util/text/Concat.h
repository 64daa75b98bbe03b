#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace tarvik {

namespace detail {

inline void append(std::string& text, std::string_view piece) {
    text += piece;
}

template <std::integral Integer>
void append(std::string& text, Integer piece) {
    if constexpr (std::same_as<Integer, char>) {
        text += piece;
    } else {
        text += std::to_string(piece);
    }
}

}  // namespace detail

/// Joins texts, characters and integers (in decimal) into one text.
template <typename... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    (detail::append(text, pieces), ...);
    return text;
}

}  // namespace tarvik
