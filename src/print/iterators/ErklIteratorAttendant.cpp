/*
 * Keeps the last Sachbereich seen in one global variable, which each ending field overwrites if it
 * has a Sachbereich; a field without one leaves the earlier value standing, and without global
 * variables nothing is stored.
 */
#include "print/iterators/ErklIteratorAttendant.h"

#include "platform/print2/Names.h"
#include "print/PrintLog.h"

namespace tarvik::print2 {

void ErklIteratorAttendant::endField(FormatState& state, const Field& /*field*/, const DataField& data) {
    const printlog::Trace trace("ErklIteratorAttendant", "endField");
    if (!data.hasSachbereich()) {
        return;
    }
    if (FormatStateVariables* global = ACCESS.getVariables(state, Scope::GLOBAL)) {
        global->setStringVariable(CONTEXT_KEY_LETZTER_SB, data.getSachbereich());
        printlog::debug(128).write("Setze >", CONTEXT_KEY_LETZTER_SB, "< auf >", data.getSachbereich(), '<');
    }
}

}  // namespace tarvik::print2
