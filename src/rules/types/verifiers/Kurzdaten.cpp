/*
 * Checks the short date forms MM.JJ and TT.MM.JJ and returns an error id. The longer form reuses
 * the shorter check for its last five characters.
 */
#include "rules/base/Texte.h"
#include "rules/types/date/Kalender.h"
#include "rules/types/verifiers/Verifier.h"
#include "rules/types/verifiers/Ziffern.h"

namespace vaduravozu_22_0 {

namespace {

/// In this century every fourth year is a leap year, 00 included.
constexpr int JAHRHUNDERT = 2000;

bool istMonatMitJahr(std::string_view wert) {
    const Ziffern z(wert);
    return z.laenge() == 5 && z.sindZiffern(1, 2) && z.zeichen(3) == '.' && z.sindZiffern(4, 5)
           && z.zahl(1, 2) >= 1 && z.zahl(1, 2) <= 12;
}

}  // namespace

int pruefeDatumMMJJ(std::string_view wert) {
    return istMonatMitJahr(wert) ? ids::KEIN_FEHLER : ids::DATUM_UNGUELTIG;
}

int pruefeDatumTTMMJJ(std::string_view wert) {
    const Ziffern z(wert);
    // The shape is tested before any toInt, so only digits are converted. 29.02.24 passes, as 2024
    // is a leap year; 29.02.23 does not.
    const bool gueltig =
        z.laenge() == 8 && z.sindZiffern(1, 2) && z.zeichen(3) == '.' && istMonatMitJahr(z.text(4, 8))
        && istTagGueltig(toInt(z.text(1, 2)), toInt(z.text(4, 5)), JAHRHUNDERT + toInt(z.text(7, 8)));
    return gueltig ? ids::KEIN_FEHLER : ids::DATUM_UNGUELTIG;
}

}  // namespace vaduravozu_22_0
