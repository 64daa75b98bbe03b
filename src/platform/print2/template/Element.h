#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik::print2 {

/// The template cannot be printed from.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How deep elements may nest, counting those that they bring in by name. The walk recurses.
inline constexpr std::size_t MAX_TEMPLATE_DEPTH = 64;

/// An element of the template's XML. The readers of attributes throw TemplateError for a value that is not
/// of their kind.
struct Element {
    std::string name;
    std::size_t line = 0;
    std::map<std::string, std::string, std::less<>> attributes;
    /// Trimmed, and with one blank for each run of white space.
    std::string text;
    std::vector<Element> children;

    /// Empty where it is missing.
    std::string_view attribute(std::string_view key) const;
    std::string_view required(std::string_view key) const;
    /// No larger than a page; 0 where it is missing.
    float number(std::string_view key) const;
    /// Written as "#RRGGBB".
    std::optional<unsigned> colour(std::string_view key) const;
    /// The position of the value among `words`; 0 where it is missing.
    int choice(std::string_view key, std::initializer_list<std::string_view> words) const;
    bool flag(std::string_view key) const { return choice(key, {"nein", "ja"}) != 0; }

    /// Throws a TemplateError that names this element.
    [[noreturn]] void fail(std::string_view problem) const;
};

/// The root element of `xml`. Opens nothing that the document refers to. Throws TemplateError.
Element readElements(std::string_view xml);

}  // namespace tarvik::print2
