/*
 * Answers whether the fields of a list are filled or empty, in full, in part or at least once.
 * Each question walks the instances through Leser and stops as soon as the answer is settled. They
 * differ in the instances they look at: some take the ranges as written, others narrow them to the
 * data first. The pre-checks at the end give no answer but leave their finding in status_.
 */
#include <algorithm>
#include <utility>

#include "rules/runtime/evaluation/primitives/Leser.h"

namespace vaduravozu_22_0 {

namespace {

// Filled and empty are not opposites: an instance that is not evaluable is neither, so it
// satisfies both negated tests.
constexpr auto GEFUELLT = [](const Instanz& instanz) { return instanz.gefuellt(); };
constexpr auto NICHT_GEFUELLT = [](const Instanz& instanz) { return !instanz.gefuellt(); };
constexpr auto LEER = [](const Instanz& instanz) { return instanz.leer(); };
constexpr auto NICHT_LEER = [](const Instanz& instanz) { return !instanz.leer(); };

/// Stops at the first instance that is not filled, and notes why it is not.
auto vorpruefung(Wertstatus& status) {
    return [&status](const Instanz& instanz) {
        if (!instanz.gefuellt()) {
            (instanz.leer() ? status.leerwertVerwendet : status.nichtAuswertbar) = true;
        }
        return !instanz.gefuellt();
    };
}

}  // namespace

// An empty instance and one that is not evaluable both refute this. An empty list yields true.
Wahrheitswert RegelKontext::istGefuellt(const Kombination& k, const SpecListe& specs) const {
    return wahrWenn(!Leser(*this).anyOf(k, specs, NICHT_GEFUELLT));
}

// One instance that is not evaluable is enough for false, because it does not count as empty.
Wahrheitswert RegelKontext::istLeer(const Kombination& k, const SpecListe& specs) const {
    return wahrMitLeerwertWenn(std::none_of(specs.begin(), specs.end(), [&](const FeldSpec& spec) {
        return spec.hatBereich() ? bereichNichtLeer(FeldBereich(spec, k))
                                 : !Leser(*this).ersteInstanz(k, spec).leer();
    }));
}

Wahrheitswert RegelKontext::mindestensEinerGefuellt(const Kombination& k, const SpecListe& specs) const {
    return wahrWenn(std::any_of(specs.begin(), specs.end(), [&](const FeldSpec& spec) {
        return spec.hatBereich() ? bereichGefuellt(FeldBereich(spec, k))
                                 : Leser(*this).ersteInstanz(k, spec).gefuellt();
    }));
}

Wahrheitswert RegelKontext::mindestensEinerLeer(const Kombination& k, const SpecListe& specs) const {
    return wahrMitLeerwertWenn(Leser(*this).anyOf(k, specs, LEER));
}

Wahrheitswert RegelKontext::teilweiseGefuellt(const Kombination& k, const SpecListe& specs) const {
    bool einerGefuellt = false;
    bool einerLeer = false;
    // The flags carry over from instance to instance and across specs, so filled, not evaluable,
    // empty stops at the third with true. Filled and not evaluable alone give false.
    return wahrMitLeerwertWenn(Leser(*this).anyOf(k, specs, [&](const Instanz& instanz) {
        einerGefuellt = einerGefuellt || instanz.gefuellt();
        einerLeer = einerLeer || instanz.leer();
        return einerGefuellt && einerLeer;
    }));
}

Wahrheitswert RegelKontext::mehrAlsEinerGefuellt(const Kombination& k, const SpecListe& specs) const {
    int gefuellte = 0;
    // The counter rises only for filled instances, and the walk ends at the second one.
    return wahrWenn(Leser(*this).anyOfInDaten(
        k, specs, [&](const Instanz& instanz) { return instanz.gefuellt() && ++gefuellte > 1; }));
}

// Entirely empty fields are settled first, so that they get the answer marked with an empty value.
// With one filled instance, istLeer fails, no second one is found, and the result is a plain true.
Wahrheitswert RegelKontext::hoechstensEinerGefuellt(const Kombination& k, const SpecListe& specs) const {
    if (gilt(istLeer(k, specs))) {
        return Wahrheitswert::WAHR_MIT_LEERWERT;
    }
    return wahrWenn(!gilt(mehrAlsEinerGefuellt(k, specs)));
}

// Takes the range by value, since narrowing changes it and the caller's range must stay as
// written.
bool RegelKontext::bereichNichtLeer(FeldBereich bereich) const {
    begrenzeAufDaten(bereich, true);
    return Leser(*this).anyOf(bereich, NICHT_LEER);
}

bool RegelKontext::bereichGefuellt(FeldBereich bereich) const {
    begrenzeAufDaten(bereich, false);
    bereich.setzeFilter(validierung_);
    return Leser(*this).anyOf(bereich, GEFUELLT);
}

// The result of the walk is dropped on purpose; only the flag set in status_ counts. Outside the
// strict pre-check nothing is read.
void RegelKontext::vorpruefen(const Kombination& k, const SpecListe& specs) {
    if (status_.strengeVorpruefung) {
        Leser(*this).anyOf(k, specs, vorpruefung(status_));
    }
}

void RegelKontext::vorpruefenOhneKombination(const SpecListe& specs, std::size_t ersteSpec) {
    // The bound keeps the iterator arithmetic inside the list. With three specs and ersteSpec 1,
    // the second and third are checked; with 3, nothing is.
    if (status_.strengeVorpruefung && ersteSpec < specs.size()) {
        std::vector<FeldSpec> uebrige(specs.begin() + static_cast<std::ptrdiff_t>(ersteSpec), specs.end());
        vorpruefen({}, SpecListe(std::move(uebrige)));
    }
}

void RegelKontext::vorpruefenBereiche(std::span<const FeldBereich> bereiche) {
    for (const FeldBereich& bereich : bereiche) {
        // Stops at the first range with an unfilled instance, so one call notes at most one
        // reason.
        if (!status_.strengeVorpruefung || Leser(*this).anyOf(bereich, vorpruefung(status_))) {
            return;
        }
    }
}

}  // namespace vaduravozu_22_0
