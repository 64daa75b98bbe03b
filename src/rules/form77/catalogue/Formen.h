#pragma once

#include "rules/form77/catalogue/Pruefung.h"
#include "rules/form77/catalogue/Stammdaten.h"

/// The ten conditions that most rules share. Each is true where its rule is violated.
namespace tarvik_77_2014::katalog {

template <Felder PFLICHT>
bool Pflichtfeld(Pruefung& p) {
    return p.istLeer(PFLICHT);
}

/// One of the fields that become mandatory is enough.
template <Felder ANLASS, Felder PFLICHT>
bool WennGefuelltDannPflicht(Pruefung& p) {
    return p.istGefuellt(ANLASS) && p.istLeer(PFLICHT);
}

template <Felder ANLAESSE, Felder PFLICHT>
bool WennEinerGefuelltDannPflicht(Pruefung& p) {
    return p.mindestensEinerGefuellt(ANLAESSE) && p.istLeer(PFLICHT);
}

/// A row that has one of the amounts needs its description.
template <Felder BEZEICHNUNG, Felder BETRAEGE>
bool ZeilenPflichtangabe(Pruefung& p) {
    return p.istLeer(BEZEICHNUNG) && p.mindestensEinerGefuellt(BETRAEGE);
}

/// The fields are given together or not at all.
template <Felder ZUSAMMEN>
bool Unvollstaendig(Pruefung& p) {
    return p.teilweiseGefuellt(ZUSAMMEN);
}

/// These two are silent where the total or all of its parts are missing.
template <Felder TEILE, Feld SUMME>
bool SummeWeichtAb(Pruefung& p) {
    return p.mindestensEinerGefuellt(TEILE) && p.istGefuellt(SUMME) && p.summe(TEILE) != p.zahl(SUMME);
}

template <Feld SUMME, Felder TEILE>
bool SummenfeldWeichtAb(Pruefung& p) {
    return p.istGefuellt(SUMME) && p.mindestensEinerGefuellt(TEILE) && p.zahl(SUMME) != p.summe(TEILE);
}

template <Feld A, Feld B>
bool UebertragWeichtAb(Pruefung& p) {
    return p.istGefuellt(A) && p.istGefuellt(B) && p.zahl(A) != p.zahl(B);
}

template <const rules::Textmenge& (*RECHTSFORMEN)(), Felder ANGABE>
bool RechtsformAusgeschlossen(Pruefung& p) {
    return p.wertInMenge(RECHTSFORM, RECHTSFORMEN()) && p.istGefuellt(ANGABE);
}

/// Applies as soon as a term or the result is given; what is missing counts as 0.
template <Formel FORMEL, Feld ERGEBNIS>
bool BerechnetWeichtAb(Pruefung& p) {
    static constexpr Felder BETEILIGTE = FORMEL.terme.und(ERGEBNIS);
    return p.mindestensEinerGefuellt(BETEILIGTE) && p.rechne(FORMEL) != p.zahl(ERGEBNIS);
}

}  // namespace tarvik_77_2014::katalog
