#pragma once

#include <cstdint>
#include <string>

namespace tarvik::util {

/// `value` in upper-case hexadecimal digits, at least `digits` of them, without a prefix: hexDigits(0xF5, 2)
/// is "F5", hexDigits(0x2013, 4) "2013", hexDigits(0, 1) "0". Each message here that names a byte, a unit or
/// a character by its number writes it so.
std::string hexDigits(std::uint32_t value, int digits);

}  // namespace tarvik::util
