#pragma once

#include "pomu2/steps/ProcessingSteps.h"
#include "rules/base/IVRValidator.h"

namespace tarvik::kavo {

/// All that processing does to a declaration of this form: the checks of the request and of the header, the
/// rules, and the enrichments. Findings do not keep the later steps from running.
class KAVOProcessingSteps final : public pomu2::IProcessingStep {
public:
    /// Both are borrowed, and `logger` may be null. Throws where the metadata are not those of this form.
    KAVOProcessingSteps(iface::ILogger* logger, vaduravozu_22_0::IVRValidator& validator);

    int process(iface::IVerarbeitungsKontext& anfrage, const pomu2::Umgebung& umgebung) override {
        return verarbeitung_.process(anfrage, umgebung);
    }
    int zaehleSchritte(std::string_view klassenname) const override {
        return verarbeitung_.zaehleSchritte(klassenname);
    }

private:
    pomu2::ProcessingSteps verarbeitung_;
};

}  // namespace tarvik::kavo
