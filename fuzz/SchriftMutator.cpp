// Nearly every blind change to a font file lands in a glyph's instructions or outline, which nothing reads
// but a renderer. So most changes made here go to the fields that a reader of the file steers by: the
// table directory's offsets and lengths, and the counts and offsets at the start of each table.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <random>

#include "Fuzzer.h"
#include "support/Schriftpruefsummen.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::size_t DIRECTORY_AT = 12;
constexpr std::size_t RECORD_SIZE = 16;
/// How far into a table its header fields lie, for those that a reader uses.
constexpr std::size_t HEADER_REACH = 64;

std::uint32_t read32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) << 24U | static_cast<std::uint32_t>(at[1]) << 16U
           | static_cast<std::uint32_t>(at[2]) << 8U | at[3];
}

void write32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 3; i >= 0; --i, value >>= 8U) {
        at[i] = static_cast<std::uint8_t>(value & 0xFFU);
    }
}

void write16(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value >> 8U);
    at[1] = static_cast<std::uint8_t>(value & 0xFFU);
}

/// A value as a malicious or broken file has it: at a limit, near the old one, or anything.
std::uint32_t changed(std::uint32_t old, std::size_t size, std::minstd_rand& random) {
    const std::array<std::uint32_t, 9> special = {0,
                                                  1,
                                                  0x7FFF,
                                                  0xFFFF,
                                                  0x7FFFFFFF,
                                                  0xFFFFFFFF,
                                                  static_cast<std::uint32_t>(size),
                                                  static_cast<std::uint32_t>(size - 1),
                                                  0x80000000};
    switch (random() % 4) {
        case 0: return special.at(random() % special.size());
        case 1: return old + static_cast<std::uint32_t>(random() % 9) - 4;
        case 2: return old ^ (1U << (random() % 32));
        default: return static_cast<std::uint32_t>(random());
    }
}

std::size_t mutate(std::uint8_t* data, std::size_t size, std::size_t maxSize, std::minstd_rand& random) {
    if (size < DIRECTORY_AT + RECORD_SIZE || random() % 8 == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    const std::size_t tables = std::min<std::size_t>(static_cast<std::size_t>(data[4]) << 8U | data[5],
                                                     (size - DIRECTORY_AT) / RECORD_SIZE);
    if (tables == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::uint8_t* record = data + DIRECTORY_AT + RECORD_SIZE * (random() % tables);
    const std::size_t offset = read32(record + 8);
    const std::size_t length = read32(record + 12);
    switch (random() % 8) {
        case 0:
        case 1: {
            // The table's offset or length.
            std::uint8_t* field = record + 8 + 4 * (random() % 2);
            write32(field, changed(read32(field), size, random));
            break;
        }
        case 2: {
            // Its tag, to another table's, so that one is missing and another stands twice.
            const std::uint8_t* other = data + DIRECTORY_AT + RECORD_SIZE * (random() % tables);
            std::memmove(record, other, 4);
            break;
        }
        case 3:
        case 4:
        case 5: {
            // A field of the table's header, or one further in, as a count or an offset.
            if (offset >= size || length < 2) {
                return LLVMFuzzerMutate(data, size, maxSize);
            }
            const std::size_t reach = random() % 4 == 0 ? length : std::min(length, HEADER_REACH);
            const std::size_t at = offset + (random() % reach & ~std::size_t{1});
            if (at + 2 > size) {
                return LLVMFuzzerMutate(data, size, maxSize);
            }
            const std::uint32_t old = static_cast<std::uint32_t>(data[at]) << 8U | data[at + 1];
            write16(data + at, changed(old, size, random));
            break;
        }
        case 6:
            // Cut short, inside a table.
            if (offset < size) {
                return std::min(size, offset + random() % (std::min(length, size - offset) + 1));
            }
            return LLVMFuzzerMutate(data, size, maxSize);
        default: {
            // A blind change of some bytes inside the table.
            if (offset >= size || length == 0) {
                return LLVMFuzzerMutate(data, size, maxSize);
            }
            const std::size_t window = std::min({length, size - offset, HEADER_REACH});
            const std::size_t at = offset + random() % (std::min(length, size - offset) - window + 1);
            LLVMFuzzerMutate(data + at, window, window);
            break;
        }
    }
    return size;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::minstd_rand random(seed);
    const std::size_t mutated = mutate(data, size, maxSize, random);
    // A changed table no longer matches its checksum, and is refused for that alone; so mostly the checksums
    // are made to fit, as a font made wrong by its maker has them, for the change to meet the checks behind.
    if (random() % 8 != 0) {
        tarvik::test::versiegele({data, mutated});
    }
    return mutated;
}
