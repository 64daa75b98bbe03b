/*
 * Takes the lowest four bits each round and puts their digit in front, until both width and value
 * are used up.
 */
#include "util/Hex.h"

namespace tarvik::util {

std::string hexDigits(std::uint32_t value, int digits) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string text;
    for (; digits > 0 || value != 0; --digits, value >>= 4U) {
        text.insert(text.begin(), DIGITS[value & 0xFU]);
    }
    return text;
}

}  // namespace tarvik::util
