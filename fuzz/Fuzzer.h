#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

namespace tarvik::fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Ends the run with a find unless `holds`. An exception that escapes from a fuzzer is a find too.
void require(bool holds, std::string_view claim, const auto&... evidence) {
    if (!holds) {
        std::cerr << "not true: " << claim << '\n';
        ((std::cerr << evidence << '\n'), ...);
        std::abort();
    }
}

}  // namespace tarvik::fuzz
