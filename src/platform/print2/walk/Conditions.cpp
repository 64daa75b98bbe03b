/*
 * Conditions by which a template chooses between alternatives. They look at the local variables
 * and compare values in their printed form.
 */
#include "platform/print2/walk/Conditions.h"

#include "util/text/Concat.h"

namespace tarvik::print2 {
namespace {

// Null stands alike for a missing scope, a missing parameter and an undefined variable, so the
// callers treat these cases as false.
const SimplyTypedMap::Value* findVariable(FormatState& state, std::optional<std::string_view> name) {
    const FormatStateVariables* variables = state.getVariables(FormatState::variable_scope_t::LOCAL);
    return variables == nullptr || !name ? nullptr : variables->find(*name);
}

bool readsAs(const SimplyTypedMap::Value& value, std::string_view text) {
    if (const auto* string = std::get_if<std::string>(&value)) {
        return *string == text;
    }
    return std::visit([](const auto& number) { return concat(number); }, value) == text;
}

}  // namespace

bool Bedingung_istWahr::evaluate(FormatState& /*state*/,
                                 const FormatTemplateInstanceAbstract* /*place*/) const {
    return true;
}

bool Bedingung_istGesetzt::evaluate(FormatState& state,
                                    const FormatTemplateInstanceAbstract* /*place*/) const {
    const SimplyTypedMap::Value* value = findVariable(state, getParameter("variable"));
    // A number never prints as empty text, so even 0 counts as set.
    return value != nullptr && !readsAs(*value, "");
}

bool Bedingung_variablenWert::evaluate(FormatState& state,
                                       const FormatTemplateInstanceAbstract* /*place*/) const {
    const SimplyTypedMap::Value* value = findVariable(state, getParameter("variable"));
    // Without `wert` the comparison is with the empty text, which fits a variable that is defined
    // but empty, not an undefined one. The number 5 matches "5" but not "05".
    return value != nullptr && readsAs(*value, getParameter("wert").value_or(""));
}

}  // namespace tarvik::print2
