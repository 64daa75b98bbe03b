#pragma once

#include <list>
#include <string>
#include <string_view>

#include "platform/print2/FormatState.h"
#include "platform/print2/data/DataSetService.h"

namespace tarvik::print2 {

/// The class that the template's `fixierungsklasse` element names. It runs once, before the walk, and what
/// it exports becomes global variables.
class TARVIK_EXPORT FormatFixationExternalClass : public BaseObject {
public:
    /// `exportvariablen` are the names that the template expects.
    virtual void evaluate(FormatState& state, const std::list<std::string>& exportvariablen,
                          const SimplyTypedMap& parameter, SimplyTypedMap& exporte) = 0;
    /// The engine calls this after the walk.
    virtual void finish(FormatState& /*state*/) {}

    /// Exports `praefix` and the printed value of a field as `variable`. Where the field has no value it
    /// exports nothing and answers false, with an error line unless the field is `optional`.
    virtual bool exportDataField(FormatState& state, std::string_view feldId, SimplyTypedMap& exporte,
                                 std::string_view variable, bool optional, std::string_view praefix);

protected:
    /// Null where there is none.
    static const DataSetServiceTarvikDataImpl* getDataSetService(const FormatState& state) {
        return DataSetServiceTarvikDataImpl::of(state);
    }
    /// Null where there is none.
    static FormatStateVariables* getVariables(FormatState& state, FormatState::variable_scope_t scope) {
        return state.getVariables(scope);
    }
};

}  // namespace tarvik::print2
