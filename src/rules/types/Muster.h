#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace vaduravozu_22_0 {

/// A compiled regular expression in ECMAScript syntax, for patterns that come as data.
/// Cheap to copy, since copies share the compiled pattern, and independent of the locale. A match takes the
/// kept match state under a lock, or a state of its own where another match holds it, so matches at once
/// never share one.
class Muster {
public:
    /// Matching a repeated group takes stack for every repetition. A pattern that has one therefore
    /// matches no text longer than this, which is more than any field may hold.
    static constexpr std::size_t MAX_LAENGE_BEI_GRUPPENWIEDERHOLUNG = 1024;

    /// Throws a std::runtime_error where `ausdruck` is no regular expression.
    explicit Muster(std::string_view ausdruck);

    /// Whether the whole of `text` matches.
    bool passt(std::string_view text) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled_;
};

}  // namespace vaduravozu_22_0
