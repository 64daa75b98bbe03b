#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "rules/base/IMetaDataValidierung.h"
#include "rules/base/identifiers/IdentifierImpl.h"

namespace vaduravozu_22_0 {

/// Renumbers the sub-areas (Usb) of one run: the data may use any numbers, the rules count 1, 2, 3.
///
/// Where the metadata name Usb index fields, the value of that field decides the internal number, so that
/// the sub-areas of different form instances with the same value share one.
/// An identifier without indices throws std::out_of_range where its form instance is needed.
class UsbNummerierung {
public:
    explicit UsbNummerierung(const IMetaDataValidierung& meta);

    /// Notes a value of a field with Usb, named by its unique name. Throws boost::bad_lexical_cast where an
    /// index field holds no whole number.
    void registriere(const IIdentifier& feld, std::string_view wert);

    /// Gives a Usb that is not known yet the next number. BELIEBIG, KEIN_USB and the Usb of a field without
    /// sub-areas stay as they are.
    int getInterneUsb(const IIdentifier& feld);
    std::set<IdentifierImpl> wandleInIntern(const std::set<IdentifierImpl>& felder);
    /// With the field's path as name and the data's Usb, or 1 where that is unknown.
    IdentifierImpl getExternenIdentifier(const IIdentifier& feld) const;

    /// From the data's Usb, or the index field's value, to the internal number.
    const std::map<int, int>& getExternZuIntern() const { return externZuIntern_; }
    /// Whether a Usb had no index field, or an index value came twice in one form instance.
    bool hatUsbIndexFehler() const { return usbIndexFehler_; }

private:
    /// A form's name and its instance.
    using Vordruck = std::pair<std::string, int>;
    struct Zuordnung {
        std::map<int, int> internZuUsb;
        std::map<int, int> usbZuIntern;
    };

    bool istUsbIndexFeld(std::string_view name) const;
    int internZuExternerNummer(int externeNummer);
    void trageEin(const Vordruck& vordruck, int usb, int indexWert);
    int internNummer(const Vordruck& vordruck, int usb);
    int externeUsb(const IIdentifier& feld, std::string_view pfad) const;

    const IMetaDataValidierung& meta_;
    bool indexFeldModus_;
    bool usbIndexFehler_ = false;
    int zaehler_ = 0;
    std::map<int, int> externZuIntern_;
    std::map<int, int> internZuExtern_;
    std::map<Vordruck, Zuordnung> zuordnungen_;  ///< used with index fields only
};

}  // namespace vaduravozu_22_0
