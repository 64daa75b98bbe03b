#pragma once

#include <string>
#include <string_view>

#include "platform/print2/IteratorAttendant.h"
#include "print/StateAccess.h"

namespace tarvik::print2 {

/// Fills the local variables that the template prints: form, sub-area and row, the space above the first
/// field of a block, and each field's columns. All its state lives in those variables.
class BasicIteratorAttendant : public IteratorAttendant {
public:
    struct Druckwerte {
        std::string wert;
        /// What is printed beside the Kennzahl.
        std::string kennzahlWert;
    };

    void beginPrintout(FormatState& state, const Group& group, unsigned formNumber) override;
    void beginBlock(FormatState& state, const Group& group) override;
    void beginMultiBlock(FormatState& state, const Group& group, int index) override;
    void beginSubArea(FormatState& state, const Group& group, int untersachbereich) override;
    void beginField(FormatState& state, const Field& field, const DataField& data) override;

    virtual Druckwerte formatiereWerte(FormatState& state, const DataField& feld) const;
    /// The legal form that the field's code stands for.
    virtual std::string mapRechtsform(const DataField& feld) const;
    /// The denomination that the field's code stood for in that year. Empty without a data-set service.
    virtual std::string mapReligion(FormatState& state, const DataField& feld,
                                    int veranlagungszeitraum) const;

protected:
    static constexpr StateAccess ACCESS{"BasicIteratorAttendant", "wird ignoriert"};

    /// Empty where the fixation has exported none.
    static std::string_view getVeranlagungszeitraum(FormatState& state);
    /// Marks the next field as the first of its block.
    static void setzeErstesFeldMerker(FormatStateVariables& variablen);
};

}  // namespace tarvik::print2
