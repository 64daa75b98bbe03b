#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/base/meta/IMetaFeld.h"
#include "rules/types/IFormatDefinition.h"

namespace vaduravozu_22_0 {

/// Values of this field type can be checked only against the tax-office definitions.
bool brauchtDefdatenSteuernummer(std::string_view feldtyp);

/// Checks and converts single values of one field, outside any validation run. Borrows all that it is given.
class EinzelwertPruefung {
public:
    /// `jahr` completes dates without a year.
    EinzelwertPruefung(const IMetaFeld& feld, const IFormatDefinition& format,
                       const IMetaDataValidierung& meta, int jahr)
        : feld_(feld), format_(format), meta_(meta), jahr_(jahr) {}

    /// Answers the key Validierung of IMetaFeld::getWertParams.
    boost::any validiere(const MetaParameter& parameter) const;
    /// As IMetaFeld::convert.
    std::string convert(std::string_view wert, const DarstellungsInformation* darstellung,
                        bool zurDarstellung, const IDefdatenSteuernummer* defdaten) const;

private:
    /// For the stored form where `darstellung` is null.
    KonvertierungsInformation erzeugeKonvertierungsInformation(
        const DarstellungsInformation* darstellung) const;
    /// None for a valid value.
    std::optional<std::string> ermittleFormalFehlertext(std::string_view wert,
                                                        const KonvertierungsInformation& info,
                                                        const IDefdatenSteuernummer* defdaten) const;

    const IMetaFeld& feld_;
    const IFormatDefinition& format_;
    const IMetaDataValidierung& meta_;
    int jahr_;
};

}  // namespace vaduravozu_22_0
