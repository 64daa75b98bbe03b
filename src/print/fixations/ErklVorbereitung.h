#pragma once

#include "platform/print2/FormatFixationExternalClass.h"

namespace tarvik::print2 {

/// The fixation of a declaration: to the generic exports it adds those of the head, the key area and the
/// signature block, and the name of the file.
class ErklVorbereitung final : public FormatFixationExternalClass {
public:
    /// Exports nothing unless a declaration is being printed. Throws what BaseFixation2 throws, and
    /// std::out_of_range for a Zeitraum of fewer than two characters.
    void evaluate(FormatState& state, const std::list<std::string>& exportvariablen,
                  const SimplyTypedMap& parameter, SimplyTypedMap& exporte) override;
};

}  // namespace tarvik::print2
