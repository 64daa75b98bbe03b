#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace tarvik::util {

/// Random texts and numbers. Neither thread-safe nor fit for secrets.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed) : engine_(seed) {}

    /// The process-wide generator, seeded on first use.
    static RandomGenerator& getInstance();
    static std::uint32_t nextSeedWord();

    /// Digits and capitals without "0" and "O", holding none of the blocked words.
    std::string getRandomString(std::size_t length);
    /// From `min` to `max` - 1. Throws `std::range_error` unless `min` is below `max`.
    int getRandomNumber(int min, int max);
    /// From 0 to 2147483647.
    int getRandomInt();

    /// Erases the blocked words (abbreviations of parties, agencies and the like) in alphabetical order.
    static void removeBlockedWords(std::string& text);

private:
    int uniform(int first, int last);

    std::mt19937 engine_;
};

}  // namespace tarvik::util
