#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/print2/Variables.h"
#include "platform/print2/template/Element.h"

namespace tarvik::print2 {

/// A text in which "${name}" stands for a variable. One that is not defined is empty, and a variable's value
/// is never searched for further ones.
class TextPattern {
public:
    /// From the element's text. Throws TemplateError for a name that is not closed.
    explicit TextPattern(const Element& element);

    /// No more than the first `maxLength` bytes.
    std::string expand(const SimplyTypedMap& variables, std::size_t maxLength) const;

private:
    struct Piece {
        std::string literal;
        /// Follows the literal; empty in the last piece.
        std::string variable;
    };

    std::vector<Piece> pieces_;
};

}  // namespace tarvik::print2
