#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>

#include "rules/types/FormatParameter.h"
#include "rules/types/IFormatDefinition.h"

namespace vaduravozu_22_0 {

/// What the registry reads of a field.
struct FeldFormat {
    std::string_view name;
    FormatTabellenEintrag format;
};

/// The format definitions of one rule set: one for each format record, shared by that record's fields.
class ValidatorFeldData {
public:
    using DefinitionenNachRecord =
        std::unordered_map<FormatTabellenEintrag, std::unique_ptr<const IFormatDefinition>>;

    /// The records must outlive the registry; the two spans need not. A null record ends `formate`.
    /// Throws std::runtime_error for a repeated field name and for a field whose record is not in `formate`.
    ValidatorFeldData(std::span<const FormatTabellenEintrag> formate, std::span<const FeldFormat> felder);

    const FormatDefinitionen& getFeldFormatDefinitionen() const { return definitionenNachFeld_; }
    const DefinitionenNachRecord& getFormatDefinitionen() const { return definitionenNachRecord_; }
    /// Null for a record that is not in the format table.
    const IFormatDefinition* findeFormatDefinition(const FormatTabellenEintrag& record) const;

private:
    DefinitionenNachRecord definitionenNachRecord_;
    FormatDefinitionen definitionenNachFeld_;
};

}  // namespace vaduravozu_22_0
