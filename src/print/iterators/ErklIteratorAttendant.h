#pragma once

#include "print/iterators/BasicIteratorAttendant.h"

namespace tarvik::print2 {

/// The main attendant of a declaration's printout.
class ErklIteratorAttendant final : public BasicIteratorAttendant {
public:
    /// Notes the field's Sachbereich, if it has one, for the conditions of the fields that follow.
    void endField(FormatState& state, const Field& field, const DataField& data) override;
};

}  // namespace tarvik::print2
