#include "pomu2/xml/ErgebnisXml.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "pomu2/xml/ErgebnisMischer.h"
#include "pomu2/xml/Namensraeume.h"
#include "pomu2/xml/PomuErgebnis.h"
#include "util/text/Concat.h"
#include "util/xml/Transcoding.h"
#include "util/xml/Xerces.h"
#include "util/xml/XmlParser.h"
#include "util/xml/XmlStreamWriter.h"

namespace tarvik::pomu2 {
namespace {

using namespace util::xml;
using XmlError = PomuErgebnis::XmlError;

constexpr std::string_view WURZEL = "TarvikBearbeiteVorgang";
constexpr std::string_view FEHLER = "FehlerRegelpruefung";
constexpr std::string_view ERFOLG = "Erfolg";

// A new document of plain texts, which is nearly every one, is written without a DOM. The bytes are the same.

/// False for a text that the serializer of Xerces would refuse, drop or write in a way of its own.
bool istSchlicht(const ErgebnisElement::Angabe& angabe) {
    const auto istSteuerzeichen = [](unsigned char c) { return c < ' ' || (c >= 0x7F && c < 0xA0); };
    const std::string& text = angabe.text;
    return text.empty()
           || (text.find_first_not_of(' ') != std::string::npos
               && std::none_of(text.begin(), text.end(), istSteuerzeichen));
}

bool hatSchlichteTexte(const ErgebnisElement& element) {
    return std::all_of(element.angaben.begin(), element.angaben.end(), istSchlicht);
}

void schreibeDirekt(std::string_view name, const ErgebnisElement& element, XmlStreamWriter& xml) {
    xml.writeCharacters("\n\n  ");
    const auto istLeer = [](const ErgebnisElement::Angabe& angabe) { return angabe.text.empty(); };
    if (std::all_of(element.angaben.begin(), element.angaben.end(), istLeer)) {
        xml.writeEmptyElement(name);
        return;
    }
    xml.writeStartElement(name);
    for (const ErgebnisElement::Angabe& angabe : element.angaben) {
        if (!istLeer(angabe)) {
            xml.writeCharacters("\n    ");
            xml.writeTextElement(angabe.name, angabe.text);
        }
    }
    xml.writeCharacters("\n  ");
    xml.writeEndElement();
}

/// Nothing where a text is not plain. A new document holds every error, as no more are recorded than it
/// may hold. Each is written as it is made, so that many of them cost no more each than a few.
std::optional<std::string> schreibeDirekt(const ErgebnisInhalt& inhalt) {
    if (!hatSchlichteTexte(inhalt.erfolg)) {
        return std::nullopt;
    }
    std::string text =
        concat(R"(<?xml version="1.0" encoding=")", ENCODING_NAME, "\" standalone=\"no\" ?>\n");
    XmlStreamWriter xml(text, ENCODING_NAME, false);
    xml.writeStartElement(WURZEL);
    xml.writeAttribute("xmlns", ERGEBNIS_NAMESPACE);
    if (inhalt.anzahlFehler == 0) {
        schreibeDirekt(ERFOLG, inhalt.erfolg, xml);
    }
    for (std::size_t i = 0; i < inhalt.anzahlFehler; ++i) {
        const ErgebnisElement fehler = inhalt.fehler(i);
        if (!hatSchlichteTexte(fehler)) {
            return std::nullopt;
        }
        const std::size_t vorher = text.size();
        schreibeDirekt(FEHLER, fehler, xml);
        if (i == 0) {
            // Findings are much alike, and copying a text of many megabytes as it grows costs more than
            // writing it.
            text.reserve(text.size() + (text.size() - vorher) * (inhalt.anzahlFehler - 1) * 5 / 4);
        }
    }
    xml.writeCharacters("\n\n");
    xml.writeEndElement();
    text += '\n';
    return text;
}

}  // namespace

std::string schreibeErgebnisXml(std::string_view bisher, const ErgebnisInhalt& inhalt) {
    constexpr const char* KEIN_SPEICHER = "Nicht genuegend Arbeitsspeicher fuer das Fehlerrueckgabe-XML";
    try {
        if (bisher.empty()) {
            if (std::optional<std::string> text = schreibeDirekt(inhalt)) {
                return std::move(*text);
            }
        }
        return mischeErgebnisXml(bisher, inhalt);
    } catch (const xercesc::OutOfMemoryException&) {
        throw XmlError(KEIN_SPEICHER);
    } catch (const XmlOutOfMemory&) {
        throw XmlError(KEIN_SPEICHER);
    } catch (const xercesc::SAXException& fehler) {
        throw XmlError(concat("Fehler in Xerces: ", transcodeLeniently(viewOf(fehler.getMessage()))));
    } catch (const xercesc::XMLException& fehler) {
        throw XmlError(concat("Fehler in Xerces: ", transcodeLeniently(viewOf(fehler.getMessage()))));
    }
}

}  // namespace tarvik::pomu2
