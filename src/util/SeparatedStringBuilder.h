#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik::util {

/// Builds the property texts that the host reads. Every value and area is framed by the separator of its
/// nesting level (FS, GS, RS, US), and neighbours share one. Values are not escaped.
///
/// Opening a fourth nested area, or closing one that is not open, throws `std::runtime_error` and
/// changes nothing.
class SeparatedStringBuilder {
public:
    void beginArea();
    void endArea();
    void addValue(std::string_view value);

    /// Each adds one area that holds the given values.
    void addPair(std::string_view key, std::string_view value);
    void addTriple(std::string_view first, std::string_view second, std::string_view third);
    void addValues(const std::vector<std::string>& values);

    std::string toString() const { return text_; }

private:
    void appendSeparator();

    std::string text_;
    std::size_t level_ = 0;
    bool atStart_ = true;
};

inline void addValue(SeparatedStringBuilder& builder, std::string_view value) {
    builder.addValue(value);
}

inline void addValues(SeparatedStringBuilder& builder, const std::vector<std::string>& values) {
    builder.addValues(values);
}

}  // namespace tarvik::util
