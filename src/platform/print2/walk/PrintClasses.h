#pragma once

#include <memory>
#include <vector>

#include "platform/print2/FormatConditionalAssignmentPredicate.h"
#include "platform/print2/FormatFixationExternalClass.h"
#include "platform/print2/IteratorAttendant.h"
#include "platform/print2/Names.h"
#include "platform/print2/template/Template.h"
#include "platform/print2/walk/ObjectRegistry.h"

namespace tarvik::print2 {

/// The objects of one printout. All are created beforehand, so that an unknown class is noticed whatever the
/// data reach.
struct PrintClasses {
    using Condition = formatting::finder::FormatConditionalAssignmentPredicate;

    /// Throws TemplateError.
    PrintClasses(const Template& source, const ObjectRegistry& registry, Betriebsmodus mode);

    /// May be null.
    std::unique_ptr<FormatFixationExternalClass> fixation;
    /// As the configuration of the operating mode lists them.
    std::vector<std::unique_ptr<IteratorAttendant>> attendants;
    /// As the template lists them.
    std::vector<std::unique_ptr<Condition>> conditions;
};

}  // namespace tarvik::print2
