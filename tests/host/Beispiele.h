#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/Befund.h"
#include "host/Files.h"
#include "support/Beispiel.h"
#include "support/Pdf.h"
#include "util/Strings.h"
#include "util/text/Concat.h"

namespace tarvik::host {

/// Fails the test where there is nothing to replace.
inline std::string ersetze(std::string_view xml, std::string_view alt, std::string_view neu) {
    EXPECT_NE(xml.find(alt), std::string_view::npos) << alt;
    return util::replaceAll(xml, alt, neu);
}

inline std::string typischMit(std::string_view alt, std::string_view neu) {
    return ersetze(beispiel("typical.xml"), alt, neu);
}

inline std::string mitFeld(std::string_view xml, std::string_view nr, std::string_view wert) {
    return ersetze(xml, "</Vorsatz>",
                   concat("</Vorsatz><Feld nr='", nr, "' lfdNr='1' index='1' wert='", wert, "'/>"));
}

/// Its tab takes the result through the DOM, the deepest way a check goes.
inline std::string tabImTicket() {
    return ersetze(beispiel("faulty.xml"), "<NutzdatenTicket>", "<NutzdatenTicket>a\t");
}

inline std::vector<std::string> befundIds(std::string_view ergebnisXml) {
    std::vector<std::string> ids;
    for (const Befund& befund : leseBefunde(ergebnisXml)) {
        ids.push_back(befund.id);
    }
    return ids;
}

/// Whether the printout of `datei` is a draft; a final one asks to be filed, and has no watermark.
inline bool istEntwurf(const std::filesystem::path& datei) {
    const std::string text = test::pdfText(datei);
    const bool entwurf = text.find("*** Entwurf ***") != std::string::npos;
    EXPECT_EQ(text.find("Dieser Ausdruck ist für das Finanzamt bestimmt. Bitte reichen Sie ihn dort "
                        "unterschrieben ein.")
                  == std::string::npos,
              entwurf);
    EXPECT_EQ(test::pdfDurchscheinend(datei), entwurf);
    EXPECT_EQ(datei.stem().native().ends_with("_Preview"), entwurf);
    return entwurf;
}

}  // namespace tarvik::host
