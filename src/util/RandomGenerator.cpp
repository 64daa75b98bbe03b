#include "util/RandomGenerator.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string_view>

#include <boost/random/uniform_int_distribution.hpp>

#include "util/RandomSeed.h"
#include "util/Strings.h"
#include "util/text/ProcessWide.h"

namespace tarvik::util {

namespace {

constexpr std::string_view ALPHABET = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

constexpr std::size_t BLOCKED_WORD_LENGTH = 3;
constexpr std::array<std::string_view, 61> BLOCKED_WORDS{
    "666", "ADD", "AFD", "ALT", "APD", "AUF", "BBL", "BGD", "BGS", "BIG", "BIW", "BND", "BSE",
    "BVB", "CDU", "CIA", "CSU", "DDP", "DDR", "DKP", "DSU", "DVU", "EDE", "EST", "FAP", "FBI",
    "FDJ", "FDP", "FKK", "FWD", "GAL", "IPD", "IRA", "KGB", "KLO", "KPD", "LSD", "LST", "MAD",
    "MKS", "MUD", "NEU", "NPD", "NSA", "PBC", "PDS", "PKK", "PSG", "RAF", "REP", "RSB", "SAU",
    "SED", "SEX", "SOS", "SPD", "SPV", "SSW", "SVP", "UST", "YES",
};
static_assert(std::is_sorted(BLOCKED_WORDS.begin(), BLOCKED_WORDS.end()));

bool holdsBlockedWord(std::string_view text) {
    for (; text.size() >= BLOCKED_WORD_LENGTH; text.remove_prefix(1)) {
        if (std::binary_search(BLOCKED_WORDS.begin(), BLOCKED_WORDS.end(),
                               text.substr(0, BLOCKED_WORD_LENGTH))) {
            return true;
        }
    }
    return false;
}

}  // namespace

RandomGenerator& RandomGenerator::getInstance() {
    static ProcessWide<RandomGenerator> instance(nextSeedWord());
    return *instance;
}

std::uint32_t RandomGenerator::nextSeedWord() {
    static ProcessWide<RandomSeed> seed;
    return seed->next();
}

std::string RandomGenerator::getRandomString(std::size_t length) {
    std::string text;
    while (text.size() < length) {
        text += ALPHABET[static_cast<std::size_t>(uniform(0, ALPHABET.size() - 1))];
        if (text.size() == length) {
            removeBlockedWords(text);
        }
    }
    return text;
}

int RandomGenerator::getRandomNumber(int min, int max) {
    if (min >= max) {
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    return uniform(min, max - 1);
}

int RandomGenerator::getRandomInt() {
    return uniform(0, std::numeric_limits<int>::max());
}

void RandomGenerator::removeBlockedWords(std::string& text) {
    if (!holdsBlockedWord(text)) {
        return;
    }
    for (const std::string_view word : BLOCKED_WORDS) {
        text = eraseAll(text, word);
    }
}

int RandomGenerator::uniform(int first, int last) {
    // Unlike the standard's, Boost's distribution gives the same numbers with every compiler.
    return boost::random::uniform_int_distribution<int>(first, last)(engine_);
}

}  // namespace tarvik::util
