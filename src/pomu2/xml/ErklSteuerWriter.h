#pragma once

#include <map>
#include <string>

#include "platform/plugin2/ILogger.h"
#include "platform/plugin2/IVerarbeitungsKontext.h"

namespace vaduravozu_22_0 {
class IMetaDatenartVZApp;
}

namespace tarvik::pomu2 {

/// From a form's name in the metadata to the name to write. The empty text leaves the form out.
using VordruckNamen = std::map<std::string, std::string>;

/// Writes a declaration in the payload dialect: ISO-8859-15, without XML declaration and without xmlns.
class ErklSteuerWriter {
public:
    /// Hands the request the text of its one block, and answers a result code. Where the block cannot be
    /// written faithfully, the request gets the well-formed beginning and the code tells of the failure.
    /// The logger may be null.
    static int write(iface::IVerarbeitungsKontext& anfrage, const vaduravozu_22_0::IMetaDatenartVZApp& meta,
                     iface::ILogger* logger, const VordruckNamen& vordruckNamen = {});
};

}  // namespace tarvik::pomu2
