#pragma once

#include <array>
#include <string>
#include <string_view>

#include "pomu2/xml/ErklElemente.h"
#include "pomu2/xml/FeldAblage.h"
#include "pomu2/xml/LeseProtokoll.h"
#include "util/xml/XmlParser.h"

namespace tarvik::pomu2 {

using util::xml::XmlAttributes;

/// Fills a data block from the events of one document: all that the two dialects have in common.
/// An element belongs to the structural elements that are open, at whatever depth it stands in them.
/// Refuses a document by throwing ReaderException.
class ErklHandler : public util::xml::XmlHandler {
public:
    /// All must outlive the handler. The logger may be null.
    ErklHandler(POMUErklDaten& daten, const FeldVerzeichnis& felder, iface::ILogger* logger)
        : daten_(daten), protokoll_(logger), ablage_(daten, felder, protokoll_) {}

    void setLocator(const util::xml::XmlLocator& locator) final { protokoll_.setLocator(locator); }
    void startElement(std::u16string_view localName, XmlAttributes attribute) final;
    void endElement(std::u16string_view localName) final;
    void characters(std::u16string_view text) final { protokoll_.transkodiere(text, text_); }
    /// A declaration's values are those that it shows.
    bool allowsAttributeLists() const final { return false; }

    /// The part of the parsed document that holds the block: from behind the start tag before it to behind
    /// the last end tag within DatenTeil. Empty, but inside `xml`, where there is no such part.
    std::string_view getBlock(std::string_view xml) const;

protected:
    /// Where a start tag stands with regard to a structural element.
    enum class Lage { AUSSERHALB, BEGINN, INNERHALB };
    enum class Anzahl { BELIEBIG, EINMAL };

    static constexpr std::u16string_view SCHEMA_INSTANCE = u"http://www.w3.org/2001/XMLSchema-instance";

    /// A start tag within Jahressteuererklaerung and outside Vorsatz. False where it is not the dialect's.
    virtual bool starteFelder(XmlAttributes attribute) = 0;
    /// The end tag of a structural element, after a Feld has been stored.
    virtual void beendeStruktur(Struktur element) = 0;
    virtual bool kenntTeleNummer() const = 0;
    virtual void setzeTeleNummer(const std::string& text) = 0;

    /// Opens `element` if the current start tag is its own, unless that nests it or is one too many.
    Lage pruefeElement(Struktur element, Anzahl erlaubt);
    /// Allows one more of an element that may stand once.
    void vergiss(Struktur element) { zustand(element).anzahl = 0; }
    /// Warns of the current start tag. `ort` is empty or begins with a blank.
    void ignoriereElement(std::string_view ort) const;

    /// Calls `nimm` with local name and value of each attribute. Where it answers false, calls `warne` with
    /// the name in ISO-8859-15, but for the attributes of xsi. Only the attributes without a namespace
    /// belong to the dialect: one in a namespace that `nimm` takes refuses the document, so that it can
    /// neither stand in for nor replace the element's own.
    void leseAttribute(XmlAttributes attribute, auto nimm, auto warne) const {
        for (const util::xml::XmlAttribute& attribut : attribute) {
            if (nimm(attribut.localName, attribut.value)) {
                if (!attribut.namespaceUri.empty()) [[unlikely]] {
                    verweigereAttributImNamensraum(attribut.localName);
                }
            } else if (attribut.namespaceUri != SCHEMA_INSTANCE) {
                const std::string name = protokoll_.transkodiere(attribut.localName);
                protokoll_.transkodiere(attribut.value);
                warne(name);
            }
        }
    }
    [[noreturn]] void verweigereAttributImNamensraum(std::u16string_view name) const;

    /// As leseAttribute, with the warning that names the element.
    void leseAttributeVon(std::string_view element, XmlAttributes attribute, auto nimm) const {
        leseAttribute(attribute, nimm, [&](const std::string& name) {
            protokoll_.warnung("Unbekanntes Attribut ", name, " in Element ", element);
        });
    }

    /// Which of the attributes that both dialects require a Feld had.
    struct Pflichtattribute {
        bool index = false;
        bool lfdNr = false;
        bool nr = false;
        bool wert = false;
    };

    /// Takes index, nr or wert into the Feld's state. False for any other name.
    bool nimmFeldAttribut(std::u16string_view name, std::u16string_view wert, Pflichtattribute& gesehen);
    void pruefePflichtattribute(Pflichtattribute gesehen) const;

    POMUErklDaten& daten_;
    LeseProtokoll protokoll_;
    FeldZustand feld_;

private:
    struct Zustand {
        bool offen = false;
        std::size_t anzahl = 0;
    };

    Zustand& zustand(Struktur element) { return zustaende_[static_cast<std::size_t>(element)]; }
    bool in(Struktur element) const { return zustaende_[static_cast<std::size_t>(element)].offen; }
    std::string startName() const { return protokoll_.transkodiere(startName_); }

    bool starteNutzdatenHeader(XmlAttributes attribute);
    void starteInNutzdatenHeader(XmlAttributes attribute);
    bool starteNutzdaten(XmlAttributes attribute);
    bool starteJahressteuererklaerung(XmlAttributes attribute);
    bool starteVorsatz(XmlAttributes attribute);
    void starteTextElement(Struktur eltern, std::string_view ort, XmlAttributes attribute);
    void pruefeKeineAttribute(XmlAttributes attribute) const;
    void leseTextAttribute(XmlAttributes attribute, std::string_view element);
    Struktur elternDesTextes() const;
    /// Whether `element`, standing where it does, is a text of the header.
    bool istText(std::u16string_view element) const;
    void setzeText(std::u16string_view element);

    FeldAblage ablage_;
    std::array<Zustand, ANZAHL_STRUKTUREN> zustaende_;
    /// The start tag that is being handled.
    std::u16string_view startName_;
    Struktur start_ = Struktur::KEINE;
    /// The characters since the last tag.
    std::string text_;
    /// The text element of the header whose start tag was the last tag, or empty. An element within it
    /// would cut off the text before it, so it refuses the document.
    std::u16string offenerText_;

    std::size_t hinterStartTag_ = 0;
    std::size_t hinterEndTag_ = 0;
    std::size_t blockAnfang_ = 0;
    std::size_t blockEnde_ = 0;
};

}  // namespace tarvik::pomu2
