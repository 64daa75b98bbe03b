/*
 * Reads the field part for the dialect in which a Usb can surround the Feld elements. ErklHandler
 * passes the start tags on to this class, which puts their attributes into the shared `feld_`. At
 * the end tag of a Feld the base stores that state before beendeStruktur resets parts of it. A Usb
 * therefore holds for the fields up to its own end tag.
 */
#include "pomu2/xml/ErklEdsHandler.h"

#include "util/text/Latin9.h"

namespace tarvik::pomu2 {

// Answers true in every case, as unknown elements are warned of here; the base adds its own
// warning only for a false.
bool ErklEdsHandler::starteFelder(XmlAttributes attribute) {
    if (pruefeElement(Struktur::USB, Anzahl::BELIEBIG) == Lage::BEGINN) {
        leseUsbAttribute(attribute);
        return true;
    }
    switch (pruefeElement(Struktur::FELD, Anzahl::BELIEBIG)) {
        case Lage::BEGINN: leseFeldAttribute(attribute); break;
        case Lage::INNERHALB: ignoriereElement(" in Feld"); break;
        case Lage::AUSSERHALB: ignoriereElement(""); break;
    }
    return true;
}

// nr and wert need no reset: a Feld without them is refused, and nimmFeldAttribut replaces the old
// text.
void ErklEdsHandler::beendeStruktur(Struktur element) {
    if (element == Struktur::FELD) {
        feld_.lfdNr.clear();
        feld_.index.clear();
        feld_.alias.clear();
    } else if (element == Struktur::USB) {
        feld_.usb.clear();
    }
}

void ErklEdsHandler::setzeTeleNummer(const std::string& text) {
    protokoll_.warnung(
        "Element TeleNummer wird von Tarvik gebildet und darf nicht übergeben werden. Wert "_latin9, text,
        " wird nicht verwendet.");
}

void ErklEdsHandler::leseUsbAttribute(XmlAttributes attribute) {
    leseAttributeVon("Usb", attribute, [this](std::u16string_view name, std::u16string_view wert) {
        if (findeAttribut(name) != Attribut::NR) {
            return false;
        }
        feld_.usb.lies(wert, protokoll_);
        return true;
    });
}

void ErklEdsHandler::leseFeldAttribute(XmlAttributes attribute) {
    Pflichtattribute gesehen;
    const auto nimm = [&](std::u16string_view name, std::u16string_view wert) {
        switch (const Attribut art = findeAttribut(name)) {
            case Attribut::LFD_NR:
                feld_.lfdNr.lies(wert, protokoll_);
                gesehen.lfdNr = true;
                return true;
            case Attribut::ALIAS:
                feld_.alias.clear();
                protokoll_.transkodiere(wert, feld_.alias);
                return true;
            // USB, SB, FORMAT and NAME are known names too, but get a false here and so the
            // warning below.
            default: return nimmFeldAttribut(art, wert, gesehen);
        }
    };
    leseAttribute(attribute, nimm, [this](const std::string& name) {
        protokoll_.warnung("Unbekanntes Feldattribut ", name, "  wird ignoriert");
    });
    // Only after the whole list, since attributes may come in any order.
    pruefePflichtattribute(gesehen);
}

}  // namespace tarvik::pomu2
