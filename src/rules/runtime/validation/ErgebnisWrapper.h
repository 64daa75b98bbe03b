/*
 * Records findings while a run reports them to its real sink. Both add methods store first and
 * forward second, whereas counts come from the inner sink alone, so decisions based on them are
 * the same as without the wrapper.
 */
#pragma once

#include <vector>

#include "rules/base/findings/ErgebnisFacade.h"

namespace vaduravozu_22_0 {

using AufgezeichneteMeldung = ErgebnisFacade::Eintrag;

/// Passes every finding on to a borrowed sink, and keeps a copy even of those that the sink drops.
class ErgebnisWrapper final : public IErgebnis {
public:
    explicit ErgebnisWrapper(IErgebnis& inner) : inner_(inner) {}

    void addHinweis(std::string_view regelName, std::string_view fehlerId, const IIdentifier& feld,
                    const IIdentifier& feldIntern, std::string_view text,
                    Fehlerkategorie kategorie) override {
        // Stored before forwarding, so the copy remains even if the inner sink throws.
        kopien_.addHinweis(regelName, fehlerId, feld, feldIntern, text, kategorie);
        inner_.addHinweis(regelName, fehlerId, feld, feldIntern, text, kategorie);
    }
    void addFehler(std::string_view regelName, std::string_view fehlerId, const IIdentifier& feld,
                   const IIdentifier& feldIntern, std::string_view text, Fehlerkategorie kategorie) override {
        kopien_.addFehler(regelName, fehlerId, feld, feldIntern, text, kategorie);
        inner_.addFehler(regelName, fehlerId, feld, feldIntern, text, kategorie);
    }
    // Not the number of copies: FormalePruefung compares this count before and after a check to
    // see whether the sink kept a finding.
    int getAnzahl(Fehlerkategorie kategorie) const override { return inner_.getAnzahl(kategorie); }

    const std::vector<AufgezeichneteMeldung>& getMeldungen() const { return kopien_.getEintraege(); }

private:
    IErgebnis& inner_;
    ErgebnisFacade kopien_;
};

}  // namespace vaduravozu_22_0
