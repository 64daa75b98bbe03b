#include "util/SeparatedStringBuilder.h"

#include <array>
#include <stdexcept>

namespace tarvik::util {

namespace {

/// FS, GS, RS and US.
constexpr std::array<char, 4> SEPARATOR_OF_LEVEL{0x1C, 0x1D, 0x1E, 0x1F};

}  // namespace

void SeparatedStringBuilder::beginArea() {
    if (level_ + 1 == SEPARATOR_OF_LEVEL.size()) {
        throw std::runtime_error("Falschbedienung. Zu viele Hierarchie-Ebenen.");
    }
    // At the start the outer frame is still missing, and the inner one is left to the first value.
    if (atStart_) {
        appendSeparator();
        ++level_;
    } else {
        ++level_;
        appendSeparator();
    }
}

void SeparatedStringBuilder::endArea() {
    if (level_ == 0) {
        throw std::runtime_error("Falschbedienung. Vor Ende kein Bereich gestartet.");
    }
    --level_;
    appendSeparator();
    atStart_ = false;
}

void SeparatedStringBuilder::addValue(std::string_view value) {
    if (atStart_) {
        appendSeparator();
        atStart_ = false;
    }
    text_ += value;
    appendSeparator();
}

void SeparatedStringBuilder::addPair(std::string_view key, std::string_view value) {
    beginArea();
    addValue(key);
    addValue(value);
    endArea();
}

void SeparatedStringBuilder::addTriple(std::string_view first, std::string_view second,
                                       std::string_view third) {
    beginArea();
    addValue(first);
    addValue(second);
    addValue(third);
    endArea();
}

void SeparatedStringBuilder::addValues(const std::vector<std::string>& values) {
    beginArea();
    for (const std::string& value : values) {
        addValue(value);
    }
    endArea();
}

void SeparatedStringBuilder::appendSeparator() {
    text_ += SEPARATOR_OF_LEVEL[level_];
}

}  // namespace tarvik::util
