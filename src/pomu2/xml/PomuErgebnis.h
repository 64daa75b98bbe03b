#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/plugin2/HostObjekte.h"
#include "platform/plugin2/ILogger.h"
#include "platform/plugin2/IVerarbeitungsKontext.h"
#include "pomu2/data/POMUIdentifier.h"
#include "rules/base/IErgebnis.h"

namespace tarvik::pomu2 {

using vaduravozu_22_0::Fehlerkategorie;

class POMUDaten;

/// One recorded finding.
struct ErgebnisEintrag {
    /// Borrowed; null when no block had been set.
    const POMUDaten* nutzdaten = nullptr;
    std::string regelName;
    std::string fehlerId;
    /// Without a name for a finding about the header.
    POMUIdentifier feld;
    POMUIdentifier feldIntern;
    std::string text;
    Fehlerkategorie kategorie = Fehlerkategorie::WERT_FEHLER;
    /// The sub-area as delivered, where it was not a number.
    std::string untersachbereich;
};

/// Collects the findings of one processing call and writes them as the result XML.
/// Errors beyond the host's setting "validieren.fehler_max" are dropped; hints are kept, never written.
class PomuErgebnis final : public vaduravozu_22_0::IErgebnis {
public:
    class XmlError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Each may be null. `anfrage` and `fehlerTexte` must outlive the collector.
    PomuErgebnis(iface::ILogger* logger, const iface::IVerarbeitungsKontext* anfrage,
                 const iface::IFehlertexte* fehlerTexte, const iface::IEinstellungen* einstellungen);

    /// The block that the following findings belong to. It must live until they are written.
    void setAktuelleNutzdaten(const POMUDaten* block) { aktuelleNutzdaten_ = block; }

    void addHinweis(std::string_view regelName, std::string_view fehlerId, const IIdentifier& feld,
                    const IIdentifier& feldIntern, std::string_view text, Fehlerkategorie kategorie) override;
    /// Drops the finding "testIDNummer" where the request allows identification numbers for tests.
    void addFehler(std::string_view regelName, std::string_view fehlerId, const IIdentifier& feld,
                   const IIdentifier& feldIntern, std::string_view text, Fehlerkategorie kategorie) override;
    /// As addFehler, with the sub-area text to report for a field that has no sub-area number.
    void addFehlerMitUntersachbereich(std::string_view regelName, std::string_view fehlerId,
                                      const IIdentifier& feld, const IIdentifier& feldIntern,
                                      std::string_view text, Fehlerkategorie kategorie,
                                      std::string_view untersachbereich);
    /// As addFehler, with the host's text for the number.
    void addFehlerMitNummer(std::string_view regelName, int regelNummer, const IIdentifier& feld,
                            const IIdentifier& feldIntern, Fehlerkategorie kategorie);
    /// A wrong value in the header. The empty text stands for the host's text for the number.
    void addPruefFehler(int regelNummer, std::string text = {});

    /// Counts errors, not hints.
    int getAnzahl(Fehlerkategorie kategorie) const override;
    /// In the order of recording.
    const std::vector<ErgebnisEintrag>& getFehler() const { return fehler_; }
    const std::vector<ErgebnisEintrag>& getHinweise() const { return hinweise_; }

    /// Writes the result document into an empty `puffer`, or adds to the one that it holds.
    /// Throws XmlError and then leaves `puffer` as it was.
    void writeFehlerrueckgabeXml(std::string& puffer, bool ohneErfolgsangaben) const;

private:
    bool istVoll() const;
    std::string fehlertext(int regelNummer) const;
    void nimmAuf(ErgebnisEintrag eintrag);

    const iface::IFehlertexte* fehlerTexte_;
    const iface::IVerarbeitungsKontext* anfrage_;
    /// 0 means no limit.
    std::size_t maxFehler_;
    int anzahlAuslassungsfehler_ = 0;
    int anzahlWertfehler_ = 0;
    std::vector<ErgebnisEintrag> fehler_;
    std::vector<ErgebnisEintrag> hinweise_;
    const POMUDaten* aktuelleNutzdaten_ = nullptr;
};

}  // namespace tarvik::pomu2
