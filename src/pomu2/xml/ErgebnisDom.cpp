/*
 * Merges new errors, or one success element, into an earlier result text by way of a DOM tree, and
 * prints the tree to a string. An empty earlier text starts a new document holding just the root;
 * any other is parsed and loses its success elements before anything is appended. Whether one was
 * removed decides if a new one may go in. Text merged into an earlier document is parsed again
 * before it is returned.
 */
#include "pomu2/xml/ErgebnisDom.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>

#include "pomu2/xml/Namensraeume.h"
#include "pomu2/xml/PomuErgebnis.h"
#include "util/text/Concat.h"
#include "util/xml/Transcoding.h"
#include "util/xml/Xerces.h"
#include "util/xml/XmlChBuffer.h"
#include "util/xml/XmlDocument.h"

namespace tarvik::pomu2 {
namespace {

using namespace util::xml;
using xercesc::DOMDocument;
using xercesc::DOMElement;
using XmlError = PomuErgebnis::XmlError;

constexpr std::string_view WURZEL = "TarvikBearbeiteVorgang";
constexpr std::string_view FEHLER = "FehlerRegelpruefung";
constexpr std::string_view ERFOLG = "Erfolg";

// Hands the pointer back unchanged, so a factory call can be checked within the expression that
// takes over or dereferences its result.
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
    // The tag name includes any prefix, so a prefixed root is refused even if its local name
    // matches. The namespace itself is not compared.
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
        // Fetched before the removal, because a detached node no longer has siblings to go on
        // from.
        DOMElement* naechstes = kind->getNextElementSibling();
        if (viewOf(kind->getTagName()) == erfolg.get()) {
            // Detaches the node but does not free it; its memory stays with the document until
            // that is released.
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
        // An entry without text leaves no child element. If all are empty, the element itself is
        // still appended, without children.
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
    // Counts errors at any depth below the root, not just its direct children. The length is taken
    // once, so the loop below has to keep the count up to date.
    std::size_t anzahl =
        dokument.getDocumentElement()->getElementsByTagName(XmlChBuffer(FEHLER).get())->getLength();
    // A maximum of 0 means no limit.
    const auto istVoll = [&] { return inhalt.maxFehler > 0 && anzahl >= inhalt.maxFehler; };
    if (inhalt.anzahlFehler == 0 && erfolgErlaubt && !istVoll()) {
        haengeAn(ERFOLG, inhalt.erfolg, dokument);
    }
    // With a maximum of 5, 3 errors present and 4 new ones, the first two are appended and the
    // other two are dropped silently.
    for (std::size_t i = 0; i < inhalt.anzahlFehler && !istVoll(); ++i, ++anzahl) {
        haengeAn(FEHLER, inhalt.fehler(i), dokument);
    }
}

std::string serialisiere(const DOMDocument& dokument, xercesc::DOMImplementation& dom) {
    const XercesPtr<xercesc::DOMLSSerializer> serializer(verlange(
        dom.createLSSerializer(), "DOM-Serializer fuer Fehlerrueckgabe-XML konnte nicht erstellt werden"));
    serializer->getDomConfig()->setParameter(xercesc::XMLUni::fgDOMWRTFormatPrettyPrint, true);
    // Declared before the output object that points to it, so that it is destroyed after it.
    xercesc::MemBufFormatTarget ziel;
    const XercesPtr<xercesc::DOMLSOutput> ausgabe(verlange(
        dom.createLSOutput(), "Ausgabeobjekt fuer Fehlerrueckgabe-XML konnte nicht erstellt werden"));
    ausgabe->setEncoding(XmlChBuffer(ENCODING_NAME).get());
    ausgabe->setByteStream(&ziel);

    constexpr const char* MELDUNG = "DOM-Dokument kann nicht in Fehlerrueckgabe-XML umgewandelt werden";
    try {
        // The serializer can report failure by its return value as well as by an exception; both
        // end in the same message.
        if (!serializer->write(&dokument, ausgabe.get())) {
            throw XmlError(MELDUNG);
        }
    } catch (const xercesc::DOMException&) {
        throw XmlError(MELDUNG);
    } catch (const xercesc::XMLException&) {
        throw XmlError(MELDUNG);
    }
    // The buffer is null-terminated and belongs to the target, so the text is copied into the
    // string before the target goes out of scope.
    return reinterpret_cast<const char*>(ziel.getRawBuffer());
}

}  // namespace

std::string schreibeErgebnisXmlMitDom(std::string_view bisher, const ErgebnisInhalt& inhalt) {
    initializeXerces();
    // Xerces owns the implementation object, hence a plain reference that is never released here.
    xercesc::DOMImplementation& dom =
        *verlange(xercesc::DOMImplementationRegistry::getDOMImplementation(u"LS"),
                  "Fehler in Xerces: DOM-Implementierung konnte nicht geladen werden");
    XercesPtr<DOMDocument> dokument =
        bisher.empty() ? XercesPtr<DOMDocument>(
            dom.createDocument(XmlChBuffer(ERGEBNIS_NAMESPACE).get(), XmlChBuffer(WURZEL).get(), nullptr))
                       : lies(bisher);
    // Must run before the additions, or it would remove the success element just added. It also
    // runs when new errors follow, so an earlier success does not remain beside them.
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

}  // namespace tarvik::pomu2
