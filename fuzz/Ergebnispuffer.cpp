// The buffer that a host hands to `process`, to which a finding or the success is added.

#include <optional>

#include "Fuzzer.h"
#include "pomu2/xml/ErgebnisDom.h"
#include "pomu2/xml/ErgebnisXml.h"
#include "pomu2/xml/PomuErgebnis.h"
#include "util/xml/XmlDocument.h"

namespace tarvik::fuzz {
namespace {

/// What the tree of Xerces writes, which the streaming writer must match byte for byte, and nothing for an
/// error. A buffer that is not well formed in a way that the tree has let pass is an error all the same.
std::optional<std::string> mitBaum(std::string_view puffer, const pomu2::ErgebnisInhalt& inhalt) {
    if (haeltNul(puffer)) {
        return std::nullopt;
    }
    try {
        return pomu2::schreibeErgebnisXmlMitDom(puffer, inhalt);
    } catch (...) {
        return std::nullopt;
    }
}

void addTo(std::string_view puffer, const pomu2::ErgebnisInhalt& inhalt) {
    std::string xml;
    const std::optional<std::string> erwartet = mitBaum(puffer, inhalt);
    try {
        xml = pomu2::schreibeErgebnisXml(puffer, inhalt);
    } catch (const pomu2::PomuErgebnis::XmlError&) {
        require(!erwartet, "an error where the tree gives one", erwartet.value_or(""));
        return;
    }
    require(erwartet == xml, "the bytes of the tree", erwartet.value_or("an error"), xml);
    try {
        util::xml::parseXmlDocument(xml, "Ergebnis");
    } catch (const util::xml::XmlParseError& fehler) {
        require(false, "the result is well formed", fehler.what(), xml);
    }
    if (inhalt.anzahlFehler > 0 && inhalt.maxFehler == 0) {
        require(xml.find(">neuer Befund<") != std::string::npos, "the result holds the finding", xml);
    }
}

}  // namespace
}  // namespace tarvik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarvik;
    const pomu2::ErgebnisElement befund{{{"FachlicheFehlerId", "1"}, {"Text", "neuer Befund"}}};
    const std::string_view puffer = fuzz::asText(data, size);
    fuzz::addTo(puffer, {.erfolg = {{{"Telenummer", "ABC"}}}});
    fuzz::addTo(
        puffer,
        {.anzahlFehler = 2, .fehler = [&](std::size_t) { return befund; }, .maxFehler = size % 2 * 2});
    return 0;
}
