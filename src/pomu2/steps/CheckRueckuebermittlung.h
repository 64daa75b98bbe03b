#pragma once

#include "pomu2/steps/IStep.h"

namespace tarvik::pomu2 {

/// The wishes for the return delivery of the assessment: each by itself, and against each other.
class CheckRueckuebermittlung final : public Step<CheckRueckuebermittlung, IErklProcessingStep> {
public:
    using Step::Step;
    int process(POMUErklDaten& erklaerung, const Umgebung& umgebung) override;
};

}  // namespace tarvik::pomu2
