#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "platform/print2/FormatState.h"
#include "platform/print2/FormatTemplate.h"

namespace tarvik::print2::formatting::finder {

/// The class that a `bedingung` element of the template names.
class TARVIK_EXPORT FormatConditionalAssignmentPredicate : public BaseObject {
public:
    /// Whether the condition holds where the walk stands. `place` is the alternative that asks, or null.
    virtual bool evaluate(FormatState& state, const FormatTemplateInstanceAbstract* place) const = 0;

    std::optional<std::string_view> getParameter(std::string_view name) const {
        return parameters_.getStringVariable(name);
    }
    void setParameters(SimplyTypedMap parameters) { parameters_ = std::move(parameters); }

private:
    SimplyTypedMap parameters_;
};

}  // namespace tarvik::print2::formatting::finder
