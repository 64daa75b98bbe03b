// The buffer that a host hands to `process`, to which a finding or the success is added.

#include "Fuzzer.h"
#include "pomu2/xml/ErgebnisXml.h"
#include "pomu2/xml/PomuErgebnis.h"
#include "util/xml/XmlDocument.h"

namespace tarvik::fuzz {
namespace {

void addTo(std::string_view puffer, const pomu2::ErgebnisInhalt& inhalt) {
    std::string xml;
    try {
        xml = pomu2::schreibeErgebnisXml(puffer, inhalt);
    } catch (const pomu2::PomuErgebnis::XmlError&) {
        return;
    }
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
