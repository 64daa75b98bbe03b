#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tarvik::util {

/// Seed words that differ from process to process and from moment to moment. They are no secret.
class RandomSeed {
public:
    /// Makes four new words from the time, the process id, the processor clock and `rand`.
    void erzeugeSeed();
    /// The next word; makes new ones when all have been handed out.
    std::uint32_t next();

private:
    static constexpr std::size_t WORD_COUNT = 4;

    std::array<std::uint32_t, WORD_COUNT> words_{};
    std::size_t index_ = WORD_COUNT;
};

}  // namespace tarvik::util
