#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "platform/print2/BaseObject.h"
#include "platform/print2/Variables.h"

namespace tarvik::print2 {

/// The variables and services of one printout. A new one has neither.
class TARVIK_EXPORT FormatState {
public:
    enum class variable_scope_t : unsigned { GLOBAL = 1, LOCAL = 2 };

    FormatState() = default;
    FormatState(const FormatState&) = delete;
    FormatState& operator=(const FormatState&) = delete;

    /// The global store, or the innermost local one: that of the field while one is printed, else that of
    /// the walk. Null where there is none.
    FormatStateVariables* getVariables(variable_scope_t scope);
    /// The store that lasts as long as the scope: the local one is that of the walk. Null where there is
    /// none.
    FormatStateVariables* getScopeVariables(variable_scope_t scope);

    /// Opens a store inside the present ones: first the global one, then the walk's, then a field's.
    FormatStateVariables& pushVariables();
    void popVariables() { stores_.pop_back(); }

    /// `service` must outlive its use.
    void registerService(std::string_view name, BaseObject& service);
    /// Null where there is none of that name.
    BaseObject* getService(std::string_view name) const;

private:
    std::deque<FormatStateVariables> stores_;
    unsigned lastContextId_ = 0;
    std::map<std::string, BaseObject*, std::less<>> services_;
};

}  // namespace tarvik::print2
