#pragma once

#include <string_view>

#include "rules/base/IIdentifier.h"

namespace vaduravozu_22_0 {

enum class Fehlerkategorie {
    AUSLASSUNGS_FEHLER = 0,  ///< something required is missing
    WERT_FEHLER = 1,         ///< a value is wrong
};

/// The rule name of every finding of the formal check.
inline constexpr std::string_view FORMALE_PRUEFUNG = "formalePruefung";

/// Collects findings. A sink copies what it keeps, and may drop findings.
/// `feld` is the field as the data name it, `feldIntern` as the rules do.
class IErgebnis {
public:
    virtual ~IErgebnis() = default;

    virtual void addHinweis(std::string_view regelName, std::string_view fehlerId, const IIdentifier& feld,
                            const IIdentifier& feldIntern, std::string_view text,
                            Fehlerkategorie kategorie) = 0;
    virtual void addFehler(std::string_view regelName, std::string_view fehlerId, const IIdentifier& feld,
                           const IIdentifier& feldIntern, std::string_view text,
                           Fehlerkategorie kategorie) = 0;
    virtual int getAnzahl(Fehlerkategorie kategorie) const = 0;
};

}  // namespace vaduravozu_22_0
