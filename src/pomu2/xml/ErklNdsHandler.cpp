/*
 * Reads the nesting Vordruck, Feld, Kz and collects its attributes in the shared feld_. Each start
 * tag runs down a chain of pruefeElement calls, one per level, until a level takes it as its own
 * beginning or reports it as ignored. What an outer element gave stays in feld_ for the fields
 * inside it, until beendeStruktur clears it.
 */
#include "pomu2/xml/ErklNdsHandler.h"

namespace tarvik::pomu2 {

bool ErklNdsHandler::starteFelder(XmlAttributes attribute) {
    const Lage lage = pruefeElement(Struktur::VORDRUCK, Anzahl::BELIEBIG);
    if (lage == Lage::BEGINN) {
        leseVordruckAttribute(attribute);
    } else if (lage == Lage::INNERHALB) {
        starteInVordruck(attribute);
    }
    // False tells the caller that the element is neither a Vordruck nor inside one; feld_ is
    // untouched then.
    return lage != Lage::AUSSERHALB;
}

void ErklNdsHandler::starteInVordruck(XmlAttributes attribute) {
    switch (pruefeElement(Struktur::FELD, Anzahl::BELIEBIG)) {
        case Lage::BEGINN: leseFeldAttribute(attribute); break;
        case Lage::INNERHALB: starteInFeld(attribute); break;
        case Lage::AUSSERHALB: ignoriereElement(" in Vordruck"); break;
    }
}

void ErklNdsHandler::starteInFeld(XmlAttributes attribute) {
    switch (pruefeElement(Struktur::KZ, Anzahl::EINMAL)) {
        case Lage::BEGINN: leseKennzahlAttribute(attribute); break;
        case Lage::INNERHALB: ignoriereElement(" in Kennzahl"); break;
        case Lage::AUSSERHALB: ignoriereElement(" in Feld"); break;
    }
}

void ErklNdsHandler::beendeStruktur(Struktur element) {
    if (element == Struktur::FELD) {
        // Without this, a Feld that has no Kz would take over the usb of the one before. lfdNr
        // stays, since it comes from the Vordruck and serves all its fields.
        feld_.index.clear();
        feld_.usb.clear();
        // A Kz may come once per Feld, so the next Feld must start with a clean count.
        vergiss(Struktur::KZ);
    } else if (element == Struktur::VORDRUCK) {
        feld_.lfdNr.clear();
    }
}

void ErklNdsHandler::leseVordruckAttribute(XmlAttributes attribute) {
    const auto nimm = [this](std::u16string_view name, std::u16string_view wert) {
        switch (findeAttribut(name)) {
            case Attribut::LFD_NR: feld_.lfdNr.lies(wert, protokoll_); return true;
            // Known, hence no warning, but not kept: a field is stored under the path that its nr
            // stands for.
            case Attribut::NAME: return true;
            default: return false;
        }
    };
    leseAttribute(attribute, nimm, [this](const std::string& name) {
        protokoll_.warnungOhneOrt("Unbekanntes Attribut ", name, " in Vordruck wird ignoriert");
    });
}

void ErklNdsHandler::leseFeldAttribute(XmlAttributes attribute) {
    // lfdNr counts as seen from the start, because this dialect gives it at the Vordruck and not
    // at the Feld.
    Pflichtattribute gesehen{.lfdNr = true};
    const auto nimm = [&](std::u16string_view name, std::u16string_view wert) {
        const Attribut art = findeAttribut(name);
        return art == Attribut::FORMAT || nimmFeldAttribut(art, wert, gesehen);
    };
    leseAttribute(attribute, nimm, [this](const std::string& name) {
        protokoll_.warnungOhneOrt("Unbekanntes Feldattribut ", name, " wird ignoriert");
    });
    pruefePflichtattribute(gesehen);
}

void ErklNdsHandler::leseKennzahlAttribute(XmlAttributes attribute) {
    const auto nimm = [this](std::u16string_view name, std::u16string_view wert) {
        switch (findeAttribut(name)) {
            case Attribut::USB: feld_.usb.lies(wert, protokoll_); return true;
            // These three are accepted silently and dropped; only usb reaches feld_.
            case Attribut::NR:
            case Attribut::SB:
            case Attribut::WERT: return true;
            default: return false;
        }
    };
    leseAttribute(attribute, nimm, [this](const std::string& name) {
        protokoll_.warnungOhneOrt("Unbekanntes Attribut ", name, " in Kennzahl wird ignoriert");
    });
}

}  // namespace tarvik::pomu2
