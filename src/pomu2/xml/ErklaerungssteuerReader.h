#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/plugin2/ILogger.h"
#include "platform/plugin2/IVerarbeitungsKontext.h"

namespace vaduravozu_22_0 {
class IMetaDatenartVZApp;
}

namespace tarvik::pomu2 {

class FeldVerzeichnis;
class POMUErklDaten;

enum class Dialekt {
    EDS,  ///< the entry dialect: a flat list of fields, grouped by sub-area at most
    NDS,  ///< the payload dialect: fields grouped by form
};

/// Reads a declaration's XML. Each operation answers a result code and logs why it refuses a document;
/// the logger may be null. Only a lack of memory is thrown.
///
/// Each operation comes in two forms that answer alike: one asks the metadata about each field, the other
/// finds it in the metadata's directory, which is faster. A block read through a directory refers to it, so
/// the directory must outlive the block.
class ErklaerungssteuerReader {
public:
    /// Read the request's input. On success alone, the request gets a POMUNutzdatenListe with the one
    /// block, and the part of its input that the block was read from. Without metadata the answer is
    /// 610301006.
    int readEds(iface::IVerarbeitungsKontext& anfrage, const vaduravozu_22_0::IMetaDatenartVZApp* meta,
                iface::ILogger* logger);
    int readNds(iface::IVerarbeitungsKontext& anfrage, const vaduravozu_22_0::IMetaDatenartVZApp* meta,
                iface::ILogger* logger);
    int readEds(iface::IVerarbeitungsKontext& anfrage, const FeldVerzeichnis& felder, iface::ILogger* logger);
    int readNds(iface::IVerarbeitungsKontext& anfrage, const FeldVerzeichnis& felder, iface::ILogger* logger);

    /// Fills `daten` from `xml`, in the payload dialect where `nds` is set. After a failure they are half
    /// filled. Without a block or metadata the answer is 610301006.
    int readErklXmlDaten(POMUErklDaten* daten, bool nds, const std::string& xml,
                         const vaduravozu_22_0::IMetaDatenartVZApp* meta, iface::ILogger* logger);
    int readErklXmlDaten(POMUErklDaten& daten, Dialekt dialekt, std::string_view xml,
                         const FeldVerzeichnis& felder, iface::ILogger* logger);

private:
    template <typename Felder>
    int read(iface::IVerarbeitungsKontext& anfrage, Dialekt dialekt, const Felder& felder,
             iface::ILogger* logger);
    template <typename Felder>
    int lies(POMUErklDaten& daten, Dialekt dialekt, std::string_view xml, const Felder& felder,
             iface::ILogger* logger);

    /// The block's text in the input that was last read with success.
    std::string_view block_;
};

}  // namespace tarvik::pomu2
