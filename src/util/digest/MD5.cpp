/*
 * Computes an MD5 digest from bytes that may arrive in several pieces. Each byte goes into a
 * 64-byte block, and a full block is at once mixed into the four state words. Finishing pads the
 * message, appends its length in bits and writes the state out as the digest. The byte count
 * serves both as the position in the block and as the message length, so call `update` for all the
 * data before `digest`.
 */
#include "util/digest/MD5.h"

#include <bit>

namespace tarvik::digest {

namespace {

/// Where the message's length stands in the last block.
constexpr std::size_t LENGTH_POSITION = 56;
constexpr std::size_t STEPS_PER_ROUND = 16;

/// The integer part of 2^32 * |sin(step + 1)|.
constexpr std::array<std::uint32_t, 64> SINES{
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

constexpr int ROTATIONS[4][4]{{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// Putting the word together from bytes makes the result independent of the host's byte order and
// of alignment: 01 02 03 04 gives 0x04030201.
std::uint32_t littleEndianWord(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16
           | std::uint32_t{bytes[3]} << 24;
}

template <typename Word>
void storeLittleEndian(Word word, std::uint8_t* bytes) {
    for (std::size_t i = 0; i < sizeof word; ++i) {
        bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
    }
}

// What one step adds to the sum: the mixed state words, and which of the block's 16 words to take.
struct Step {
    std::uint32_t mixed;
    std::size_t wordIndex;
};

// Each round takes every word once, in its own order, since the factors 5, 3 and 7 are odd. Steps
// 16, 17 and 18 take words 1, 6 and 11.
Step mix(std::size_t step, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    switch (step / STEPS_PER_ROUND) {
        case 0: return {(b & c) | (~b & d), step};
        case 1: return {(b & d) | (c & ~d), (5 * step + 1) % STEPS_PER_ROUND};
        case 2: return {b ^ c ^ d, (3 * step + 5) % STEPS_PER_ROUND};
        default: return {c ^ (b | ~d), 7 * step % STEPS_PER_ROUND};
    }
}

}  // namespace

void MD5::update(const void* buffer, std::size_t offset, std::size_t length) {
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    for (std::size_t i = 0; i < length; ++i) {
        add(bytes[offset + i]);
    }
}

const MD5::Digest& MD5::digest() {
    // Taken before the padding, because `add` counts padding bytes as well.
    const std::uint64_t bitCount = byteCount_ * 8;
    add(0x80);
    // A 3-byte message gets 52 zeros after the marker. With 60 bytes there is no room left for the
    // length, so 3 zeros complete this block and 56 more begin another.
    while (byteCount_ % BLOCK_SIZE != LENGTH_POSITION) {
        add(0);
    }
    storeLittleEndian(bitCount, &block_[LENGTH_POSITION]);
    compress();
    for (std::size_t i = 0; i < state_.size(); ++i) {
        storeLittleEndian(state_[i], &digest_[4 * i]);
    }
    return digest_;
}

const MD5::Digest& MD5::digest(const void* buffer, std::size_t offset, std::size_t length) {
    update(buffer, offset, length);
    return digest();
}

int MD5::compare(const MD5& other) const {
    // Compares stored results, which are all zeros until `digest` has run.
    return static_cast<int>(digest_ > other.digest_) - static_cast<int>(digest_ < other.digest_);
}

void MD5::add(std::uint8_t byte) {
    block_[byteCount_ % BLOCK_SIZE] = byte;
    // Compressing at the 64th byte leaves room for the next one, so the marker in `digest` always
    // fits.
    if (++byteCount_ % BLOCK_SIZE == 0) {
        compress();
    }
}

void MD5::compress() {
    auto [a, b, c, d] = state_;
    for (std::size_t step = 0; step < SINES.size(); ++step) {
        const auto [mixed, wordIndex] = mix(step, b, c, d);
        // Unsigned addition wraps modulo 2^32, as the algorithm requires.
        const std::uint32_t sum = a + mixed + SINES[step] + littleEndianWord(&block_[4 * wordIndex]);
        a = d;
        d = c;
        c = b;
        // `b` changes last, after `c` has taken its old value. The rotation depends on the round
        // and the step's place in a group of four: step 21 rotates by 9.
        b += std::rotl(sum, ROTATIONS[step / STEPS_PER_ROUND][step % 4]);
    }
    state_ = {state_[0] + a, state_[1] + b, state_[2] + c, state_[3] + d};
}

}  // namespace tarvik::digest
