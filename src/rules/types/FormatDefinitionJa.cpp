/*
 * Checks and converts yes and yes/no texts, which can exist in two forms: the stored one from the
 * format's parameter and a display one from the conversion information. The check accepts only the
 * form that counts in the current run, and the conversion translates between the two in the
 * direction given by zurDarstellung. The stored texts are kept as views, so the characters behind
 * them must outlive the format.
 */
#include "rules/types/FormatDefinitionJa.h"

#include <algorithm>

#include "rules/base/findings/Meldungsschluessel.h"
#include "rules/base/meta/MetaSchluessel.h"
#include "rules/types/FormalFehler.h"
#include "rules/types/KonvertierungsInformation.h"

namespace vaduravozu_22_0 {

namespace {

constexpr int TEXT_NUR_JA_ODER_NEIN = 48;
constexpr int TEXT_NUR_JA = 49;

/// The text that counts in this run.
std::string_view gueltig(std::string_view dargestellt, std::string_view gespeichert) {
    // A display text replaces the stored one rather than joining it: with stored "1" and display
    // "X", only "X" is valid, and "1" counts again once the setting reads as absent.
    return dargestellt == NICHT_GESETZT ? gespeichert : dargestellt;
}

}  // namespace

FormatDefinitionJa::FormatDefinitionJa(const FormatParameterJa& parameter)
    : FormatDefinitionBasis(FormatTyp::JA, "Ja"), wertJa_(parameter.wertWahr) {
    setEigenschaft(KEY_WertWahr, std::string(wertJa_));
    setLaengen(static_cast<int>(wertJa_.size()), static_cast<int>(wertJa_.size()));
}

Pruefergebnis FormatDefinitionJa::validiere(const PruefKontext& kontext,
                                            const IMetaDataValidierung& /*meta*/) const {
    const std::string_view ja = gueltig(kontext.konvertierungsInformation.getWertWahr(), wertJa_);
    // An empty value fails here unless the expected text is itself empty, so a caller that allows
    // an unticked box must not bring it to this check.
    if (kontext.wert == ja) {
        return Pruefergebnis::KORREKT;
    }
    return meldeFormalFehlerFuerFeld(meldungsschluessel::FELD_JA_FALSCH,
                                     formalFehlertext(TEXT_NUR_JA, kontext, {{"<trueValue>", ja}}), kontext);
}

std::string FormatDefinitionJa::konvertiere(std::string_view wert, const KonvertierungsInformation& info,
                                            bool zurDarstellung,
                                            const IDefdatenSteuernummer* /*defdaten*/) const {
    if (wert.empty() || info.getWertWahr() == NICHT_GESETZT) {
        return std::string(wert);
    }
    // The value is not compared first: any text that is not empty stands for a ticked box and
    // becomes the one text of the requested form.
    return zurDarstellung ? info.getWertWahr() : std::string(wertJa_);
}

FormatDefinitionJaNein::FormatDefinitionJaNein(const FormatParameterJaNein& parameter)
    : FormatDefinitionBasis(FormatTyp::JA_NEIN, "JaNein"),
      wertJa_(parameter.wertWahr),
      wertNein_(parameter.wertFalsch) {
    setEigenschaft(KEY_WertWahr, std::string(wertJa_));
    setEigenschaft(KEY_WertFalsch, std::string(wertNein_));
    // The range spans both stored texts, so "Ja" and "Nein" give 2 and 4. It is only reported as a
    // property; the check compares whole texts.
    setLaengen(static_cast<int>(std::min(wertJa_.size(), wertNein_.size())),
               static_cast<int>(std::max(wertJa_.size(), wertNein_.size())));
}

Pruefergebnis FormatDefinitionJaNein::validiere(const PruefKontext& kontext,
                                                const IMetaDataValidierung& /*meta*/) const {
    const std::string_view ja = gueltig(kontext.konvertierungsInformation.getWertWahr(), wertJa_);
    const std::string_view nein = gueltig(kontext.konvertierungsInformation.getWertFalsch(), wertNein_);
    if (kontext.wert == ja || kontext.wert == nein) {
        return Pruefergebnis::KORREKT;
    }
    const std::string text =
        formalFehlertext(TEXT_NUR_JA_ODER_NEIN, kontext, {{"<trueValue>", ja}, {"<falseValue>", nein}});
    return meldeFormalFehlerFuerFeld(meldungsschluessel::FELD_JA_NEIN_FALSCH, text, kontext);
}

std::string FormatDefinitionJaNein::konvertiere(std::string_view wert, const KonvertierungsInformation& info,
                                                bool zurDarstellung,
                                                const IDefdatenSteuernummer* /*defdaten*/) const {
    std::string_view ergebnis = wert;
    // Both calls compare the original value and not the result so far. With stored "1" and "0"
    // shown as "0" and "1", the value "1" becomes "0" in the first call, and the second leaves it
    // alone instead of turning it back. A value that matches neither text is returned unchanged.
    const auto ersetze = [&](std::string_view gespeichert, std::string_view dargestellt) {
        if (!wert.empty() && dargestellt != NICHT_GESETZT
            && wert == (zurDarstellung ? gespeichert : dargestellt)) {
            ergebnis = zurDarstellung ? dargestellt : gespeichert;
        }
    };
    ersetze(wertJa_, info.getWertWahr());
    ersetze(wertNein_, info.getWertFalsch());
    return std::string(ergebnis);
}

}  // namespace vaduravozu_22_0
