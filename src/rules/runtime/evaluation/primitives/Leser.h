#pragma once

#include <string_view>

#include "rules/runtime/evaluation/RegelKontext.h"

namespace vaduravozu_22_0 {

/// How the primitives reach the instances that identifiers, specs and ranges name.
class Leser {
public:
    explicit Leser(const RegelKontext& kontext) : kontext_(kontext) {}

    Instanz instanz(const IIdentifier& feld) const {
        return lies(kontext_.getMetaDaten().findeFeld(feld.getName()), Kombination(feld));
    }
    Instanz instanz(const Kombination& k, const FeldSpec& spec) const {
        return instanzBei(spec, spec.instanz(k));
    }
    /// The first instance of the spec's range.
    Instanz ersteInstanz(const Kombination& k, const FeldSpec& spec) const {
        return instanzBei(spec, spec.untergrenze(k));
    }
    /// The spec's field at `ort`, whatever its positions say.
    Instanz instanzBei(const FeldSpec& spec, const Kombination& ort) const {
        return lies(feldVon(spec), ort);
    }
    Instanz instanzBei(const FeldInfo& feld, const Kombination& ort) const { return lies(&feld, ort); }

    /// Shows `test` the instances in order, until it answers true.
    template <typename Test>
    bool anyOf(const FeldBereich& bereich, Test&& test) const {
        const FeldInfo* feld = feldVon(bereich);
        if (feld != nullptr && !kontext_.getTeilvalidierungsMaske().gesetzt() && bereich.istZeilenlauf()) {
            return anyOfZeilen(*feld, bereich, test);
        }
        for (IndexIterator i = bereich.IndexBereich::begin(); i.isGueltig(); i.weiter()) {
            if (test(lies(feld, i.getAktuell()))) {
                return true;
            }
        }
        return false;
    }

    /// The same over a list. `grenzeEin` may narrow each spec that has a range, or refuse it with false, in
    /// which case `test` sees one instance that is not evaluable.
    template <typename Eingrenzung, typename Test>
    bool anyOf(const Kombination& k, const SpecListe& specs, Eingrenzung&& grenzeEin, Test&& test) const {
        for (const FeldSpec& spec : specs) {
            if (spec.hatBereich()) {
                FeldBereich bereich(spec, k);
                if (grenzeEin(bereich) ? anyOf(bereich, test) : test(Instanz())) {
                    return true;
                }
            } else if (test(ersteInstanz(k, spec))) {
                return true;
            }
        }
        return false;
    }

    /// Over the ranges as they are written.
    template <typename Test>
    bool anyOf(const Kombination& k, const SpecListe& specs, Test&& test) const {
        const auto unveraendert = [](const FeldBereich&) { return true; };
        return anyOf(k, specs, unveraendert, test);
    }

    /// Over the ranges narrowed to the data, whatever the mask says.
    template <typename Test>
    bool anyOfInDaten(const Kombination& k, const SpecListe& specs, Test&& test) const {
        const auto aufDaten = [this](FeldBereich& bereich) {
            kontext_.begrenzeAufDaten(bereich, false);
            return true;
        };
        return anyOf(k, specs, aufDaten, test);
    }

private:
    /// The walk of a range in which only the row runs, as the iterator walks it, with the column looked up
    /// once.
    template <typename Test>
    bool anyOfZeilen(const FeldInfo& feld, const FeldBereich& bereich, Test& test) const {
        const Kombination& von = bereich.getVon();
        const Zellenspeicher::Zeilen zeilen = kontext_.getValidierung().findeZeilen(feld, von.praefix());
        const int bis = bereich.getBis().zeile();
        for (int zeile = von.zeile();; ++zeile) {
            if (test(Instanz(zeilen[zeile]))) {
                return true;
            }
            if (zeile >= bis) {
                return false;
            }
        }
    }

    /// Of a FeldSpec or FeldBereich; null for an unknown field.
    template <typename Benannt>
    const FeldInfo* feldVon(const Benannt& benannt) const {
        const FeldInfo* gebunden = benannt.getFeld();
        return gebunden != nullptr ? gebunden : kontext_.getMetaDaten().findeFeld(benannt.getName());
    }

    Instanz lies(const FeldInfo* feld, const Kombination& kombination) const {
        if (kontext_.getTeilvalidierungsMaske().gesetzt() && !istRelevant(feld, kombination)) {
            return {};
        }
        return Instanz(feld == nullptr ? nullptr : kontext_.getValidierung().findeZelle(*feld, kombination));
    }
    bool istRelevant(const FeldInfo* feld, const Kombination& kombination) const;

    const RegelKontext& kontext_;
};

}  // namespace vaduravozu_22_0
