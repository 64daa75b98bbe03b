#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvik::util::xml {

/// The UTF-16 copy of an ISO-8859-15 text, for calls into Xerces. It does not initialise Xerces.
class XmlChBuffer {
public:
    explicit XmlChBuffer(std::string_view text);

    /// Zero-terminated, and valid while this object lives.
    const char16_t* get() const { return units_.c_str(); }
    std::size_t length() const { return units_.size(); }

private:
    std::u16string units_;
};

}  // namespace tarvik::util::xml
