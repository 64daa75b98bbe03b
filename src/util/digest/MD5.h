#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tarvik::digest {

/// The message digest of RFC 1321.
class MD5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    /// Adds `length` bytes from `buffer` + `offset`.
    void update(const void* buffer, std::size_t offset, std::size_t length);

    /// Finishes without resetting: only the first result is the RFC's, and later ones are chained to it.
    /// The result lives in this object.
    const Digest& digest();
    /// `update`, then `digest`.
    const Digest& digest(const void* buffer, std::size_t offset, std::size_t length);

    /// -1, 0 or 1 as the last digests of the two compare.
    int compare(const MD5& other) const;

private:
    static constexpr std::size_t BLOCK_SIZE = 64;

    void add(std::uint8_t byte);
    void compress();

    std::uint64_t byteCount_ = 0;
    std::array<std::uint32_t, 4> state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<std::uint8_t, BLOCK_SIZE> block_{};
    Digest digest_{};
};

}  // namespace tarvik::digest
