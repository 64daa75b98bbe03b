/*
 * Collects code lists in a sorted map and writes them as one XML document, each key followed by
 * its codes.
 */
#include "pomu2/services/AuswahlListenWriter.h"

#include "pomu2/xml/Namensraeume.h"
#include "util/xml/XmlStreamWriter.h"

namespace tarvik::pomu2 {

void AuswahlListenWriter::add(std::string_view feldkennung, const std::vector<std::string>& codes) {
    // try_emplace leaves an existing entry alone, so a repeated key does not merge or replace
    // codes.
    listen_.try_emplace(std::string(feldkennung), codes);
}

void AuswahlListenWriter::write(std::string& xml) const {
    if (istLeer()) {
        return;
    }
    util::xml::XmlStreamWriter writer(xml, "ISO-8859-15", true);
    writer.setDefaultNamespace(AUSWAHLLISTEN_NAMESPACE);
    writer.writeStartDocument();
    writer.writeStartElement("TarvikGetAuswahlListen");
    // A key with no codes still gets its AuswahlListe, with the Feldkennung alone.
    for (const auto& [feldkennung, codes] : listen_) {
        writer.writeStartElement("AuswahlListe");
        writer.writeTextElement("Feldkennung", feldkennung);
        for (const std::string& code : codes) {
            writer.writeTextElement("ListenElement", code);
        }
        writer.writeEndElement();
    }
    writer.writeEndDocument();
}

}  // namespace tarvik::pomu2
