#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/print2/FormatState.h"
#include "platform/print2/FormatTemplate.h"
#include "platform/print2/data/DataField.h"

namespace tarvik::print2 {

/// An object that a `komponente` element of the template configures.
class TARVIK_EXPORT XMLConfigComponent : public BaseObject {
public:
    /// The component's own name, which need not be that of its class.
    const std::string& getName() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    /// The name of the class that it was created by.
    const std::string& getTypeCode() const { return typeCode_; }
    void setTypeCode(std::string_view typeCode) { typeCode_ = typeCode; }
    const SimplyTypedMap& getParameters() const { return parameters_; }
    void setParameters(SimplyTypedMap parameters) { parameters_ = std::move(parameters); }

private:
    std::string name_;
    std::string typeCode_;
    SimplyTypedMap parameters_;
};

/// Accompanies the walk through the template, and sets the variables that are printed. The attendants are
/// called in the order in which the template lists them.
class TARVIK_EXPORT IteratorAttendant : public XMLConfigComponent {
public:
    using Group = FormatTemplateInstanceGroupAbstract;
    using Field = FormatTemplateInstanceField;

    /// The whole walk.
    virtual void beginIteration(FormatState& /*state*/, const Group& /*group*/) {}
    virtual void endIteration(FormatState& /*state*/, const Group& /*group*/) {}
    /// A section of a form.
    virtual void beginBlock(FormatState& /*state*/, const Group& /*group*/) {}
    virtual void endBlock(FormatState& /*state*/, const Group& /*group*/) {}
    /// One value. Its conditions are evaluated between the two calls.
    virtual void beginField(FormatState& /*state*/, const Field& /*field*/, const DataField& /*data*/) {}
    virtual void endField(FormatState& /*state*/, const Field& /*field*/, const DataField& /*data*/) {}
    /// A line that belongs to no value.
    virtual void beginStaticField(FormatState& /*state*/, const Field& /*field*/) {}
    virtual void endStaticField(FormatState& /*state*/, const Field& /*field*/) {}
    /// The same inside a row.
    virtual void beginIndexedStaticField(FormatState& /*state*/, const Field& /*field*/, int /*index*/) {}
    virtual void endIndexedStaticField(FormatState& /*state*/, const Field& /*field*/, int /*index*/) {}
    /// One instance of a form.
    virtual void beginPrintout(FormatState& /*state*/, const Group& /*group*/, unsigned /*formNumber*/) {}
    virtual void endPrintout(FormatState& /*state*/, const Group& /*group*/, unsigned /*formNumber*/) {}
    /// The values of a form instance that lie in one sub-area.
    virtual void beginSubArea(FormatState& /*state*/, const Group& /*group*/, int /*untersachbereich*/) {}
    virtual void endSubArea(FormatState& /*state*/, const Group& /*group*/, int /*untersachbereich*/) {}
    /// One row of fields that are repeated together.
    virtual void beginMultiBlock(FormatState& /*state*/, const Group& /*group*/, int /*index*/) {}
    virtual void endMultiBlock(FormatState& /*state*/, const Group& /*group*/, int /*index*/) {}
    /// A section inside a row.
    virtual void beginIndexedBlock(FormatState& /*state*/, const Group& /*group*/, int /*index*/) {}
    virtual void endIndexedBlock(FormatState& /*state*/, const Group& /*group*/, int /*index*/) {}
    /// The alternative whose condition has held.
    virtual void beginTrigger(FormatState& /*state*/, const Group& /*group*/) {}
    virtual void endTrigger(FormatState& /*state*/, const Group& /*group*/) {}
    /// All rows of fields that are repeated together.
    virtual void beginMehrfachangabe(FormatState& /*state*/, const Group& /*group*/) {}
    virtual void endMehrfachangabe(FormatState& /*state*/, const Group& /*group*/) {}
};

}  // namespace tarvik::print2
