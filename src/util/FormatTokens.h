#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "util/Strings.h"

namespace tarvik::util {

/// A token of a date or time pattern, and the operation that gives its text.
template <typename Value>
struct FormatToken {
    std::string_view token;
    std::string (Value::*text)() const;
};

/// Replaces one token after the other, each everywhere in the pattern.
template <typename Value>
std::string replaceTokens(std::string_view pattern, const Value& value,
                          std::initializer_list<FormatToken<Value>> tokens) {
    std::string result(pattern);
    for (const auto& [token, text] : tokens) {
        if (result.find(token) != std::string::npos) {
            result = replaceAll(result, token, (value.*text)());
        }
    }
    return result;
}

}  // namespace tarvik::util
