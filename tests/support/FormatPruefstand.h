#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <gmock/gmock.h>

#include "rules/base/Texte.h"
#include "rules/base/data/DatenImpl.h"
#include "rules/base/findings/ErgebnisFacade.h"
#include "rules/base/logging/ValidationLogger.h"
#include "rules/types/IFormatDefinition.h"
#include "rules/types/KonvertierungsInformation.h"
#include "support/EinFeld.h"
#include "support/RecordingLogger.h"

namespace vaduravozu_22_0 {

using Paare = std::initializer_list<std::pair<std::string_view, std::string_view>>;

inline DarstellungsInformation darstellungAus(Paare einstellungen) {
    DarstellungsInformation darstellung;
    for (const auto& [schluessel, wert] : einstellungen) {
        darstellung.setWert(schluessel, "", wert);
    }
    return darstellung;
}

inline DarstellungsInformation datumsDarstellung(std::string_view reihenfolge, std::string_view trenner,
                                                 std::string_view bereichTrenner,
                                                 std::string_view nullenOptional = "n") {
    return darstellungAus({{"DatumReihenfolge", reihenfolge},
                           {"DatumTrenner", trenner},
                           {"DatumBereichTrenner", bereichTrenner},
                           {"DatumNullenOptional", nullenOptional}});
}

template <typename T>
T eigenschaft(const IFormatDefinition& format, std::string_view schluessel) {
    return boost::any_cast<T>(format.getEigenschaft(schluessel));
}

/// Checks and converts values of the field "F/1.1" under the settings in its members.
class FormatPruefstand : public testing::Test {
protected:
    struct Befund {
        Pruefergebnis ergebnis;
        std::string id = {};  ///< empty without a finding
        std::string text = {};
    };

    Befund pruefe(const IFormatDefinition& format, std::string_view wert) {
        const IdentifierImpl feld("F", 1, 1, KEIN_USB);
        ErgebnisFacade funde;
        Befund befund{format.validiere(
            {wert, feld, funde, stumm, info(), defdaten, ValidationLogger(logger), DatenImpl(), quendTexte},
            meta)};
        EXPECT_EQ(funde.getEintraege().size(), stumm || befund.ergebnis == Pruefergebnis::KORREKT ? 0U : 1U);
        for (const ErgebnisFacade::Eintrag& fund : funde.getEintraege()) {
            EXPECT_EQ(fund.regelName, "formalePruefung");
            EXPECT_EQ(fund.kategorie, Fehlerkategorie::WERT_FEHLER);
            befund.id = fund.fehlerId;
            befund.text = fund.text;
        }
        return befund;
    }

    /// Each value gives the finding with its id; an empty id stands for none.
    void erwarte(const IFormatDefinition& format, Paare faelle) {
        for (const auto& [wert, id] : faelle) {
            EXPECT_EQ(pruefe(format, wert).id, id) << wert.substr(0, 40);
        }
    }

    /// Each stored value converts to its display form and back.
    void erwarteKonvertierung(const IFormatDefinition& format, Paare faelle) {
        for (const auto& [gespeichert, dargestellt] : faelle) {
            EXPECT_EQ(format.konvertiere(gespeichert, info(), true, defdaten), dargestellt);
            EXPECT_EQ(format.konvertiere(dargestellt, info(), false, defdaten), gespeichert);
        }
    }

    KonvertierungsInformation info() const { return {',', darstellung, meta.getVZFuerDatumsErgaenzung()}; }

    EinFeld meta;
    RecordingLogger logger;
    DarstellungsInformation darstellung;
    const IDefdatenSteuernummer* defdaten = nullptr;
    bool stumm = false;
    bool quendTexte = false;
};

}  // namespace vaduravozu_22_0
