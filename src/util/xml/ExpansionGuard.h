#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace tarvik::util::xml {

/// Judges the declarations of a DOCTYPE, one by one, by the most that they could add to the document.
/// That has to happen before they are used: Xerces counts no bytes, and inside the DOCTYPE no expansions.
class ExpansionGuard {
public:
    static constexpr double MAX_EXPANSIONS = 100'000;
    static constexpr double MAX_EXPANDED_CHARACTERS = 10'000'000;
    /// Declared attributes cost their time again at each element.
    static constexpr std::size_t MAX_DECLARED_ATTRIBUTES = 100;
    static constexpr std::size_t MAX_DEFAULT_CHARACTERS = 256;

    /// The document must outlive the guard.
    explicit ExpansionGuard(std::string_view document) : document_(document) {}

    /// The encoding that the document's XML declaration leads to.
    void setEncoding(std::u16string_view encoding);

    /// False once the document is unsafe. The name of a parameter entity begins with "%".
    bool admitEntity(std::u16string_view name, std::u16string_view replacement);
    bool admitAttribute(std::u16string_view defaultValue);

private:
    double countExpansions(std::u16string_view replacement);
    double countReferencesInDocument() const;

    std::string_view document_;
    bool referencesVisible_ = true;
    double references_ = 0;

    /// By entity: how many expansions one reference causes, counting one for a name not yet declared.
    std::map<std::u16string, double, std::less<>> expansions_;
    std::set<std::u16string, std::less<>> usedBeforeDeclared_;
    /// The most by which those names can have made a count too small.
    double lateFactor_ = 1;
    double mostExpansions_ = 0;
    std::size_t longestReplacement_ = 0;

    std::size_t declaredAttributes_ = 0;
    std::size_t defaultCharacters_ = 0;
};

}  // namespace tarvik::util::xml
