#pragma once

#include <string_view>

#include "rules/base/IDaten.h"
#include "rules/base/IErgebnis.h"

namespace vaduravozu_22_0 {

class IDefdatenSteuernummer;
class KonvertierungsInformation;
class ValidationLogger;

/// Everything that a format needs to check one value. It borrows all of it, the value too, for one check.
struct PruefKontext {
    std::string_view wert;
    const IIdentifier& feld;
    IErgebnis& ergebnis;
    bool stumm;  ///< check and answer, but record no finding
    const KonvertierungsInformation& konvertierungsInformation;
    const IDefdatenSteuernummer* defdatenSteuernummer;  ///< may be null
    const ValidationLogger& logger;
    const IDaten& daten;  ///< names the field in messages
    bool quendTexte;      ///< word the messages for source data of a value transfer
};

}  // namespace vaduravozu_22_0
