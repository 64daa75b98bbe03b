#pragma once

#include <map>
#include <optional>
#include <string>

#include "rules/base/ValidierungsModus.h"
#include "rules/base/data/AktuellerIdentifier.h"
#include "rules/base/logging/ValidationLogger.h"
#include "rules/runtime/evaluation/ValidierungsKontext.h"
#include "rules/runtime/validation/FormalerBefund.h"
#include "rules/types/IFormatDefinition.h"

namespace vaduravozu_22_0 {

/// The first stage of a run: checks each value of the context's data against the metadata, and stores for the
/// rules those that pass. A run of hint rules alone checks too, but reports nothing.
class FormalePruefung {
public:
    struct Bilanz {
        static constexpr int OHNE_USB = -1;

        int tolerierteFehler = 0;  ///< findings in the sink whose values are usable all the same
        int maxUsb = OHNE_USB;     ///< the most sub-areas that the form of any field allows
    };

    /// Borrows its arguments. `validierung` must hold its data already.
    FormalePruefung(ValidierungsKontext& validierung, IErgebnis& ergebnis, const ValidierungsModus& modus,
                    const KonvertierungsInformation& konvertierung, const ValidationLogger& logger);

    /// Call it once. Of the fields outside `filter`, unless that is null, only indices and Usb are checked.
    Bilanz pruefe(const RelevanteFelderJeName* filter);

private:
    struct Texte {
        std::string geliefert;
        std::string konvertiert;
    };

    /// Asks `eintrag` for the record that the data hand along with the value of that name.
    const FeldInfo* findeFeld(const std::string& name, const FeldWerteIteratorWrapper& eintrag);
    bool pruefePosition(const AktuellerIdentifier& feld, const FeldInfo& info);
    bool pruefeWert(const IIdentifier& feld, const FeldInfo& info, std::string_view wert);
    bool bestanden(const std::optional<FormalerBefund>& befund, const IIdentifier& feld) const;
    void melde(const FormalerBefund& befund, const IIdentifier& feld) const;
    void speichere(const AktuellerIdentifier& feld, const FeldInfo& info, std::string_view wert,
                   std::string_view konvertiert);
    void uebernehmeWerteMitUsb();

    ValidierungsKontext& validierung_;
    const IMetaDataValidierung& meta_;
    const Zeichentabelle zeichensatz_;
    const IDaten& daten_;
    IErgebnis& ergebnis_;
    const IDefdatenSteuernummer* defdaten_;
    const KonvertierungsInformation& konvertierung_;
    const ValidationLogger& logger_;
    const bool stumm_;
    const bool quendTexte_;

    Bilanz bilanz_;
    /// The rows of a field follow each other, so most lookups end here: at once where the data hand along
    /// the same record and name as for the value before.
    const FeldInfo* letztesFeld_ = nullptr;
    const IMetaFeld* letztesMitgeliefert_ = nullptr;
    const std::string* letzterName_ = nullptr;
    /// These wait until all sub-areas are known and can be numbered.
    std::map<IdentifierImpl, Texte> werteMitUsb_;
};

}  // namespace vaduravozu_22_0
