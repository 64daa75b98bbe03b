#include "pomu2/xml/FeldAblage.h"

#include <typeinfo>

#include "rules/base/meta/IMetaDatenartVZApp.h"
#include "rules/base/meta/IMetaFeld.h"
#include "util/NumberText.h"

namespace tarvik::pomu2 {
namespace {

/// One Usb element hands its text to all its fields, so a small document could fill the memory with copies.
constexpr std::size_t MAX_USB_TEXT_LAENGE = 16 * 1024 * 1024;
/// Digits that always fit an int.
constexpr std::size_t KURZE_ZAHL = 9;

}  // namespace

void ZahlAttribut::lies(std::u16string_view wert, const LeseProtokoll& protokoll) {
    text.clear();
    // Nearly every one is a row or form number of a digit or two, which is read as it is copied.
    if (!wert.empty() && wert.size() <= KURZE_ZAHL) {
        char* const ziffern = text.platzFuer(wert.size());
        int gelesen = 0;
        std::size_t i = 0;
        for (; i < wert.size() && wert[i] >= u'0' && wert[i] <= u'9'; ++i) {
            ziffern[i] = static_cast<char>(wert[i]);
            gelesen = gelesen * 10 + (wert[i] - u'0');
        }
        if (i == wert.size()) {
            text.wachse(i);
            zahl = gelesen;
            return;
        }
    }
    protokoll.transkodiere(wert, text);
    try {
        zahl = util::parseInt(text);
    } catch (const std::bad_cast&) {
        zahl.reset();
    }
}

void FeldAblage::speichereFeld(const FeldZustand& feld) {
    if (!feld.lfdNr.zahl) {
        protokoll_.fehler(concat("lfdNr in Feld ", feld.nr, " nicht numerisch"));
    }
    if (!feld.index.zahl) {
        protokoll_.fehler(concat("Index in Feld ", feld.nr, " nicht numerisch"));
    }
    if (feld.usb.text.empty()) {
        speichereWert(feld, KEIN_USB);
    } else if (!feld.usb.zahl || *feld.usb.zahl == USB_MINUS_ZWEI) {
        merkeUnlesbarenUsb(feld);
    } else {
        speichereWert(feld, *feld.usb.zahl == KEIN_USB ? USB_MINUS_ZWEI : *feld.usb.zahl);
    }
}

void FeldAblage::speichereWert(const FeldZustand& feld, int usb) {
    const Ziel ziel = findeZiel(feld.nr);
    if (!daten_.getWerte().add(*ziel.spalte, {usb, *feld.lfdNr.zahl, *feld.index.zahl}, feld.wert)) {
        protokoll_.fehler(concat("Feld ", feld.nr, feld.usb.text.empty() ? "" : "Usb ", feld.usb.text,
                                 " lfdNr ", feld.lfdNr.text, " Index ", feld.index.text,
                                 " doppelt vorhanden"));
    }
    speichereAlias(feld, ziel.name, usb);
}

void FeldAblage::merkeUnlesbarenUsb(const FeldZustand& feld) {
    usbTextLaenge_ += feld.usb.text.size();
    if (usbTextLaenge_ > MAX_USB_TEXT_LAENGE) {
        protokoll_.fehler(concat("Usb in Feld ", feld.nr, " nicht numerisch und zu lang"));
    }
    const std::string_view name = benenne(feld.nr).name;
    daten_.addNotParsableUntersachbereich(
        POMUIdentifier(std::string(name), {*feld.lfdNr.zahl, *feld.index.zahl}), feld.usb.text);
    speichereAlias(feld, name, KEIN_USB);
}

void FeldAblage::speichereAlias(const FeldZustand& feld, std::string_view name, int usb) {
    if (!feld.alias.empty()) {
        daten_.addPrivateKennnummer(
            POMUIdentifier(std::string(name), {*feld.lfdNr.zahl, *feld.index.zahl}, usb), feld.alias);
    }
}

FeldAblage::Ziel FeldAblage::findeZiel(std::string_view nr) {
    // Without a directory, zuletzt_ stays null.
    const FeldVerzeichnis::Eintrag* eintrag = zuletzt_;
    if (eintrag == nullptr || verzeichnis_->name(*eintrag) != nr) {
        eintrag = verzeichnis_ == nullptr ? nullptr : verzeichnis_->finde(nr);
    }
    if (eintrag == nullptr) {
        // Unknown, or named some other way: each value asks the metadata, and so warns, as the first did.
        const auto [name, metaFeld] = benenne(nr);
        FeldWerte::Spalte& spalte = daten_.getWerte().spalte(name);
        // benenne falls back on the number itself where the record gives no path.
        merkeFeld(spalte, {metaFeld, metaFeld == nullptr ? nullptr : metaFeld->getFeldInfo()},
                  Lieferbar::UNGEKLAERT, name.data() != nr.data());
        return {name, &spalte};
    }
    zuletzt_ = eintrag;
    const Ziel& ziel = ziele_[eintrag->nummer];
    return ziel.spalte != nullptr ? ziel : macheZiel(*eintrag);
}

FeldAblage::Ziel FeldAblage::macheZiel(const FeldVerzeichnis::Eintrag& eintrag) {
    FeldWerte::Spalte& spalte = daten_.getWerte().spalte(*verzeichnis_, eintrag);
    merkeFeld(spalte, {eintrag.feld, eintrag.info}, eintrag.lieferbar, true);
    return ziele_[eintrag.nummer] = {spalte.name(), &spalte};
}

/// The field's path or, with a warning, `nr` itself. Looking the name up again gives the same record, since
/// each path names one field.
FeldAblage::Benennung FeldAblage::benenne(std::string_view nr) const {
    const vaduravozu_22_0::IMetaFeld* metaFeld = meta_.getMetaFeld(nr);
    if (metaFeld == nullptr) {
        protokoll_.warnung("Feld ", nr, " unbekannt");
        return {nr, nullptr};
    }
    const boost::any& pfad = metaFeld->getWert(vaduravozu_22_0::KEY_PfadName);
    if (pfad.empty()) {
        protokoll_.warnung("Feldwert-Typ vom Feld ", nr, " unbekannt");
        return {nr, metaFeld};
    }
    return {boost::any_cast<const std::string&>(pfad), metaFeld};
}

/// A column that two numbers share keeps no record, so that a later step looks it up.
void FeldAblage::merkeFeld(FeldWerte::Spalte& spalte, Eintragung feld, Lieferbar lieferbar,
                           bool nachPfad) const {
    const vaduravozu_22_0::IMetaFeld* metaFeld = feld.metaFeld;
    if (spalte.empty()) {
        spalte.quelle = &meta_;
        spalte.feld = metaFeld;
        spalte.info = feld.info;
        spalte.lieferbar = lieferbar;
        spalte.nachPfad = nachPfad;
    } else if (spalte.quelle != &meta_ || spalte.feld != metaFeld || spalte.nachPfad != nachPfad) {
        spalte.quelle = nullptr;
        spalte.nachPfad = false;
    }
}

}  // namespace tarvik::pomu2
