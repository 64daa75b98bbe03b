/*
 * Checks and converts free texts, closed enumerations and open ones. The constructors fill text_
 * and, for a closed enumeration only, liste_; whether liste_ is set later decides between a lookup
 * in the list and a match against the pattern. The check goes from content to line breaks to
 * length and reports the first failure only. The values of an open enumeration are just published
 * as a property and do not restrict what is accepted.
 */
#include "rules/types/FormatDefinitionString.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "rules/base/Texte.h"
#include "rules/base/findings/Meldungsschluessel.h"
#include "rules/base/meta/MetaSchluessel.h"
#include "rules/base/meta/MetaWerte.h"
#include "rules/types/FormalFehler.h"
#include "rules/types/KonvertierungsInformation.h"

namespace vaduravozu_22_0 {

namespace {

constexpr int TEXT_MIT_ZEILENUMBRUCH = 47;

TextListe alsTextListe(std::span<const std::string_view> werte) {
    return TextListe(werte.begin(), werte.end());
}

bool hatZeilenumbruch(std::string_view text) {
    return contains(text, "\n") || contains(text, "\r");
}

std::string musterFehlertext(std::string_view fehlertext, const PruefKontext& kontext) {
    // The value goes in first, so a field placeholder inside it is replaced as well. The
    // designation keeps its dollar signs: for field Ort and value 7, "$Feld$: $Feld.Wert$" becomes
    // "$Ort$: 7".
    return replaceAll(replaceAll(std::string(fehlertext), "$Feld.Wert$", kontext.wert), "$Feld$",
                      concat('$', feldBezeichnung(kontext), '$'));
}

}  // namespace

FormatDefinitionString::FormatDefinitionString(const FormatParameterString& parameter)
    : FormatDefinitionBasis(FormatTyp::STRING, "String"), text_(parameter) {
    // An unlimited minimum is published as 1, while text_ keeps the original number for the check.
    setLaengen(parameter.minLaenge == UNBEGRENZT ? 1 : parameter.minLaenge, parameter.maxLaenge);
    if (!parameter.muster.empty()) {
        setEigenschaft(KEY_Muster, std::string(parameter.muster));
    }
    if (!parameter.fehlertext.empty()) {
        setEigenschaft(KEY_Fehlertext, std::string(parameter.fehlertext));
    }
    setEigenschaft(KEY_Zeilenumbruch, parameter.zeilenumbruch);
}

FormatDefinitionString::FormatDefinitionString(const FormatParameterEnumeration& parameter)
    : FormatDefinitionBasis(FormatTyp::STRING, "Enumeration"),
      text_{.fehlertext = parameter.fehlertext},
      liste_(parameter) {
    // Conversion pairs the two lists by position and runs up to the number of values, so a shorter
    // display list would be read past its end. An empty one is allowed and means that there are no
    // display texts.
    if (!parameter.oberflaechenwerte.empty() && parameter.oberflaechenwerte.size() < parameter.werte.size()) {
        throw std::out_of_range("Eine Enumeration hat weniger Oberflaechenwerte als Werte.");
    }
    setLaengen(1, UNBEGRENZT);
    setEigenschaft(KEY_Fehlertext, std::string(parameter.fehlertext));
    setEigenschaft(KEY_EnumerationWerte, alsTextListe(parameter.werte));
    setEigenschaft(KEY_EnumerationOberflaechenwerte, alsTextListe(parameter.oberflaechenwerte));
}

FormatDefinitionString::FormatDefinitionString(const FormatParameterOffeneEnumeration& parameter)
    : FormatDefinitionBasis(FormatTyp::STRING, "NichtAbgeschlosseneEnumeration") {
    // The whole text has to be a number: "30" gives 30, while an empty text or "30 " throws. The
    // result serves the check, the published property and getMaxLaenge() alike.
    text_.maxLaenge = boost::lexical_cast<int>(std::string(parameter.maxLaenge));
    text_.metaMaxLaenge = text_.maxLaenge;
    setLaengen(1, text_.maxLaenge);
    setEigenschaft(KEY_EnumerationWerte, alsTextListe(parameter.werte));
}

Pruefergebnis FormatDefinitionString::validiere(const PruefKontext& kontext,
                                                const IMetaDataValidierung& /*meta*/) const {
    // Comes first, so a text that is both too long and outside the pattern yields only the pattern
    // finding.
    if (!istZulaessig(kontext.wert, kontext.konvertierungsInformation)) {
        return meldeFormalFehlerFuerFeld(meldungsschluessel::STRING_FALSCHES_MUSTER,
                                         musterFehlertext(text_.fehlertext, kontext), kontext);
    }
    if (!text_.zeilenumbruch && hatZeilenumbruch(kontext.wert)) {
        return meldeFormalFehlerFuerFeld(meldungsschluessel::STRING_MIT_NEWLINE,
                                         formalFehlertext(TEXT_MIT_ZEILENUMBRUCH, kontext), kontext);
    }
    return pruefeTextLaenge(kontext, text_.minLaenge, text_.maxLaenge);
}

std::string FormatDefinitionString::konvertiere(std::string_view wert, const KonvertierungsInformation& info,
                                                bool zurDarstellung,
                                                const IDefdatenSteuernummer* /*defdaten*/) const {
    if (zeigtOberflaechenwerte(info)) {
        const auto von = zurDarstellung ? liste_->werte : liste_->oberflaechenwerte;
        const auto nach = zurDarstellung ? liste_->oberflaechenwerte : liste_->werte;
        // Equal positions belong together: with values "1", "2" and display texts "Ja", "Nein",
        // "2" is shown as "Nein", and "Nein" is stored as "2". The first match wins, and a text
        // that is not listed falls through unchanged.
        for (std::size_t i = 0; i < liste_->werte.size(); ++i) {
            if (von[i] == wert) {
                return std::string(nach[i]);
            }
        }
    }
    return std::string(wert);
}

bool FormatDefinitionString::istZulaessig(std::string_view wert,
                                          const KonvertierungsInformation& info) const {
    if (liste_) {
        // Only one list counts at a time: while display texts are in use, a stored value is
        // rejected unless it is also a display text.
        const auto erlaubt = zeigtOberflaechenwerte(info) ? liste_->oberflaechenwerte : liste_->werte;
        return std::ranges::find(erlaubt, wert) != erlaubt.end();
    }
    // The test for an empty pattern comes first, so a format without one never compiles anything.
    return text_.muster.empty() || getMuster().passt(wert);
}

bool FormatDefinitionString::zeigtOberflaechenwerte(const KonvertierungsInformation& info) const {
    // Callers dereference liste_ once this is true, so the test for the list must stay part of it.
    return info.isKonvertiereEnumerationen() && liste_ && !liste_->oberflaechenwerte.empty();
}

const Muster& FormatDefinitionString::getMuster() const {
    // Covers both the test and the construction; otherwise two threads could each build the
    // pattern, one destroying the object that the other is using. The reference stays valid after
    // unlocking because muster_ is not replaced once set. If the construction throws, muster_
    // stays empty and the next check tries again.
    const std::lock_guard lock(musterMutex_);
    if (!muster_) {
        muster_.emplace(text_.muster);
    }
    return *muster_;
}

}  // namespace vaduravozu_22_0
