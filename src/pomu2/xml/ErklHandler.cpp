/*
 * Walks a declaration tag by tag, keeping the open structural elements as bits in `offen_`. A
 * start tag within the field part goes straight to the dialect; others pass down a chain from the
 * block to header, Nutzdaten, Jahressteuererklaerung and Vorsatz, where each step opens its
 * element, handles the tag or passes it on. Texts of the header collect in `text_` and reach the
 * data block at their end tag, while attributes do so at the start tag. Refusals leave by
 * exception, and code behind a call of `fehler` relies on that.
 */
#include "pomu2/xml/ErklHandler.h"

#include <algorithm>
#include <utility>

#include "util/text/Latin9.h"

namespace tarvik::pomu2 {

using namespace std::string_view_literals;

namespace {

constexpr std::u16string_view TELE_NUMMER = u"TeleNummer";

}  // namespace

// The start is clamped, since substr throws for a position behind the end. `blockEnde_` is still 0
// if no DatenTeil has ended, which gives an empty part for any start above 0. A start of 100 and
// an end of 900 give 800 bytes.
std::string_view ErklHandler::getBlock(std::string_view xml) const {
    if (anzahl_[static_cast<std::size_t>(Struktur::NUTZDATENBLOCK)] == 0) {
        return xml.substr(0, 0);
    }
    const std::size_t anfang = std::min(blockAnfang_, xml.size());
    const bool innerhalb = anfang <= blockEnde_ && blockEnde_ <= xml.size();
    return xml.substr(anfang, innerhalb ? blockEnde_ - anfang : 0);
}

void ErklHandler::startElement(std::u16string_view localName, XmlAttributes attribute) {
    startName_ = localName;
    if (!offenerText_.empty()) {
        protokoll_.fehler(concat("Element ", startName(), " darf nicht in ",
                                 protokoll_.transkodiere(offenerText_), " stehen"));
    }
    start_ = findeStruktur(localName);
    if (start_ == Struktur::KEINE) {
        // Even the name of an element that is ignored must be ISO-8859-15.
        startName();
    }
    text_.clear();
    // Nearly every tag is one of the field part, where no text of the header stands: it goes to the dialect
    // directly, as it would through the elements around it.
    if ((offen_ & UMGEBUNG_DER_FELDER) == IM_FELDTEIL && (strukturBit(start_) & UMGEBUNG_DER_FELDER) == 0)
        [[likely]] {
        // Reached with block, Nutzdaten and Jahressteuererklaerung open, header and Vorsatz
        // closed, and a tag that is none of these five. elternDesTextes would answer KEINE here,
        // so leaving without istText loses no text.
        if (!starteFelder(attribute)) {
            ignoriereElement(" in Jahressteuer");
        }
        return;
    }
    starteAusserhalbDerFelder(attribute);
    if (istText(localName)) {
        // From here on characters() keeps what it gets, until the next end tag.
        offenerText_ = localName;
    }
}

void ErklHandler::starteAusserhalbDerFelder(XmlAttributes attribute) {
    switch (pruefeElement(Struktur::NUTZDATENBLOCK, Anzahl::BELIEBIG)) {
        // Each start tag outside the block overwrites this, so at the block's own tag it still
        // tells where the tag before it ended.
        case Lage::AUSSERHALB: hinterStartTag_ = protokoll_.offset(); break;
        case Lage::BEGINN:
            // Counted here under BELIEBIG, because pruefeElement with EINMAL would refuse the
            // second block with the code LESEFEHLER.
            if (anzahl_[static_cast<std::size_t>(Struktur::NUTZDATENBLOCK)] > 1) {
                protokoll_.fehler("Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser "
                                  "Datenart nicht erlaubt.",
                                  iface::ergebniscode::SAMMELDATEN_NICHT_ERLAUBT);
            }
            pruefeKeineAttribute(attribute);
            blockAnfang_ = hinterStartTag_;
            break;
        case Lage::INNERHALB:
            // A step answers false only for a tag that is neither its own element nor within it,
            // so the warning is left for tags that both have passed on.
            if (!starteNutzdatenHeader(attribute) && !starteNutzdaten(attribute)) {
                ignoriereElement(" in Nutzdatenblock");
            }
            break;
    }
}

void ErklHandler::endElement(std::u16string_view localName) {
    // The old value is needed for DatenTeil, whose own end tag does not belong to the block. If
    // the last end tag within it ends at 900 and its own at 912, the exchange yields 900, which
    // becomes `blockEnde_`.
    const std::size_t hinterVorigemEndTag = std::exchange(hinterEndTag_, protokoll_.offset());
    offenerText_.clear();
    const Struktur element = findeStruktur(localName);
    if (element != Struktur::KEINE) {
        if (element == Struktur::FELD) {
            // Must come before beendeStruktur, where a dialect may clear the state that is stored
            // here.
            ablage_.speichereFeld(feld_);
        }
        offen_ &= ~strukturBit(element);
        beendeStruktur(element);
    } else if (localName == u"DatenTeil"sv) {
        blockEnde_ = hinterVorigemEndTag;
    } else {
        // Uses `text_`, so it has to run before the clear below. An empty text element still calls
        // its setter, with an empty string.
        setzeText(localName);
    }
    text_.clear();
}

// `offen_` has a single bit for each element, so the end tag of an inner one would also close the
// outer one.
void ErklHandler::verweigereVerschachtelung() const {
    protokoll_.fehler(concat("Element ", startName(), " darf nicht verschachtelt werden"));
}

void ErklHandler::verweigereZuViele(Struktur element) const {
    protokoll_.fehler(concat("Zu Viele ", startName(), " Elemente gefunden"),
                      element == Struktur::NUTZDATEN ? iface::ergebniscode::MEHRERE_NUTZDATEN
                                                     : iface::ergebniscode::LESEFEHLER);
}

bool ErklHandler::starteNutzdatenHeader(XmlAttributes attribute) {
    const Lage lage = pruefeElement(Struktur::NUTZDATEN_HEADER, Anzahl::EINMAL);
    if (lage == Lage::BEGINN) {
        leseTextAttribute(attribute, "Nutzdatenheader");
    } else if (lage == Lage::INNERHALB) {
        starteInNutzdatenHeader(attribute);
    }
    return lage != Lage::AUSSERHALB;
}

void ErklHandler::starteInNutzdatenHeader(XmlAttributes attribute) {
    // Passed over without a warning or a look at its attributes. Elements inside it are still
    // judged by their own names, like any others in the header.
    if (startName_ == u"SigUser"sv) {
        return;
    }
    if (startName_ == u"NutzdatenTicket"sv) {
        pruefeKeineAttribute(attribute);
    } else if (startName_ == u"Empfaenger"sv) {
        // Empfaenger is no Struktur, so `start_` is KEINE and the attribute table cannot be asked.
        // The lambda's answer tells leseAttribute whether to warn.
        leseAttributeVon("Empfaenger", attribute, [this](std::u16string_view name, std::u16string_view wert) {
            if (name == u"id"sv) {
                daten_.setEmpfaengerId(protokoll_.transkodiere(wert));
            }
            return name == u"id"sv;
        });
    } else if (const Lage lage = pruefeElement(Struktur::HERSTELLER, Anzahl::EINMAL); lage == Lage::BEGINN) {
        pruefeKeineAttribute(attribute);
    } else if (lage == Lage::INNERHALB) {
        starteTextElement(Struktur::HERSTELLER, " in Hersteller", attribute);
    } else if (startName_ == u"RC"sv) {
        // Reached only outside Hersteller; within it, an RC gets the general warning of
        // starteTextElement.
        protokoll_.warnung("Element RC soll nicht gesetzt werden - wird ignoriert");
    } else if (startName_ == u"Zusatz"sv) {
        protokoll_.warnung("Element Zusatz wird ignoriert");
    } else {
        starteTextElement(Struktur::NUTZDATEN_HEADER, " Nutzdatenheader", attribute);
    }
}

bool ErklHandler::starteNutzdaten(XmlAttributes attribute) {
    const Lage lage = pruefeElement(Struktur::NUTZDATEN, Anzahl::EINMAL);
    if (lage == Lage::BEGINN) {
        pruefeKeineAttribute(attribute);
    } else if (lage == Lage::INNERHALB && !starteJahressteuererklaerung(attribute)) {
        ignoriereElement(" in Nutzdaten");
    }
    return lage != Lage::AUSSERHALB;
}

bool ErklHandler::starteJahressteuererklaerung(XmlAttributes attribute) {
    const Lage lage = pruefeElement(Struktur::JAHRESSTEUERERKLAERUNG, Anzahl::EINMAL);
    if (lage == Lage::BEGINN) {
        leseTextAttribute(attribute, "Jahressteuererklaerung");
    } else if (lage == Lage::AUSSERHALB) {
        protokoll_.warnung("Unbekanntes Element : ", startName(), " wird ignoriert");
    } else if (!starteVorsatz(attribute) && !starteFelder(attribute)) {
        ignoriereElement(" in Jahressteuer");
    }
    return lage != Lage::AUSSERHALB;
}

// Within Vorsatz the answer is true even for an element that is ignored, so that the tag does not
// go on to starteFelder.
bool ErklHandler::starteVorsatz(XmlAttributes attribute) {
    const Lage lage = pruefeElement(Struktur::VORSATZ, Anzahl::EINMAL);
    if (lage == Lage::AUSSERHALB) {
        return false;
    }
    if (lage == Lage::BEGINN) {
        leseTextAttribute(attribute, "Vorsatz");
    } else if (findeTextElement(Struktur::VORSATZ, startName_) != nullptr
               || (startName_ == TELE_NUMMER && kenntTeleNummer())) {
        // Where the dialect does not know TeleNummer, its start tag gets the warning for unknown
        // elements below, yet setzeText still hands its text to setzeTeleNummer at the end tag.
        pruefeKeineAttribute(attribute);
    } else {
        switch (pruefeElement(Struktur::RUECKUEBERMITTLUNG, Anzahl::EINMAL)) {
            case Lage::BEGINN: leseTextAttribute(attribute, "Rueckuebermittlung"); break;
            case Lage::INNERHALB:
                starteTextElement(Struktur::RUECKUEBERMITTLUNG, " in Rückübermittlung"_latin9, attribute);
                break;
            case Lage::AUSSERHALB: ignoriereElement(" in Vorsatz"); break;
        }
    }
    return true;
}

// Checks the start tag alone; the text itself is stored by setzeText at the end tag.
void ErklHandler::starteTextElement(Struktur eltern, std::string_view ort, XmlAttributes attribute) {
    if (findeTextElement(eltern, startName_) != nullptr) {
        pruefeKeineAttribute(attribute);
    } else {
        ignoriereElement(ort);
    }
}

void ErklHandler::ignoriereElement(std::string_view ort) const {
    protokoll_.warnung("Unbekanntes Element ", startName(), ort, " wird ignoriert");
}

void ErklHandler::verweigereAttributImNamensraum(std::u16string_view name) const {
    protokoll_.fehler(concat("Attribut ", protokoll_.transkodiere(name), " in ", startName(),
                             " darf keinen Namensraum haben"));
}

// A false for every name makes leseAttribute warn of each attribute, but for those of xsi, which
// it skips without transcoding them.
void ErklHandler::pruefeKeineAttribute(XmlAttributes attribute) const {
    leseAttribute(
        attribute, [](std::u16string_view, std::u16string_view) { return false; },
        [this](const std::string& name) {
            protokoll_.warnung("Unbekanntes Attribut ", name, " in ", startName(), " wird ignoriert");
        });
}

// The lookup goes by `start_`, so this must be called while the start tag of that very structure
// is handled. `element` serves the warning alone.
void ErklHandler::leseTextAttribute(XmlAttributes attribute, std::string_view element) {
    leseAttributeVon(element, attribute, [this](std::u16string_view name, std::u16string_view wert) {
        const Textziel* ziel = findeTextAttribut(start_, name);
        if (ziel != nullptr) {
            (daten_.*ziel->setze)(protokoll_.transkodiere(wert));
        }
        return ziel != nullptr;
    });
}

// Each `fehler` throws, so the first check that holds decides the message: index, then lfdNr, nr
// and wert. A Feld that lacks both index and wert is reported for its index.
void ErklHandler::verweigereFeld(Pflichtattribute gesehen) const {
    if (!gesehen.index || !gesehen.lfdNr) {
        protokoll_.fehler(
            concat("Feld ", feld_.nr, " hat kein Attribut ", gesehen.index ? "lfdNr." : "index."));
    }
    if (!gesehen.nr) {
        protokoll_.fehler("Feld hat kein Attribut nr.");
    }
    protokoll_.fehler(concat("Feld ", feld_.nr, " hat kein Attribut wert."));
}

// The innermost structure wins: with Rueckuebermittlung open in Vorsatz, only the rows of
// Rueckuebermittlung can match.
Struktur ErklHandler::elternDesTextes() const {
    if (in(Struktur::NUTZDATEN_HEADER)) {
        return in(Struktur::HERSTELLER) ? Struktur::HERSTELLER : Struktur::NUTZDATEN_HEADER;
    }
    if (in(Struktur::NUTZDATEN) && in(Struktur::JAHRESSTEUERERKLAERUNG) && in(Struktur::VORSATZ)) {
        return in(Struktur::RUECKUEBERMITTLUNG) ? Struktur::RUECKUEBERMITTLUNG : Struktur::VORSATZ;
    }
    return Struktur::KEINE;
}

// Must accept the same names as setzeText. characters() keeps text only for an element accepted
// here, so a name that setzeText alone knew would be stored empty.
bool ErklHandler::istText(std::u16string_view element) const {
    const Struktur eltern = elternDesTextes();
    return findeTextElement(eltern, element) != nullptr
           || (eltern == Struktur::VORSATZ && element == TELE_NUMMER);
}

// Called for end tags that are neither structural nor DatenTeil; those without a target are
// dropped. The parent is the same as at the start tag, since an element within a header text
// refuses the document.
void ErklHandler::setzeText(std::u16string_view element) {
    const Struktur eltern = elternDesTextes();
    if (const Textziel* ziel = findeTextElement(eltern, element)) {
        (daten_.*ziel->setze)(text_);
    } else if (eltern == Struktur::VORSATZ && element == TELE_NUMMER) {
        setzeTeleNummer(text_);
    }
}

}  // namespace tarvik::pomu2
