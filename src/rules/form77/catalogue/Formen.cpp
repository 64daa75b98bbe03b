/*
 * Evaluates a rule's condition: the shape picks the questions, and the Pruefung answers them for
 * its row. The comparing shapes first ask whether there is anything to compare, and && keeps them
 * from reading numbers when there is not.
 */
#include "rules/form77/catalogue/Formen.h"

namespace tarvik_77_2014::katalog {

namespace {

/// A shape that names a field keeps it as a list of one.
Feld einziges(const Felder& liste) {
    return liste.felder.front();
}

// Needs a non-empty list: with anzahl 0 the index would wrap round.
Feld letztes(const Felder& liste) {
    return liste.felder[liste.anzahl - 1];
}

}  // namespace

bool Bedingung::operator()(Pruefung& p) const {
    switch (form_) {
        case Form::EIGENE: return funktion_(p);
        case Form::PFLICHTFELD: return p.istLeer(*erste_);
        case Form::WENN_GEFUELLT_DANN_PFLICHT: return p.istGefuellt(*erste_) && p.istLeer(*zweite_);
        case Form::WENN_EINER_GEFUELLT_DANN_PFLICHT:
            return p.mindestensEinerGefuellt(*erste_) && p.istLeer(*zweite_);
        case Form::ZEILEN_PFLICHTANGABE: return p.istLeer(*erste_) && p.mindestensEinerGefuellt(*zweite_);
        case Form::UNVOLLSTAENDIG: return p.teilweiseGefuellt(*erste_);
        // Parts of 100 and 50 with a total of 140 violate the rule, as 150 is not 140; an empty
        // total ends the test before any sum.
        case Form::SUMME_WEICHT_AB:
            return p.mindestensEinerGefuellt(*erste_) && p.istGefuellt(*zweite_)
                   && p.summe(*erste_) != p.zahl(einziges(*zweite_));
        case Form::SUMMENFELD_WEICHT_AB:
            return p.istGefuellt(*erste_) && p.mindestensEinerGefuellt(*zweite_)
                   && p.zahl(einziges(*erste_)) != p.summe(*zweite_);
        case Form::UEBERTRAG_WEICHT_AB:
            return p.istGefuellt(*erste_) && p.istGefuellt(*zweite_)
                   && p.zahl(einziges(*erste_)) != p.zahl(einziges(*zweite_));
        case Form::RECHTSFORM_AUSGESCHLOSSEN:
            return p.wertInMenge(RECHTSFORM, menge_()) && p.istGefuellt(*erste_);
        // The list holds the result too, so a lone result of 60 is compared with 0 and violates
        // the rule.
        case Form::BERECHNET_WEICHT_AB:
            return p.mindestensEinerGefuellt(*erste_) && p.rechne(*formel_) != p.zahl(letztes(*erste_));
    }
    return false;
}

}  // namespace tarvik_77_2014::katalog
