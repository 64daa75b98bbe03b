/*
 * Implements the counting primitives of the rules. Most counts go through zaehle(), which lets
 * Leser visit the instances of the specs; one callback narrows each range and answers whether it
 * can be counted, another picks the instances that count. Rows are counted by walking field groups
 * instead, and forms and sub-areas by asking the validation. A count that cannot be determined is
 * reported through the shared Wertstatus, not by the number. The strict variants do their check
 * first and then call the plain one.
 */
#include <algorithm>
#include <cstdint>

#include "rules/runtime/evaluation/primitives/Leser.h"

namespace vaduravozu_22_0 {

namespace {

// The 0 looks like a real count, so the flag in the status is what tells the two apart.
RationalNumber nichtAuswertbar(Wertstatus& status) {
    status.nichtAuswertbar = true;
    return 0;
}

/// False where the count would miss instances, because the run does not know all sub-areas.
bool kenntAlleUsb(const FeldBereich& bereich, const ValidierungsKontext& validierung) {
    // With a fixed Usb the other sub-areas do not matter, so a deviating number of instances
    // spoils open ranges only.
    return !bereich.istUsbOffen() || !validierung.isInstanzanzahlAbweichend();
}

/// Counts the filled instances that `passt` takes.
template <typename Eingrenzung, typename Passt>
RationalNumber zaehle(RegelKontext& kontext, const Kombination& k, const SpecListe& specs,
                      Eingrenzung grenzeEin, Passt passt) {
    std::int64_t anzahl = 0;
    // anyOf serves as the loop here: answering true stops it at the first instance that cannot be
    // evaluated, and the count so far is then dropped.
    const bool abgebrochen = Leser(kontext).anyOf(k, specs, grenzeEin, [&](const Instanz& instanz) {
        if (instanz.gefuellt() && passt(instanz)) {
            ++anzahl;
        }
        return !instanz.auswertbar();
    });
    return abgebrochen ? nichtAuswertbar(kontext.getWertstatus()) : RationalNumber(anzahl);
}

template <typename Passt>
RationalNumber zaehleWerte(RegelKontext& kontext, const Kombination& k, const SpecListe& specs, Passt passt) {
    const auto grenzeEin = [&kontext](FeldBereich& bereich) {
        // Asked of the range as the spec gives it, before begrenzeAufDaten can change its bounds.
        const bool zaehlbar = kenntAlleUsb(bereich, kontext.getValidierung());
        kontext.begrenzeAufDaten(bereich, true);
        return zaehlbar;
    };
    return zaehle(kontext, k, specs, grenzeEin, passt);
}

}  // namespace

RationalNumber RegelKontext::anzahl(const Kombination& k, const SpecListe& specs) {
    const auto grenzeEin = [this](FeldBereich& bereich) {
        // Both checks look at the range before it is narrowed. The filter is set last, on the
        // bounds that begrenzeAufDaten leaves.
        if (!kenntAlleUsb(bereich, validierung_)
            || (istTeilvalidierung() && bereich.nichtAuswertbarInTeilvalidierung(validierung_))) {
            return false;
        }
        begrenzeAufDaten(bereich, true);
        bereich.setzeFilter(validierung_);
        return true;
    };
    return zaehle(*this, k, specs, grenzeEin, [](const Instanz&) { return true; });
}

RationalNumber RegelKontext::anzahlStreng(const Kombination& k, const SpecListe& specs) {
    vorpruefen(k, specs);
    return anzahl(k, specs);
}

RationalNumber RegelKontext::anzahlWert(std::string_view text, const Kombination& k, const SpecListe& specs) {
    return zaehleWerte(*this, k, specs,
                       [&](const Instanz& instanz) { return instanz.text(status_) == text; });
}

RationalNumber RegelKontext::anzahlWertStreng(std::string_view text, const Kombination& k,
                                              const SpecListe& specs) {
    vorpruefen(k, specs);
    return anzahlWert(text, k, specs);
}

RationalNumber RegelKontext::anzahlZahl(const RationalNumber& gesucht, const Kombination& k,
                                        const SpecListe& specs) {
    // zaehle() compares filled instances only, so a search for 0 does not count the empty ones.
    return zaehleWerte(*this, k, specs,
                       [&](const Instanz& instanz) { return instanz.zahl(status_) == gesucht; });
}

RationalNumber RegelKontext::anzahlZahlStreng(const RationalNumber& gesucht, const Kombination& k,
                                              const SpecListe& specs) {
    vorpruefen(k, specs);
    return anzahlZahl(gesucht, k, specs);
}

RationalNumber RegelKontext::anzahlGefuellteZeilen(const Kombination& k, const GruppenListe& gruppen) {
    std::int64_t zeilen = 0;
    for (FeldGruppe& gruppe : erzeugeFeldGruppen(k, gruppen)) {
        // One group that cannot be evaluated voids the whole result, including rows already
        // counted in earlier groups.
        if (istTeilvalidierung() && gruppe.nichtAuswertbarInTeilvalidierung(validierung_)) {
            return nichtAuswertbar(status_);
        }
        gruppe.begrenze(validierung_, maske_);
        // An identifier with an empty name marks the end of the group.
        for (auto feld = gruppe.naechsterIdentifier(); !feld.getName().empty();
             feld = gruppe.naechsterIdentifier()) {
            const Instanz instanz = Leser(*this).instanz(feld);
            if (!instanz.auswertbar()) {
                return nichtAuswertbar(status_);
            }
            if (instanz.gefuellt()) {
                ++zeilen;
                // Moving on at the first filled field counts a row once, however many of its
                // fields are filled. Without this step, a row with three filled fields would count
                // as three.
                gruppe.naechsteAeussereKombination();
            }
        }
    }
    return zeilen;
}

RationalNumber RegelKontext::anzahlGefuellteZeilenStreng(const Kombination& k, const GruppenListe& gruppen) {
    // All groups are checked before any is counted. The count then creates its own groups, since
    // walking a group uses it up.
    for (const FeldGruppe& gruppe : erzeugeFeldGruppen(k, gruppen)) {
        vorpruefenBereiche(gruppe.getFelder());
    }
    return anzahlGefuellteZeilen(k, gruppen);
}

RationalNumber RegelKontext::anzahlVordrucke(std::string_view vordruck, int usb) {
    return istTeilvalidierung() ? nichtAuswertbar(status_) : validierung_.anzahlInstanzen(vordruck, usb);
}

RationalNumber RegelKontext::anzahlVordruckeMitLeerwert(std::string_view vordruck, int usb) {
    // A partial validation gets no count from anzahlVordrucke, and the flag then stays as it was.
    if (!istTeilvalidierung()) {
        status_.leerwertVerwendet = true;
    }
    return anzahlVordrucke(vordruck, usb);
}

RationalNumber RegelKontext::anzahlUsb() {
    return istTeilvalidierung() ? nichtAuswertbar(status_) : validierung_.anzahlUsb();
}

RationalNumber RegelKontext::anzahlUsbMitLeerwert() {
    status_.leerwertVerwendet = true;
    return anzahlUsb();
}

RationalNumber RegelKontext::maxZeile(const Kombination& k, const SpecListe& specs) {
    // Starting at 0 makes this the answer for an empty list too, and the result is never negative.
    int groesste = 0;
    for (const FeldSpec& spec : specs) {
        const FeldBereich bereich(spec, k);
        // Run only for its check: the row number itself comes from the validation, not from the
        // instances read here.
        if (Leser(*this).anyOf(bereich, [](const Instanz& instanz) { return !instanz.auswertbar(); })) {
            return nichtAuswertbar(status_);
        }
        // The lower bounds without the row: [5, 1, 1] gives [5, 1].
        const Kombination praefix(bereich.getVon().praefix());
        groesste = std::max(groesste, validierung_.getMaxLetzterIndex(spec.getName(), praefix));
    }
    return groesste;
}

RationalNumber RegelKontext::maxZeileStreng(const Kombination& k, const SpecListe& specs) {
    if (status_.strengeVorpruefung) {
        // The upper bounds of the first spec are the one place where all specs are tested: for
        // "A@1@1@1-9" that is [1, 1, 9]. An empty list throws here, but gives 0 when the strict
        // check is off.
        const Kombination letzte = specs.front().bereich(k).getBis();
        const auto gefuellt = [&](const FeldSpec& spec) {
            return Leser(*this).instanzBei(spec, letzte).gefuellt();
        };
        // One filled field at that place is enough to leave the flag alone; the maximum is
        // computed either way.
        if (std::none_of(specs.begin(), specs.end(), gefuellt)) {
            status_.leerwertVerwendet = true;
        }
    }
    return maxZeile(k, specs);
}

}  // namespace vaduravozu_22_0
