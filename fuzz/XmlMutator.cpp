// Nearly every blind change breaks a document, and then only the parser sees it. So most changes made here
// stay inside one value, or move a whole tag.

#include <algorithm>
#include <random>
#include <string>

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

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::minstd_rand random(seed);
    std::string xml(tarvik::fuzz::asText(data, size));
    const auto attribute = [&] { return pick(xml, "=\"", '"', random); };
    const auto line = [&] { return pick(xml, "\n", '\n', random); };
    switch (random() % 8) {
        case 0:
        case 1: mutateValue(xml, attribute()); break;
        case 2: mutateValue(xml, pick(xml, ">", '<', random)); break;
        case 3: copyOver(xml, attribute(), attribute()); break;
        case 4: copyOver(xml, {line().start, 0}, line()); break;
        case 5: copyOver(xml, line(), {}); break;
        default: return LLVMFuzzerMutate(data, size, maxSize);
    }
    return xml.copy(reinterpret_cast<char*>(data), maxSize);
}
