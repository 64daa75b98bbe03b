#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvik::kavo {

/// Shortens the name of a business to exactly `breite` capital letters: its consonants, then its vowels from
/// the back, then "X". Legal forms and other common company words do not count, and SCH counts as Y.
std::string ermittleNamenskuerzel(std::string_view text, std::size_t breite);

}  // namespace tarvik::kavo
