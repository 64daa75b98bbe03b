#pragma once

#include "platform/print2/FormatFixationExternalClass.h"

namespace tarvik::kavo {

/// The fixation that this form's template names: that of any declaration, and who helped to prepare it.
class KAVOVorbereitung final : public print2::FormatFixationExternalClass {
public:
    void evaluate(print2::FormatState& state, const std::list<std::string>& exportvariablen,
                  const print2::SimplyTypedMap& parameter, print2::SimplyTypedMap& exporte) override;
};

}  // namespace tarvik::kavo
