#pragma once

#include <array>
#include <cstdint>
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
    /// All must outlive the handler, and `felder` also the block. The logger may be null.
    ErklHandler(POMUErklDaten& daten, const FeldVerzeichnis& felder, iface::ILogger* logger)
        : daten_(daten), protokoll_(logger), ablage_(daten, felder, protokoll_) {}
    /// Asks `meta` about each field, and fills the block as the directory of `meta` would.
    ErklHandler(POMUErklDaten& daten, const vaduravozu_22_0::IMetaDatenartVZApp& meta, iface::ILogger* logger)
        : daten_(daten), protokoll_(logger), ablage_(daten, meta, protokoll_) {}

    void setLocator(const util::xml::XmlLocator& locator) final { protokoll_.setLocator(locator); }
    void startElement(std::u16string_view localName, XmlAttributes attribute) final;
    void endElement(std::u16string_view localName) final;
    /// Only a text of the header is kept; any other is checked alone.
    void characters(std::u16string_view text) final {
        if (offenerText_.empty()) {
            protokoll_.pruefe(text);
        } else {
            protokoll_.transkodiere(text, text_);
        }
    }
    /// A declaration's values are those that it shows.
    bool allowsAttributeLists() const final { return false; }

    /// The part of the parsed document that holds the block: from behind the start tag before it to behind
    /// the last end tag within DatenTeil. Empty, but inside `xml`, where there is no such part, as in a
    /// document without Nutzdatenblock.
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
    Lage pruefeElement(Struktur element, Anzahl erlaubt) {
        if (start_ != element) {
            return in(element) ? Lage::INNERHALB : Lage::AUSSERHALB;
        }
        if (in(element)) [[unlikely]] {
            verweigereVerschachtelung();
        }
        offen_ |= strukturBit(element);
        if (++anzahl_[static_cast<std::size_t>(element)] > 1 && erlaubt == Anzahl::EINMAL) [[unlikely]] {
            verweigereZuViele(element);
        }
        return Lage::BEGINN;
    }
    /// Allows one more of an element that may stand once.
    void vergiss(Struktur element) { anzahl_[static_cast<std::size_t>(element)] = 0; }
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

    /// Takes index, nr or wert into the Feld's state. False for any other attribute.
    bool nimmFeldAttribut(Attribut art, std::u16string_view wert, Pflichtattribute& gesehen) {
        switch (art) {
            case Attribut::NR:
                feld_.nr.clear();
                protokoll_.transkodiere(wert, feld_.nr);
                gesehen.nr = true;
                return true;
            case Attribut::INDEX:
                feld_.index.lies(wert, protokoll_);
                gesehen.index = true;
                return true;
            case Attribut::WERT:
                feld_.wert.clear();
                protokoll_.transkodiere(wert, feld_.wert);
                gesehen.wert = true;
                return true;
            default: return false;
        }
    }
    void pruefePflichtattribute(Pflichtattribute gesehen) const {
        if (!gesehen.index || !gesehen.lfdNr || !gesehen.nr || !gesehen.wert) [[unlikely]] {
            verweigereFeld(gesehen);
        }
    }

    POMUErklDaten& daten_;
    LeseProtokoll protokoll_;
    FeldZustand feld_;

private:
    /// The elements around the field part, and those of them that are open within it.
    static constexpr std::uint32_t UMGEBUNG_DER_FELDER =
        strukturBit(Struktur::NUTZDATENBLOCK) | strukturBit(Struktur::NUTZDATEN_HEADER)
        | strukturBit(Struktur::NUTZDATEN) | strukturBit(Struktur::JAHRESSTEUERERKLAERUNG)
        | strukturBit(Struktur::VORSATZ);
    static constexpr std::uint32_t IM_FELDTEIL = strukturBit(Struktur::NUTZDATENBLOCK)
                                                 | strukturBit(Struktur::NUTZDATEN)
                                                 | strukturBit(Struktur::JAHRESSTEUERERKLAERUNG);

    bool in(Struktur element) const { return (offen_ & strukturBit(element)) != 0; }
    std::string startName() const { return protokoll_.transkodiere(startName_); }

    [[noreturn]] void verweigereVerschachtelung() const;
    [[noreturn]] void verweigereZuViele(Struktur element) const;
    [[noreturn]] void verweigereFeld(Pflichtattribute gesehen) const;
    /// A start tag outside the field part: the header, and the elements around the fields. Kept out of
    /// startElement, whose code for the fields must stay small to stay in the cache.
    [[gnu::noinline]] void starteAusserhalbDerFelder(XmlAttributes attribute);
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
    /// One bit for each structural element that is open.
    std::uint32_t offen_ = 0;
    /// How many of each have begun, or since vergiss.
    std::array<std::size_t, ANZAHL_STRUKTUREN> anzahl_{};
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
