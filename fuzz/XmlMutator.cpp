// Nearly every blind change breaks a document, and then only the parser sees it. So most changes made here
// stay inside one value, or move a whole tag.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>

#include "Fuzzer.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::size_t VALUE_GROWTH = 40;

struct Range {
    std::size_t start = 0;
    std::size_t length = 0;
};

/// What stands between the next `open` from a random place on and the `close` after it.
Range pick(std::string_view xml, std::string_view open, char close, std::minstd_rand& random) {
    const std::size_t found = xml.find(open, random() % (xml.size() + 1));
    if (found == std::string_view::npos) {
        return {};
    }
    const std::size_t start = found + open.size();
    return {start, std::min(xml.find(close, start), xml.size()) - start};
}

void mutateValue(std::string& xml, Range range) {
    std::string value = xml.substr(range.start, range.length) + std::string(VALUE_GROWTH, ' ');
    value.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(value.data()),
                                  std::max<std::size_t>(range.length, 1), value.size()));
    xml.replace(range.start, range.length, value);
}

void copyOver(std::string& xml, Range target, Range source) {
    xml.replace(target.start, target.length, xml.substr(source.start, source.length));
}

void appendUtf16(std::string& out, std::uint32_t unit) {
    out.push_back(static_cast<char>(unit & 0xFFU));
    out.push_back(static_cast<char>(unit >> 8U));
}

/// The document in UTF-16 with its byte-order mark, so that what the reader is given has no ASCII bytes. A
/// byte that starts no UTF-8 sequence stands for itself; a declared encoding is kept, and may then be
/// refused.
void widen(std::string& xml) {
    std::string wide = "\xFF\xFE";
    for (std::size_t i = 0; i < xml.size();) {
        const auto byte = static_cast<unsigned char>(xml[i]);
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        std::uint32_t code = length == 1 ? byte : byte & (0x3FU >> (length - 1));
        bool valid = i + length <= xml.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(xml[i + k]);
            valid = (next & 0xC0U) == 0x80U;
            code = (code << 6U) | (next & 0x3FU);
        }
        if (!valid || code > 0x10FFFF) {
            code = byte;
            appendUtf16(wide, code);
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            appendUtf16(wide, 0xD800 + ((code - 0x10000) >> 10U));
            appendUtf16(wide, 0xDC00 + ((code - 0x10000) & 0x3FFU));
        } else {
            appendUtf16(wide, code);
        }
        i += length;
    }
    xml = std::move(wide);
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::minstd_rand random(seed);
    std::string xml(tarvik::fuzz::asText(data, size));
    const auto attribute = [&] { return pick(xml, "=\"", '"', random); };
    const auto line = [&] { return pick(xml, "\n", '\n', random); };
    switch (random() % 16) {
        case 0:
        case 1:
        case 2:
        case 3: mutateValue(xml, attribute()); break;
        case 4:
        case 5: mutateValue(xml, pick(xml, ">", '<', random)); break;
        case 6:
        case 7: copyOver(xml, attribute(), attribute()); break;
        case 8:
        case 9: copyOver(xml, {line().start, 0}, line()); break;
        case 10:
        case 11: copyOver(xml, line(), {}); break;
        case 12:
            if (xml.starts_with("\xFF\xFE")) {
                return LLVMFuzzerMutate(data, size, maxSize);
            }
            widen(xml);
            break;
        default: return LLVMFuzzerMutate(data, size, maxSize);
    }
    return xml.copy(reinterpret_cast<char*>(data), maxSize);
}
