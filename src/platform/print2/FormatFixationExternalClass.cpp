#include "platform/print2/FormatFixationExternalClass.h"

#include "platform/plugin2/Log.h"
#include "platform/print2/PrintUtil.h"
#include "platform/print2/data/Formatter.h"

namespace tarvik::print2 {

bool FormatFixationExternalClass::exportDataField(FormatState& state, std::string_view feldId,
                                                  SimplyTypedMap& exporte, std::string_view variable,
                                                  bool optional, std::string_view praefix) {
    using businesslogic::formatter::FieldContext;
    using businesslogic::formatter::FormatterFactory;

    const DataSetServiceTarvikDataImpl* service = getDataSetService(state);
    const DataField* field = service == nullptr ? nullptr : service->findDataField(feldId);
    if (field == nullptr) {
        if (!optional) {
            iface::logError(PrintUtil_getLogger(), "Das Feld ", feldId, " fehlt - ", variable,
                            " wird nicht exportiert");
        }
        return false;
    }
    FieldContext context(*field);
    context.setFormatState(&state);
    context.setPrintDaten(service->getPrintDaten());
    std::string kennzahlWert;
    const auto& formatter = FormatterFactory::getInstance(field->getFeldFormatTypId());
    exporte.setStringVariable(variable, concat(praefix, formatter.format(context, kennzahlWert)));
    return true;
}

}  // namespace tarvik::print2
