#include "pomu2/xml/ErgebnisXml.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "pomu2/xml/Namensraeume.h"
#include "pomu2/xml/PomuErgebnis.h"
#include "util/text/Concat.h"
#include "util/xml/Transcoding.h"
#include "util/xml/Xerces.h"
#include "util/xml/XmlChBuffer.h"
#include "util/xml/XmlDocument.h"
#include "util/xml/XmlStreamWriter.h"

namespace tarvik::pomu2 {
namespace {

using namespace util::xml;
using xercesc::DOMDocument;
using xercesc::DOMElement;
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

// Every other document goes through the DOM.

template <typename T>
T* verlange(T* objekt, const char* meldung) {
    if (objekt == nullptr) {
        throw XmlError(meldung);
    }
    return objekt;
}

XercesPtr<DOMDocument> lies(std::string_view text) {
    constexpr std::string_view MELDUNG = "Fehler beim Parsen des Fehlerrueckgabe-XMLs";
    XercesPtr<DOMDocument> dokument;
    try {
        dokument = parseXmlDocument(text, "Rueckgabepuffer");
    } catch (const XmlParseError& fehler) {
        throw XmlError(concat(MELDUNG, ": ", fehler.what()));
    } catch (const xercesc::DOMException&) {
        throw XmlError(std::string(MELDUNG));
    }
    if (viewOf(dokument->getDocumentElement()->getTagName()) != XmlChBuffer(WURZEL).get()) {
        throw XmlError(concat("Root-Element hat nicht den Tag-Namen \"", WURZEL, '"'));
    }
    return dokument;
}

/// Whether there was one.
bool entferneErfolg(DOMElement& wurzel) {
    const XmlChBuffer erfolg(ERFOLG);
    bool entfernt = false;
    for (DOMElement* kind = wurzel.getFirstElementChild(); kind != nullptr;) {
        DOMElement* naechstes = kind->getNextElementSibling();
        if (viewOf(kind->getTagName()) == erfolg.get()) {
            wurzel.removeChild(kind);
            entfernt = true;
        }
        kind = naechstes;
    }
    return entfernt;
}

void haengeAn(std::string_view name, const ErgebnisElement& element, DOMDocument& dokument) {
    const XmlChBuffer namensraum(ERGEBNIS_NAMESPACE);
    const auto neuesKind = [&](xercesc::DOMNode* eltern, std::string_view tag) {
        return eltern->appendChild(dokument.createElementNS(namensraum.get(), XmlChBuffer(tag).get()));
    };
    try {
        xercesc::DOMNode* knoten = neuesKind(dokument.getDocumentElement(), name);
        for (const auto& [tag, text] : element.angaben) {
            if (!text.empty()) {
                neuesKind(knoten, tag)->appendChild(dokument.createTextNode(XmlChBuffer(text).get()));
            }
        }
    } catch (const xercesc::DOMException& fehler) {
        throw XmlError(concat(
            "Kann ", name == ERFOLG ? "Erfolg-Element" : "neues DOM-Element",
            " fuer Fehlerrueckgabe-XML nicht erzeugen: ", transcodeLeniently(viewOf(fehler.getMessage()))));
    }
}

void ergaenze(DOMDocument& dokument, const ErgebnisInhalt& inhalt, bool erfolgErlaubt) {
    std::size_t anzahl =
        dokument.getDocumentElement()->getElementsByTagName(XmlChBuffer(FEHLER).get())->getLength();
    const auto istVoll = [&] { return inhalt.maxFehler > 0 && anzahl >= inhalt.maxFehler; };
    if (inhalt.anzahlFehler == 0 && erfolgErlaubt && !istVoll()) {
        haengeAn(ERFOLG, inhalt.erfolg, dokument);
    }
    for (std::size_t i = 0; i < inhalt.anzahlFehler && !istVoll(); ++i, ++anzahl) {
        haengeAn(FEHLER, inhalt.fehler(i), dokument);
    }
}

std::string serialisiere(const DOMDocument& dokument, xercesc::DOMImplementation& dom) {
    const XercesPtr<xercesc::DOMLSSerializer> serializer(verlange(
        dom.createLSSerializer(), "DOM-Serializer fuer Fehlerrueckgabe-XML konnte nicht erstellt werden"));
    serializer->getDomConfig()->setParameter(xercesc::XMLUni::fgDOMWRTFormatPrettyPrint, true);
    xercesc::MemBufFormatTarget ziel;
    const XercesPtr<xercesc::DOMLSOutput> ausgabe(verlange(
        dom.createLSOutput(), "Ausgabeobjekt fuer Fehlerrueckgabe-XML konnte nicht erstellt werden"));
    ausgabe->setEncoding(XmlChBuffer(ENCODING_NAME).get());
    ausgabe->setByteStream(&ziel);

    constexpr const char* MELDUNG = "DOM-Dokument kann nicht in Fehlerrueckgabe-XML umgewandelt werden";
    try {
        if (!serializer->write(&dokument, ausgabe.get())) {
            throw XmlError(MELDUNG);
        }
    } catch (const xercesc::DOMException&) {
        throw XmlError(MELDUNG);
    } catch (const xercesc::XMLException&) {
        throw XmlError(MELDUNG);
    }
    return reinterpret_cast<const char*>(ziel.getRawBuffer());
}

std::string schreibeMitDom(std::string_view bisher, const ErgebnisInhalt& inhalt) {
    initializeXerces();
    xercesc::DOMImplementation& dom =
        *verlange(xercesc::DOMImplementationRegistry::getDOMImplementation(u"LS"),
                  "Fehler in Xerces: DOM-Implementierung konnte nicht geladen werden");
    XercesPtr<DOMDocument> dokument =
        bisher.empty() ? XercesPtr<DOMDocument>(
            dom.createDocument(XmlChBuffer(ERGEBNIS_NAMESPACE).get(), XmlChBuffer(WURZEL).get(), nullptr))
                       : lies(bisher);
    const bool erfolgErlaubt = bisher.empty() || entferneErfolg(*dokument->getDocumentElement());
    ergaenze(*dokument, inhalt, erfolgErlaubt);
    std::string text = serialisiere(*dokument, dom);
    if (!bisher.empty()) {
        // The serializer garbles some of what ISO-8859-15 cannot hold, and reports success. The tree of the
        // text read back is the size of the first, so that one goes first.
        dokument.reset();
        lies(text);
    }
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
        return schreibeMitDom(bisher, inhalt);
    } catch (const xercesc::OutOfMemoryException&) {
        throw XmlError(KEIN_SPEICHER);
    } catch (const XmlOutOfMemory&) {
        throw XmlError(KEIN_SPEICHER);
    } catch (const xercesc::SAXException& fehler) {
        throw XmlError(concat("Fehler in Xerces: ", transcodeLeniently(viewOf(fehler.getMessage()))));
    } catch (const xercesc::XMLException& fehler) {
        throw XmlError(concat("Fehler in Xerces: ", transcodeLeniently(viewOf(fehler.getMessage()))));
    } catch (const xercesc::DOMException& fehler) {
        throw XmlError(concat("Fehler in Xerces: ", transcodeLeniently(viewOf(fehler.getMessage()))));
    }
}

}  // namespace tarvik::pomu2
