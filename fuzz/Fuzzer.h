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

/// Whether `xml` holds a NUL, which XML allows nowhere, so that no reader may take it. Told where that shows
/// in the bytes: in an encoding of single bytes or UTF-8, as the first two bytes show, which are no zero and
/// no mark of UTF-16 or UTF-32. Xerces takes a NUL for the end of the input in places, and reads on or stops
/// there without a word, so a reader built on it, or a tree that it builds, may pass one.
inline bool haeltNul(std::string_view xml) {
    const bool breit = xml.size() < 2 || xml[0] == '\0' || xml[1] == '\0' || xml.starts_with("\xFF\xFE")
                       || xml.starts_with("\xFE\xFF");
    return !breit && xml.find('\0') != std::string_view::npos;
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
