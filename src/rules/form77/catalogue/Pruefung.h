#pragma once

#include <string_view>

#include "rules/form77/catalogue/FeldSpecs.h"
#include "rules/form77/catalogue/Zahl.h"

namespace tarvik_77_2014::katalog {

/// What rules need beyond the data of a run.
struct Umgebung {
    FeldSpecs specs;
    int steuerjahr;
};

struct Datumsfeld {
    Feld feld;
    std::string_view format;
};

/// The words in which the catalogue states its conditions: the primitives of the RegelKontext, applied to
/// one row.
///
/// A value with a formal error, or outside a partial validation, is neither filled nor empty, and no
/// comparison that reads it holds. An empty field counts as 0.
class Pruefung {
public:
    /// Borrows all its arguments. `zeile` is a row of the first form instance, without Usb.
    Pruefung(rules::RegelKontext& kontext, const Umgebung& umgebung, const rules::Kombination& zeile)
        : kontext_(kontext), umgebung_(umgebung), zeile_(zeile), zeilenNummer_(zeile.zeile()) {}

    /// These two ask it of every field.
    bool istGefuellt(const Felder& felder) const;
    bool istLeer(const Felder& felder) const;
    bool mindestensEinerGefuellt(const Felder& felder) const;
    /// One field is filled and another is empty.
    bool teilweiseGefuellt(const Felder& felder) const;

    Zahl zahl(Feld feld);
    Zahl summe(const Felder& felder);
    Zahl rechne(const Formel& formel);

    /// The parts of a missing date are 0.
    Zahl jahr(const Datumsfeld& feld);
    Zahl monat(const Datumsfeld& feld);
    Zahl tag(const Datumsfeld& feld);
    int steuerjahr() const { return umgebung_.steuerjahr; }

    std::string_view wert(Feld feld);
    /// None of these four holds for an empty field.
    bool texteGleich(std::string_view a, std::string_view b);
    bool wertInMenge(Feld feld, const rules::Textmenge& menge);
    bool wertAusserhalb(Feld feld, const rules::Textmenge& menge);
    bool verletztMuster(Feld feld, const rules::Muster& muster);

    bool existiertElement(std::string_view name) const;
    /// Throws where the run does not know the condition.
    bool applikationsbedingung(std::string_view name, Feld feld) const;

private:
    const rules::SpecListe& specs(Feld feld) const { return umgebung_.specs[feld]; }
    const rules::FeldSpec& spec(Feld feld) const { return specs(feld).front(); }
    /// A field that names one instance is read there directly, without parsing its spec on each read.
    static bool istBereich(Feld feld) { return feld.zeilen == Zeilen::ALLE; }
    /// The instance that `feld`, which names no range, names in the row, looked up without its record.
    rules::Instanz instanz(Feld feld) const {
        return kontext_.instanz(feld.nummer, FeldSpecs::PRAEFIX,
                                feld.zeilen == Zeilen::AKTUELLE ? zeilenNummer_ : 1);
    }
    /// Whether the run knows nothing of the field, in which case all its instances are empty.
    bool ohneZellen(Feld feld) const {
        return !kontext_.getValidierung().hatZellen(feld.nummer) && liestSpalten();
    }
    /// In a full validation a range is read here, without building it: its column, row by row, as the
    /// RegelKontext walks it; where that narrows a range to the data, the walk ends at the largest row.
    bool liestSpalten() const { return !kontext_.getTeilvalidierungsMaske().gesetzt(); }
    int letzteZeileInDaten() const;
    /// Shows `test` the instances of the column of `feld` in rows 1 to `letzte`, until it answers true.
    template <typename Test>
    bool inEinerZeile(Feld feld, int letzte, Test test) const;
    rules::Tageszahl datum(const Datumsfeld& feld);

    rules::RegelKontext& kontext_;
    const Umgebung& umgebung_;
    const rules::Kombination& zeile_;
    int zeilenNummer_;
};

}  // namespace tarvik_77_2014::katalog
