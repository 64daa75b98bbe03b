/*
 * Translates Usb numbers between the data and the rules, in one of two modes that the constructor
 * fixes from the metadata. Without index fields one pair of maps serves all forms; with them each
 * form instance has its own pair, while the counter and externZuIntern_ stay common. An index
 * field has to pass through registriere before getInterneUsb asks for its Usb, or that Usb gets a
 * number of its own and the error flag is set. The way back only reads and assigns no numbers.
 */
#include "rules/runtime/evaluation/data/UsbNummerierung.h"

#include <algorithm>

#include <boost/lexical_cast.hpp>

#include "rules/base/MetaAbfragen.h"
#include "rules/base/identifiers/Indizes.h"
#include "rules/base/identifiers/Pfade.h"

namespace vaduravozu_22_0 {

namespace {

/// Reported for an internal number that stands for no Usb of the data.
constexpr int ERSATZ_USB = 1;

bool nenntKeinenUsb(int usb) {
    return usb == BELIEBIG || usb == KEIN_USB;
}

int usbOderErsatz(const std::map<int, int>& usbNachIntern, int intern) {
    const auto eintrag = usbNachIntern.find(intern);
    return eintrag == usbNachIntern.end() ? ERSATZ_USB : eintrag->second;
}

}  // namespace

UsbNummerierung::UsbNummerierung(const IMetaDataValidierung& meta)
    : meta_(meta), indexFeldModus_(hatUsbIndexFelder(meta)) {}

void UsbNummerierung::registriere(const IIdentifier& feld, std::string_view wert) {
    if (!indexFeldModus_) {
        internZuExternerNummer(feld.getUsb());
    } else if (istUsbIndexFeld(feld.getName())) {
        // The text is converted before trageEin starts, so a value that is no whole number leaves
        // the maps unchanged.
        trageEin({meta_.getVordruckName(feld.getName()), getErsterIndex(feld)}, feld.getUsb(),
                 boost::lexical_cast<int>(std::string(wert)));
    }
}

int UsbNummerierung::getInterneUsb(const IIdentifier& feld) {
    const int usb = feld.getUsb();
    if (nenntKeinenUsb(usb) || !meta_.hatUsb(feld.getName())) {
        return usb;
    }
    if (!indexFeldModus_) {
        return internZuExternerNummer(usb);
    }
    const int lfdNr = getErsterIndex(feld);
    // An instance given as BELIEBIG is looked up as instance 1.
    return internNummer({meta_.getVordruckName(feld.getName()), lfdNr == BELIEBIG ? 1 : lfdNr}, usb);
}

std::set<IdentifierImpl> UsbNummerierung::wandleInIntern(const std::set<IdentifierImpl>& felder) {
    std::set<IdentifierImpl> interne;
    for (const IdentifierImpl& feld : felder) {
        // This can assign numbers, so Usbs not known yet are counted in the order of the set.
        interne.emplace(feld.getName(), feld.getIndices(), getInterneUsb(feld));
    }
    return interne;
}

IdentifierImpl UsbNummerierung::getExternenIdentifier(const IIdentifier& feld) const {
    const std::string& pfad = meta_.getPfadName(feld.getName());
    return {pfad, feld.getIndices(), externeUsb(feld, pfad)};
}

bool UsbNummerierung::istUsbIndexFeld(std::string_view name) const {
    const std::vector<std::string>& namen = meta_.getUsbIndexFelderNamen();
    return std::find(namen.begin(), namen.end(), name) != namen.end();
}

int UsbNummerierung::internZuExternerNummer(int externeNummer) {
    // The counter moves only if the entry is new, so no number is skipped: 5, 9, 5 become 1, 2, 1.
    const auto [eintrag, neu] = externZuIntern_.try_emplace(externeNummer, zaehler_ + 1);
    if (neu) {
        internZuExtern_.emplace(++zaehler_, externeNummer);
    }
    return eintrag->second;
}

void UsbNummerierung::trageEin(const Vordruck& vordruck, int usb, int indexWert) {
    const int intern = internZuExternerNummer(indexWert);
    Zuordnung& zuordnung = zuordnungen_[vordruck];
    // The first Usb keeps the number. If Usb 3 and then 4 carry the value 7 in one instance, 4
    // gets no entry here, and internNummer later gives it a fresh one.
    if (zuordnung.internZuUsb.emplace(intern, usb).second) {
        zuordnung.usbZuIntern[usb] = intern;
    } else {
        usbIndexFehler_ = true;
    }
}

int UsbNummerierung::internNummer(const Vordruck& vordruck, int usb) {
    Zuordnung& zuordnung = zuordnungen_[vordruck];
    const auto [eintrag, ohneIndexFeld] = zuordnung.usbZuIntern.try_emplace(usb, zaehler_ + 1);
    if (ohneIndexFeld) {
        usbIndexFehler_ = true;
        // Drawn from the common counter, so it cannot clash with a number that stands for an index
        // value.
        zuordnung.internZuUsb[++zaehler_] = usb;
    }
    return eintrag->second;
}

int UsbNummerierung::externeUsb(const IIdentifier& feld, std::string_view pfad) const {
    const int intern = feld.getUsb();
    if (nenntKeinenUsb(intern)) {
        return intern;
    }
    if (!indexFeldModus_) {
        return usbOderErsatz(internZuExtern_, intern);
    }
    // The path's first part must equal the form name used as key on entry, or the substitute is
    // returned.
    const auto zuordnung = zuordnungen_.find({std::string(ersterPfadteil(pfad)), getErsterIndex(feld)});
    return zuordnung == zuordnungen_.end() ? ERSATZ_USB
                                           : usbOderErsatz(zuordnung->second.internZuUsb, intern);
}

}  // namespace vaduravozu_22_0
