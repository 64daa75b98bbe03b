#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/plugin2/Plugin2.h"

namespace tarvik::print2 {

/// Texts and numbers by name. A getter answers nothing for a variable of another type, and a text that it
/// answers is valid until that variable is set again.
class TARVIK_EXPORT SimplyTypedMap {
public:
    using Value = std::variant<std::string, int, unsigned>;

    SimplyTypedMap() = default;

    bool hasVariable(std::string_view name) const { return find(name) != nullptr; }
    std::optional<std::string_view> getStringVariable(std::string_view name) const;
    std::optional<int> getIntVariable(std::string_view name) const;
    /// Null where the variable is not defined.
    const Value* find(std::string_view name) const;

    void setStringVariable(std::string_view name, std::string_view value) { set(name, std::string(value)); }
    void setIntVariable(std::string_view name, int value) { set(name, value); }
    void setUnsignedVariable(std::string_view name, unsigned value) { set(name, value); }
    /// Sets each variable that `other` itself holds.
    void setAll(const SimplyTypedMap& other);

protected:
    explicit SimplyTypedMap(const SimplyTypedMap* outer) : outer_(outer) {}

private:
    void set(std::string_view name, Value value);

    std::map<std::string, Value, std::less<>> values_;
    const SimplyTypedMap* outer_ = nullptr;
};

/// The variables of one scope. Reads fall outward to the enclosing scopes; writes stay here.
class TARVIK_EXPORT FormatStateVariables : public SimplyTypedMap {
public:
    /// `outer` may be null.
    explicit FormatStateVariables(const FormatStateVariables* outer = nullptr, unsigned contextId = 0)
        : SimplyTypedMap(outer), contextId_(contextId) {}

    /// Tells the stores of one printout apart.
    unsigned getContextId() const { return contextId_; }

private:
    unsigned contextId_;
};

}  // namespace tarvik::print2
