#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/plugin2/ILogger.h"
#include "platform/plugin2/IVerarbeitungsKontext.h"

namespace tarvik::pomu2 {

class FeldVerzeichnis;
class POMUErklDaten;

enum class Dialekt {
    EDS,  ///< the entry dialect: a flat list of fields, grouped by sub-area at most
    NDS,  ///< the payload dialect: fields grouped by form
};

/// Reads a declaration's XML. Each operation answers a result code and logs why it refuses a document;
/// the logger may be null. Only a lack of memory is thrown.
class ErklaerungssteuerReader {
public:
    /// Read the request's input. On success alone, the request gets a POMUNutzdatenListe with the one
    /// block, and the part of its input that the block was read from.
    int readEds(iface::IVerarbeitungsKontext& anfrage, const FeldVerzeichnis& felder, iface::ILogger* logger);
    int readNds(iface::IVerarbeitungsKontext& anfrage, const FeldVerzeichnis& felder, iface::ILogger* logger);

    /// Fills `daten` from `xml`. After a failure they are half filled.
    int readErklXmlDaten(POMUErklDaten& daten, Dialekt dialekt, std::string_view xml,
                         const FeldVerzeichnis& felder, iface::ILogger* logger);

private:
    int read(iface::IVerarbeitungsKontext& anfrage, Dialekt dialekt, const FeldVerzeichnis& felder,
             iface::ILogger* logger);

    /// The block's text in the input that was last read with success.
    std::string_view block_;
};

}  // namespace tarvik::pomu2
