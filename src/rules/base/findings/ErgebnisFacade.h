#pragma once

#include <string>
#include <vector>

#include "rules/base/IErgebnis.h"
#include "rules/base/identifiers/IdentifierImpl.h"

namespace vaduravozu_22_0 {

/// Keeps every finding in memory.
class ErgebnisFacade final : public IErgebnis {
public:
    enum class Art { FEHLER = 0, HINWEIS = 1 };

    struct Eintrag {
        std::string fehlerId;
        Art art;
        std::string regelName;
        std::string text;
        IdentifierImpl feld;
        IdentifierImpl feldIntern;
        Fehlerkategorie kategorie;
    };

    void addHinweis(std::string_view regelName, std::string_view fehlerId, const IIdentifier& feld,
                    const IIdentifier& feldIntern, std::string_view text, Fehlerkategorie kategorie) override;
    void addFehler(std::string_view regelName, std::string_view fehlerId, const IIdentifier& feld,
                   const IIdentifier& feldIntern, std::string_view text, Fehlerkategorie kategorie) override;
    /// Errors and hints both count.
    int getAnzahl(Fehlerkategorie kategorie) const override;
    /// As getAnzahl: the text takes no part.
    int getAnzahlFuerText(std::string_view /*text*/, Fehlerkategorie kategorie) const {
        return getAnzahl(kategorie);
    }

    /// In the order in which they were recorded.
    const std::vector<Eintrag>& getEintraege() const { return eintraege_; }

private:
    std::vector<Eintrag> eintraege_;
};

}  // namespace vaduravozu_22_0
