#include "platform/print2/FormatState.h"

namespace tarvik::print2 {

FormatStateVariables* FormatState::getVariables(variable_scope_t scope) {
    FormatStateVariables* outermost = getScopeVariables(scope);
    return outermost != nullptr && scope == variable_scope_t::LOCAL ? &stores_.back() : outermost;
}

FormatStateVariables* FormatState::getScopeVariables(variable_scope_t scope) {
    const std::size_t depth = scope == variable_scope_t::GLOBAL ? 0 : 1;
    return depth < stores_.size() ? &stores_[depth] : nullptr;
}

FormatStateVariables& FormatState::pushVariables() {
    return stores_.emplace_back(stores_.empty() ? nullptr : &stores_.back(), ++lastContextId_);
}

void FormatState::registerService(std::string_view name, BaseObject& service) {
    services_.insert_or_assign(std::string(name), &service);
}

BaseObject* FormatState::getService(std::string_view name) const {
    const auto entry = services_.find(name);
    return entry == services_.end() ? nullptr : entry->second;
}

}  // namespace tarvik::print2
