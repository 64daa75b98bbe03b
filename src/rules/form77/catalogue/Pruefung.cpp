/*
 * Answers a rule's questions about fields for one row, and reads the numbers, dates and texts that
 * it compares. The filled and empty tests and the sums read a single instance from its cell; a
 * range they walk row by row in a full validation and leave to the RegelKontext in a partial one.
 * Direct reads of values are given the Wertstatus of the context, so it must be the same context
 * throughout a condition.
 */
#include "rules/form77/catalogue/Pruefung.h"

#include <algorithm>
#include <optional>

namespace tarvik_77_2014::katalog {

using namespace vaduravozu_22_0;

namespace {

// Filled and empty are not opposites: a value with a formal error is neither, so it passes both
// NICHT_GEFUELLT and NICHT_LEER.
constexpr auto GEFUELLT = [](const Instanz& instanz) { return instanz.gefuellt(); };
constexpr auto NICHT_GEFUELLT = [](const Instanz& instanz) { return !instanz.gefuellt(); };
constexpr auto LEER = [](const Instanz& instanz) { return instanz.leer(); };
constexpr auto NICHT_LEER = [](const Instanz& instanz) { return !instanz.leer(); };

}  // namespace

// Kept between 1 and MAX_ZEILE: a largest row of 0 gives 1, and one of 250 gives 99.
int Pruefung::letzteZeileInDaten() const {
    return std::max(1, std::min(MAX_ZEILE, kontext_.getValidierung().getMaxZeile()));
}

// Looks the column up once and then reads it by row number, starting at 1. It ends at the first
// row for which the test is true, which summe uses to break off its walk.
template <typename Test>
bool Pruefung::inEinerZeile(Feld feld, int letzte, Test test) const {
    const Zellenspeicher::Zeilen zeilen =
        kontext_.getValidierung().findeZeilen(feld.nummer, FeldSpecs::PRAEFIX);
    for (int zeile = 1; zeile <= letzte; ++zeile) {
        if (test(Instanz(zeilen[zeile]))) {
            return true;
        }
    }
    return false;
}

// Most fields are absent from a declaration, and their instances are empty without a look at them.
// Each test reads all rows of a range, or those that the data reach, as the RegelKontext's test does.

bool Pruefung::istGefuellt(const Felder& felder) const {
    return std::all_of(felder.begin(), felder.end(), [this](Feld feld) {
        // This holds in a partial validation too: without cells nothing is filled. To call such a
        // field empty, ohneZellen also requires a full validation.
        if (!kontext_.getValidierung().hatZellen(feld.nummer)) {
            return false;
        }
        if (!istBereich(feld)) {
            return instanz(feld).gefuellt();
        }
        // The walk must go to row 99: if the data end at row 3, row 4 is empty and the range is
        // not filled.
        return liestSpalten() ? !inEinerZeile(feld, MAX_ZEILE, NICHT_GEFUELLT)
                              : gilt(kontext_.istGefuellt(zeile_, specs(feld)));
    });
}

bool Pruefung::istLeer(const Felder& felder) const {
    return std::all_of(felder.begin(), felder.end(), [this](Feld feld) {
        if (ohneZellen(feld)) {
            return true;
        }
        if (!istBereich(feld)) {
            return instanz(feld).leer();
        }
        // Rows past the data are empty and cannot change the answer, so the walk may end with the
        // data.
        return liestSpalten() ? !inEinerZeile(feld, letzteZeileInDaten(), NICHT_LEER)
                              : gilt(kontext_.istLeer(zeile_, specs(feld)));
    });
}

bool Pruefung::mindestensEinerGefuellt(const Felder& felder) const {
    return std::any_of(felder.begin(), felder.end(), [this](Feld feld) {
        if (!kontext_.getValidierung().hatZellen(feld.nummer)) {
            return false;
        }
        if (!istBereich(feld)) {
            return instanz(feld).gefuellt();
        }
        return liestSpalten() ? inEinerZeile(feld, letzteZeileInDaten(), GEFUELLT)
                              : gilt(kontext_.mindestensEinerGefuellt(zeile_, specs(feld)));
    });
}

bool Pruefung::teilweiseGefuellt(const Felder& felder) const {
    const auto leer = [this](Feld feld) {
        if (ohneZellen(feld)) {
            return true;
        }
        if (!istBereich(feld)) {
            return instanz(feld).leer();
        }
        // Here one empty row is enough, unlike in istLeer, so the rows past the data count and the
        // walk goes to row 99.
        return liestSpalten() ? inEinerZeile(feld, MAX_ZEILE, LEER)
                              : gilt(kontext_.mindestensEinerLeer(zeile_, specs(feld)));
    };
    // Of two fields, one filled and one empty gives true; one filled and one with a formal error
    // gives false, as the second is not empty.
    return mindestensEinerGefuellt(felder) && std::any_of(felder.begin(), felder.end(), leer);
}

Zahl Pruefung::zahl(Feld feld) {
    // A range is no number, and its spec says so.
    return {kontext_, istBereich(feld) ? kontext_.zahl(zeile_, spec(feld))
                                       : instanz(feld).zahl(kontext_.getWertstatus())};
}

Zahl Pruefung::summe(const Felder& felder) {
    RationalNumber summe;
    Wertstatus& status = kontext_.getWertstatus();
    for (const Feld feld : felder) {
        // Each part is added up on its own, and then to the whole, as summeStreng adds it.
        RationalNumber teil;
        // With strengeVorpruefung set, single fields take this way as well as ranges.
        if (status.strengeVorpruefung || (istBereich(feld) && !liestSpalten())) {
            teil = kontext_.summeStreng(zeile_, specs(feld));
        } else if (istBereich(feld)) {
            // Up to the first row that is not evaluable.
            inEinerZeile(feld, letzteZeileInDaten(), [&](const Instanz& zeile) {
                // A row's number is added before the test for stopping. Rows of 10, 5, one that is
                // not evaluable and has no number, and 7 give 15, as the 7 is not reached.
                if (const std::optional<RationalNumber> zahl = zeile.zahlDesTextes(status)) {
                    teil += *zahl;
                }
                return !zeile.auswertbar();
            });
        } else {
            teil += instanz(feld).zahl(status);
        }
        summe += teil;
    }
    return {kontext_, summe};
}

// Works from left to right, and abgezogen[i] says whether term i is subtracted; the first term is
// taken as it is. For a + b - c with 100, 20 and 30 only abgezogen[2] is set, which gives 120 and
// then 90.
Zahl Pruefung::rechne(const Formel& formel) {
    Zahl ergebnis = zahl(formel.terme.felder.front());
    for (std::size_t i = 1; i < formel.terme.anzahl; ++i) {
        const Zahl term = zahl(formel.terme.felder[i]);
        ergebnis = formel.abgezogen[i] ? ergebnis - term : ergebnis + term;
    }
    return ergebnis;
}

Tageszahl Pruefung::datum(const Datumsfeld& feld) {
    return kontext_.datum(zeile_, spec(feld.feld), feld.format);
}

Zahl Pruefung::jahr(const Datumsfeld& feld) {
    return {kontext_, RegelKontext::getJahr(datum(feld))};
}

Zahl Pruefung::monat(const Datumsfeld& feld) {
    return {kontext_, RegelKontext::getMonat(datum(feld))};
}

Zahl Pruefung::tag(const Datumsfeld& feld) {
    return {kontext_, RegelKontext::getTag(datum(feld))};
}

std::string_view Pruefung::wert(Feld feld) {
    return istBereich(feld) ? kontext_.wert(zeile_, spec(feld))
                            : instanz(feld).text(kontext_.getWertstatus());
}

bool Pruefung::texteGleich(std::string_view a, std::string_view b) {
    return gilt(kontext_.vergleicheTexte(Vergleichsoperator::GLEICH, a, b));
}

bool Pruefung::wertInMenge(Feld feld, const Textmenge& menge) {
    return gilt(kontext_.wertInMenge(zeile_, spec(feld), menge));
}

bool Pruefung::wertAusserhalb(Feld feld, const Textmenge& menge) {
    return gilt(kontext_.wertInMengeStreng(zeile_, spec(feld), menge));
}

bool Pruefung::verletztMuster(Feld feld, const Muster& muster) {
    return gilt(RegelKontext::vergleicheMuster(Vergleichsoperator::MUSTER, wert(feld), muster));
}

bool Pruefung::existiertElement(std::string_view name) const {
    return gilt(kontext_.existiertElement(name, BELIEBIG, KEIN_USB));
}

// The condition is asked about one concrete instance, so the spec is first resolved against the
// row to an identifier.
bool Pruefung::applikationsbedingung(std::string_view name, Feld feld) const {
    return gilt(kontext_.applikationsbedingung(name, RegelKontext::macheIdentifier(zeile_, spec(feld))));
}

}  // namespace tarvik_77_2014::katalog
