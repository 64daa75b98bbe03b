/*
 * Words formal findings and passes them to the result object. A template is looked up by number or
 * by key, its placeholders are replaced, the field's designation is filled in, and
 * meldeFormalFehler records the text and chooses the verdict. The context's quendTexte goes into
 * each template lookup, and its stumm flag decides whether anything is recorded.
 */
#include "rules/types/FormalFehler.h"

#include <iterator>
#include <utility>

#include "rules/base/Texte.h"
#include "rules/base/findings/FehlerLookup.h"
#include "rules/base/findings/Meldungsschluessel.h"

namespace vaduravozu_22_0 {

namespace {

constexpr int TEXT_ZU_KURZ = 45;
constexpr int TEXT_ZU_LANG = 46;

}  // namespace

Pruefergebnis meldeFormalFehler(IErgebnis& ergebnis, std::string_view fehlerKey, const IIdentifier& feld,
                                std::string_view text, bool stumm) {
    // Silence affects only the recording. The verdict below is the same either way, so a caller
    // can test a value without leaving a trace in the result.
    if (!stumm) {
        ergebnis.addFehler(FORMALE_PRUEFUNG, fehlerKey, feld, feld, text, Fehlerkategorie::WERT_FEHLER);
    }
    return fehlerKey == meldungsschluessel::TEST_ID_NUMMER ? Pruefergebnis::TOLERIERT : Pruefergebnis::FEHLER;
}

Pruefergebnis meldeFormalFehlerFuerFeld(std::string_view fehlerKey, std::string_view vorlage,
                                        const PruefKontext& kontext) {
    return meldeFormalFehler(kontext.ergebnis, fehlerKey, kontext.feld, ersetzeFeldname(vorlage, kontext),
                             kontext.stumm);
}

std::string formalFehlertext(int fehlerNummer, const PruefKontext& kontext,
                             std::initializer_list<Platzhalter> platzhalter) {
    std::string text(fehlerLookup(kontext.quendTexte).getFormalFehlertext(fehlerNummer));
    // The replacements run one after the other on the same text, so a value that contains a later
    // placeholder's name is itself changed. The pairs hold only views, whose texts must live until
    // this call returns.
    for (const auto& [name, wert] : platzhalter) {
        text = replaceAll(std::move(text), name, wert);
    }
    return text;
}

std::string_view vordefiniertFehlertext(std::string_view fehlerKey, int fehlerId,
                                        const PruefKontext& kontext) {
    return fehlerLookup(kontext.quendTexte).getVordefiniertFehlertext(fehlerKey, fehlerId);
}

std::string feldBezeichnung(const PruefKontext& kontext) {
    return kontext.daten.getFeldBezeichner(kontext.feld);
}

std::string ersetzeFeldname(std::string_view vorlage, const PruefKontext& kontext) {
    return replaceAll(std::string(vorlage), PLATZHALTER_FELDNAME, feldBezeichnung(kontext));
}

Pruefergebnis pruefeTextLaenge(const PruefKontext& kontext, int minLaenge, int maxLaenge) {
    // The signed length keeps the comparisons with int free of unsigned conversion. With limits 3
    // and 0, a text of 2 is too short, while one of 500 passes because 0 switches the upper limit
    // off.
    const auto laenge = std::ssize(kontext.wert);
    if (laenge < minLaenge) {
        const std::string text =
            formalFehlertext(TEXT_ZU_KURZ, kontext, {{"<minLength>", concat(minLaenge)}});
        return meldeFormalFehlerFuerFeld(meldungsschluessel::STRING_ZU_KURZ, text, kontext);
    }
    if (maxLaenge > 0 && laenge > maxLaenge) {
        const std::string text =
            formalFehlertext(TEXT_ZU_LANG, kontext, {{"<maxLength>", concat(maxLaenge)}});
        return meldeFormalFehlerFuerFeld(meldungsschluessel::STRING_ZU_LANG, text, kontext);
    }
    return Pruefergebnis::KORREKT;
}

}  // namespace vaduravozu_22_0
