#pragma once

#include "pomu2/steps/IStep.h"
#include "rules/base/meta/IMetaDatenartVZApp.h"

namespace tarvik::kavo {

/// Gives a new case a sort key in place of the tax number that it lacks: the receiving office, four letters
/// for the kind of business, two digits of the year, and the transmission number.
class KAVOOrdnungsmerkmal final : public pomu2::Step<KAVOOrdnungsmerkmal, pomu2::IErklProcessingStep> {
public:
    KAVOOrdnungsmerkmal(iface::ILogger* logger, const vaduravozu_22_0::IMetaDatenartVZApp& meta)
        : Step(logger), meta_(meta) {}

    /// A missing part is logged, and the key is stored all the same.
    int process(pomu2::POMUErklDaten& erklaerung, const pomu2::Umgebung& umgebung) override;

private:
    void meldeFallsLeer(std::string_view teil, std::string_view meldung) const;

    const vaduravozu_22_0::IMetaDatenartVZApp& meta_;
};

}  // namespace tarvik::kavo
