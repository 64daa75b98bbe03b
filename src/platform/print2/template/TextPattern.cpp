/*
 * Splits a text once into pairs of literal and variable name, and later joins the literals with
 * the current values as often as needed.
 */
#include "platform/print2/template/TextPattern.h"

#include "util/text/Concat.h"

namespace tarvik::print2 {

TextPattern::TextPattern(const Element& element) {
    constexpr std::string_view OPENING = "${";
    std::string_view rest = element.text;
    for (std::size_t opening = rest.find(OPENING); opening != rest.npos; opening = rest.find(OPENING)) {
        const std::size_t name = opening + OPENING.size();
        const std::size_t closing = rest.find('}', name);
        if (closing == rest.npos) {
            element.fail("ein Variablenname endet nicht");
        }
        // "Seite ${a} von ${b}" gives {"Seite ", "a"} and {" von ", "b"}; the piece added after
        // the loop is then empty.
        pieces_.push_back(
            {std::string(rest.substr(0, opening)), std::string(rest.substr(name, closing - name))});
        rest.remove_prefix(closing + 1);
    }
    pieces_.push_back({std::string(rest), {}});
}

std::string TextPattern::expand(const SimplyTypedMap& variables, std::size_t maxLength) const {
    std::string text;
    // The text never grows beyond maxLength, so the subtraction cannot wrap around.
    const auto append = [&](std::string_view piece) { text += piece.substr(0, maxLength - text.size()); };
    for (const Piece& piece : pieces_) {
        append(piece.literal);
        const SimplyTypedMap::Value* value = variables.find(piece.variable);
        // std::get_if accepts a null pointer, so an undefined variable passes both branches and
        // adds nothing.
        if (const auto* string = std::get_if<std::string>(value)) {
            append(*string);
        } else if (value != nullptr) {
            append(std::visit([](const auto& number) { return concat(number); }, *value));
        }
    }
    return text;
}

}  // namespace tarvik::print2
