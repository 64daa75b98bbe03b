#pragma once

#include <string_view>

#include "platform/print2/FormatState.h"
#include "platform/print2/data/DataSetService.h"

namespace tarvik::print2 {

using Scope = FormatState::variable_scope_t;

/// Reaches into a printout's state for a print class. What is missing is null, and costs a fatal line.
struct StateAccess {
    /// The name in the traces.
    std::string_view className;
    /// How the fatal lines end.
    std::string_view consequence;

    const DataSetServiceTarvikDataImpl* getDataSetService(const FormatState& state) const;
    FormatStateVariables* getVariables(FormatState& state, Scope scope) const;
};

/// The item behind a field. Null, with an error line, where it has none.
const AbstractDataItem* dataItemOf(const DataField& field);

}  // namespace tarvik::print2
