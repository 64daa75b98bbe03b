#pragma once

#include <string_view>

#include "rules/types/verifiers/Ziffern.h"

namespace vaduravozu_22_0 {

/// One member state's check of its VAT identification numbers.
class UstIdNrValidator {
public:
    using Regel = bool (*)(Ziffern);

    constexpr UstIdNrValidator(std::string_view laenderkuerzel, Regel regel)
        : laenderkuerzel_(laenderkuerzel), regel_(regel) {}

    /// `nummer` is the national part, without the prefix.
    bool isValid(std::string_view nummer) const { return regel_(Ziffern(nummer)); }
    constexpr std::string_view getLaenderkuerzel() const { return laenderkuerzel_; }

private:
    std::string_view laenderkuerzel_;
    Regel regel_;
};

class UstIdNrValidatorRegistry {
public:
    /// The check for a prefix in capitals (Greece has "EL"), or null. It lives as long as the library.
    static const UstIdNrValidator* getValidator(std::string_view laenderkuerzel);
};

}  // namespace vaduravozu_22_0
