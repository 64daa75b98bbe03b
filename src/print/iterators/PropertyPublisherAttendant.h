#pragma once

#include <optional>
#include <string_view>

#include "platform/print2/IteratorAttendant.h"

namespace tarvik::print2 {

/// Publishes the properties of each printed field as local variables: under their own names, or, where the
/// component's parameter "exportModus" is "MAPPING", under names such as "feld.untersachbereich".
class PropertyPublisherAttendant final : public IteratorAttendant {
public:
    void beginIteration(FormatState& state, const Group& group) override;
    void beginField(FormatState& state, const Field& field, const DataField& data) override;

    /// The variable for a property, or nothing where it is not published. May point into `property`.
    std::optional<std::string_view> getExportSchluessel(std::string_view property) const;

private:
    enum class ExportModus { DURCHREICHEN, MAPPING };

    void publish(const PropertyInfo& property, FormatStateVariables& lokal) const;

    ExportModus modus_ = ExportModus::DURCHREICHEN;
};

}  // namespace tarvik::print2
