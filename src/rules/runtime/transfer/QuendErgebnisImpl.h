/*
 * Forwards findings to another sink and silently drops those whose error id is that for test
 * identification numbers, as hints and as errors alike. It stores nothing, so counts come from the
 * sink as well.
 */
#pragma once

#include "rules/base/IErgebnis.h"
#include "rules/base/findings/Meldungsschluessel.h"

namespace vaduravozu_22_0 {

/// Passes findings on to a borrowed sink, except those about test identification numbers.
class QuendErgebnisImpl final : public IErgebnis {
public:
    // The sink is held by reference and must outlive this object.
    explicit QuendErgebnisImpl(IErgebnis& ziel) : ziel_(ziel) {}

    void addHinweis(std::string_view regelName, std::string_view fehlerId, const IIdentifier& feld,
                    const IIdentifier& feldIntern, std::string_view text,
                    Fehlerkategorie kategorie) override {
        if (fehlerId != meldungsschluessel::TEST_ID_NUMMER) {
            ziel_.addHinweis(regelName, fehlerId, feld, feldIntern, text, kategorie);
        }
    }
    void addFehler(std::string_view regelName, std::string_view fehlerId, const IIdentifier& feld,
                   const IIdentifier& feldIntern, std::string_view text, Fehlerkategorie kategorie) override {
        if (fehlerId != meldungsschluessel::TEST_ID_NUMMER) {
            ziel_.addFehler(regelName, fehlerId, feld, feldIntern, text, kategorie);
        }
    }
    // Dropped findings are missing from the count, while findings that the sink received from
    // elsewhere are included.
    int getAnzahl(Fehlerkategorie kategorie) const override { return ziel_.getAnzahl(kategorie); }

private:
    IErgebnis& ziel_;
};

}  // namespace vaduravozu_22_0
