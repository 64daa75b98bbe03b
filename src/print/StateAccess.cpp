#include "print/StateAccess.h"

#include "print/PrintLog.h"

namespace tarvik::print2 {

const DataSetServiceTarvikDataImpl* StateAccess::getDataSetService(const FormatState& state) const {
    const printlog::Trace trace(className, "getDataSetService");
    const auto* service = DataSetServiceTarvikDataImpl::of(state);
    if (service == nullptr) {
        printlog::fatal(256).write("Kann Service ", DataSetServiceTarvikDataImpl::NAME,
                                   " zum Zugriff auf TarvikData nicht auffinden - ", consequence);
    }
    return service;
}

FormatStateVariables* StateAccess::getVariables(FormatState& state, Scope scope) const {
    const printlog::Trace trace(className, "getVariables");
    FormatStateVariables* variables = state.getVariables(scope);
    if (variables == nullptr) {
        printlog::fatal(256).write("Kann auf den Variablenspeciher mit Gueltigkeitsbereich ",
                                   static_cast<unsigned>(scope), " nicht zugreifen - ", consequence, '!');
    }
    return variables;
}

const AbstractDataItem* dataItemOf(const DataField& field) {
    const auto* itemField = dynamic_cast<const DataItemDataField*>(&field);
    const AbstractDataItem* item = itemField == nullptr ? nullptr : itemField->getDataItem();
    if (item == nullptr) {
        printlog::error().write(
            "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen "
            "Data API benutzt werden!");
    }
    return item;
}

}  // namespace tarvik::print2
