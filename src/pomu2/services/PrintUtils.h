#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/print2/IPrintEngine.h"
#include "pomu2/services/DruckvorlageBeschreibung.h"
#include "rules/base/IVRValidator.h"

namespace tarvik::pomu2 {

/// The way from a form's service to the host's print engine. Pointers may be null.
class PrintUtils {
public:
    /// How a registration names the template: "2014_77.xml*1.6.6.2.6".
    static std::string getDruckvorlageInformation(const DruckvorlageBeschreibung& beschreibung);

    /// Sets `text` to the template that the setting "test.druckvorlage" holds or names, and without one to
    /// the inflated zlib stream `druckvorlage`. False where the stream does not inflate; throws
    /// std::bad_alloc where memory runs out.
    static bool getPageDescription(std::span<const unsigned char> druckvorlage,
                                   const DruckvorlageBeschreibung& beschreibung, std::string& text,
                                   const iface::IEinstellungen* einstellungen, iface::ILogger* logger);

    /// Prints the request's blocks until one fails. Answers OK, the engine's code, or ALLGEMEINER_FEHLER
    /// where there are no data, a field's sub-area is no number, or the engine throws a std::exception other
    /// than std::bad_alloc, which is passed on.
    static int doPrinting(iface::IVerarbeitungsKontext& anfrage, print2::IPrintEngine& engine,
                          const iface::IDefdaten& defdaten, iface::IHostObjekt* druckArgument,
                          std::string_view druckvorlage, vaduravozu_22_0::IVRValidator& validator,
                          iface::ILogger* logger);
};

}  // namespace tarvik::pomu2
