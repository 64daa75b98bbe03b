#pragma once

#include "platform/print2/FormatConditionalAssignmentPredicate.h"

/// The conditions that every template may use.
namespace tarvik::print2 {

class Bedingung_istWahr final : public formatting::finder::FormatConditionalAssignmentPredicate {
public:
    bool evaluate(FormatState& state, const FormatTemplateInstanceAbstract* place) const override;
};

/// The variable that the parameter "variable" names is defined, and is not the empty text.
class Bedingung_istGesetzt final : public formatting::finder::FormatConditionalAssignmentPredicate {
public:
    bool evaluate(FormatState& state, const FormatTemplateInstanceAbstract* place) const override;
};

/// The variable that the parameter "variable" names would be printed as the parameter "wert".
class Bedingung_variablenWert final : public formatting::finder::FormatConditionalAssignmentPredicate {
public:
    bool evaluate(FormatState& state, const FormatTemplateInstanceAbstract* place) const override;
};

}  // namespace tarvik::print2
