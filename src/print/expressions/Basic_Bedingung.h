#pragma once

#include <string_view>

#include "platform/print2/FormatConditionalAssignmentPredicate.h"
#include "print/StateAccess.h"

namespace tarvik::print2 {

/// A condition that a template may name: a name, and the function that decides it.
class Basic_Bedingung final : public formatting::finder::FormatConditionalAssignmentPredicate {
public:
    struct Definition {
        std::string_view name;
        bool (*gilt)(FormatState& state);
    };

    static constexpr StateAccess ACCESS{"Basic_Bedingung", "Bedingung wird ignoriert"};

    explicit Basic_Bedingung(const Definition& definition) : definition_(definition) {}

    bool evaluate(FormatState& state, const FormatTemplateInstanceAbstract* place) const override;

    // What the conditions are made of. Each is false where there is no field.
    static bool hatKennzahl(const DataField* feld);
    static bool hatMZI_1(const DataField* feld);
    static bool hatUntersachbereich(const DataItemDataField* feld);
    /// Whether the current field has a Sachbereich, and another than the last printed field that had one.
    static bool istSachbereichswechsel(FormatState& state);

private:
    Definition definition_;
};

}  // namespace tarvik::print2
