/*
 * Turns one rule into numbered assignments. Each variant that applies becomes a candidate, made of
 * its groups that have targets and of those index values for which the source has entries. Planer
 * then turns the pairs of group and targets into entries of a Zuordnungsplan, numbered by index
 * value, while berechneZiele works out the values. At the end partial sums from several candidates
 * are merged, numbers without a value are dropped, and the rest is handed out.
 */
#include "rules/runtime/transfer/Regelanwendung.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>

#include "rules/base/Texte.h"
#include "rules/runtime/transfer/Zuordnungsplan.h"

namespace vaduravozu_22_0 {
namespace {

/// A source group and the targets that one variant has for it.
struct Paarung {
    // Both refer into the rule, which has to outlive the pair.
    const Quellgruppe& gruppe;
    const ZieleinheitDefinition& ziele;
};

/// A variant that applies.
struct Zuordnungskandidat {
    std::vector<Paarung> paarungen;
    // In the order in which the Zuordnungsquelle gave them; nothing here sorts them, so front() is
    // the first one given.
    std::vector<int> indexwerte;  ///< never empty
};

/// Leaves out the groups that go nowhere.
std::vector<Paarung> getPaarungen(const Zuordnungsregel& regel, int nummer) {
    // The number comes from the Zuordnungsquelle, so it is checked before it is used as a
    // position.
    if (nummer < 0 || nummer >= std::ssize(regel.varianten)) {
        throw std::runtime_error(
            concat("Die Zuordnungsregel ", regel.id, " hat keine Variante ", nummer, '.'));
    }
    const Zuordnungsvariante& variante = regel.varianten[static_cast<std::size_t>(nummer)];
    // Entries and groups belong together by position. A variant may therefore be longer than the
    // list of groups, but not shorter.
    if (variante.size() < regel.quellgruppen.size()) {
        throw std::runtime_error(concat("Die Variante ", nummer, " der Zuordnungsregel ", regel.id,
                                        " hat nicht zu jeder Quellgruppe einen Eintrag."));
    }
    std::vector<Paarung> paarungen;
    for (std::size_t gruppe = 0; gruppe < regel.quellgruppen.size(); ++gruppe) {
        if (!variante[gruppe].zielfelder.empty()) {
            paarungen.push_back({regel.quellgruppen[gruppe], variante[gruppe]});
        }
    }
    return paarungen;
}

// Looks only at the names of the group's fields and at the keys of the source, so an entry with an
// empty text counts as well.
void sammleIndexwerte(const Quellgruppe& gruppe, const IdentifierWerteMap& quellWerte,
                      std::set<int>& belegt) {
    for (const IdentifierImpl& feld : gruppe.felder) {
        const IdentifierImpl vorJederInstanz(feld.getName(), {}, std::numeric_limits<int>::min());
        // Starts at a key meant to sort before all instances of the name and stops when the name
        // changes. This relies on the map ordering its keys by name first.
        for (auto wert = quellWerte.lower_bound(vorJederInstanz);
             wert != quellWerte.end() && wert->first.getName() == feld.getName(); ++wert) {
            belegt.insert(getIndexAnPosition(wert->first, gruppe.indexPosition));
        }
    }
}

// The repeating groups decide alone as soon as one of them has an entry. With entries at 2 and 3
// for them and at 1 for an ERSTER_INDEX group the result is {2, 3}; without theirs it is {1}.
std::set<int> getBelegteIndexwerte(const std::vector<Paarung>& paarungen,
                                   const IdentifierWerteMap& quellWerte) {
    const auto sammle = [&](bool wiederholt) {
        std::set<int> belegt;
        for (const Paarung& paarung : paarungen) {
            if ((paarung.gruppe.wiederholungsart != Wiederholungsart::ERSTER_INDEX) == wiederholt) {
                sammleIndexwerte(paarung.gruppe, quellWerte, belegt);
            }
        }
        return belegt;
    };
    std::set<int> belegt = sammle(true);
    if (belegt.empty()) {
        // What does not repeat counts only where nothing else has a value, and then only once.
        if (const std::set<int> einmalige = sammle(false); !einmalige.empty()) {
            // The set is sorted, so this is the smallest of them.
            belegt.insert(*einmalige.begin());
        }
    }
    return belegt;
}

// Keeps of each variant's index values those that are occupied: {1, 2, 3} with entries at 2 and 3
// leaves {2, 3}. A variant whose groups all go nowhere has no occupied index and drops out as
// well.
std::vector<Zuordnungskandidat> erzeugeKandidaten(const Zuordnungsregel& regel,
                                                  const Anwendungen& anwendungen,
                                                  const IdentifierWerteMap& quellWerte) {
    std::vector<Zuordnungskandidat> kandidaten;
    for (const auto& [variante, indexwerte] : anwendungen.indexwerteNachVariante) {
        Zuordnungskandidat kandidat{getPaarungen(regel, variante), indexwerte};
        const std::set<int> belegt = getBelegteIndexwerte(kandidat.paarungen, quellWerte);
        std::erase_if(kandidat.indexwerte, [&](int index) { return !belegt.contains(index); });
        // Later steps call front() on this list, so an empty one must not get through.
        if (!kandidat.indexwerte.empty()) {
            kandidaten.push_back(std::move(kandidat));
        }
    }
    return kandidaten;
}

IdentifierListe getInstanzen(const Quellgruppe& gruppe, int index) {
    return setzeIndexInIdentifiern(gruppe.felder, index, gruppe.indexPosition);
}

IdentifierListe getInstanzen(const Quellgruppe& gruppe, const std::vector<int>& indexwerte) {
    IdentifierListe alle;
    for (const int index : indexwerte) {
        const IdentifierListe instanzen = getInstanzen(gruppe, index);
        alle.insert(alle.end(), instanzen.begin(), instanzen.end());
    }
    return alle;
}

/// Enters the assignments of one rule into a plan.
struct Planer {
    const Zuordnungsregel& regel;
    const IdentifierWerteMap& quellWerte;
    int zielIndex;
    int kleinsterIndex;  ///< among the first index values of all candidates
    Zuordnungsplan& plan;

    /// Without `mitWert` the targets receive the empty text.
    void ordneZu(const Paarung& paarung, int index, const IdentifierListe& quellen,
                 bool mitWert = true) const {
        // The index value becomes the group number. Without `mitWert` the assignment still names
        // its sources, and only the calculation gets an empty list.
        plan.fuegeHinzu(index, {quellen,
                                berechneZiele(regel, paarung.gruppe, paarung.ziele, zielIndex,
                                              mitWert ? quellen : IdentifierListe(), quellWerte),
                                paarung.ziele.benutzerEntscheidet});
    }

    // `indexwerte` must not be empty. With the candidates {2, 3} and {1}, kleinsterIndex is 1. For
    // the first candidate FEST_EINMAL then adds nothing, and FEST_JE_INDEX without `kopieren` adds
    // the numbers 2 and 3 with empty texts.
    void verarbeiteQuellgruppe(const Paarung& paarung, const std::vector<int>& indexwerte) const {
        const Quellgruppe& gruppe = paarung.gruppe;
        const int erster = indexwerte.front();
        switch (gruppe.wiederholungsart) {
            case Wiederholungsart::ERSTER_INDEX:
                ordneZu(paarung, erster, getInstanzen(gruppe, erster));
                return;
            case Wiederholungsart::JE_INDEX:
                for (const int index : indexwerte) {
                    ordneZu(paarung, index, getInstanzen(gruppe, index));
                }
                return;
            case Wiederholungsart::FEST_JE_INDEX:
                ordneZu(paarung, erster, gruppe.felder, regel.kopieren || erster == kleinsterIndex);
                for (const int index : indexwerte) {
                    // Compares values and not places, so a repeated first value gets no second
                    // assignment.
                    if (index != erster) {
                        ordneZu(paarung, index, gruppe.felder, regel.kopieren);
                    }
                }
                return;
            case Wiederholungsart::FEST_EINMAL:
                if (erster == kleinsterIndex) {
                    ordneZu(paarung, erster, gruppe.felder);
                }
                return;
            // Sums within one candidate only; fasseZusammen later joins the sums of different
            // candidates.
            case Wiederholungsart::SUMME: ordneZu(paarung, erster, getInstanzen(gruppe, indexwerte)); return;
        }
        // Reached only with a number outside the enumeration, since every case returns.
        throw std::runtime_error(
            concat("Unbekannte Wiederholungsart ", static_cast<int>(gruppe.wiederholungsart)));
    }
};

}  // namespace

Zuordnungsgruppe baueZuordnungsgruppe(const Zuordnungsregel& regel, const Anwendungen& anwendungen,
                                      const IdentifierWerteMap& quellWerte) {
    const std::vector<Zuordnungskandidat> kandidaten = erzeugeKandidaten(regel, anwendungen, quellWerte);
    // Without candidates this stays at the maximum, but then the plan stays empty too and the
    // answer has no assignments.
    int kleinsterIndex = std::numeric_limits<int>::max();
    for (const Zuordnungskandidat& kandidat : kandidaten) {
        kleinsterIndex = std::min(kleinsterIndex, kandidat.indexwerte.front());
    }

    Zuordnungsplan plan;
    const Planer planer{regel, quellWerte, anwendungen.zielIndex, kleinsterIndex, plan};
    for (const Zuordnungskandidat& kandidat : kandidaten) {
        for (const Paarung& paarung : kandidat.paarungen) {
            planer.verarbeiteQuellgruppe(paarung, kandidat.indexwerte);
        }
    }
    for (const Quellgruppe& gruppe : regel.quellgruppen) {
        if (gruppe.wiederholungsart == Wiederholungsart::SUMME && !gruppe.felder.empty()) {
            plan.fasseZusammen(gruppe.felder.front().getName(), regel.zielMeta);
        }
    }
    // Has to follow the merging, which can take the only value from a number. If 3 held a merged
    // summand and an empty assignment, just the empty one is left and 3 goes.
    plan.entferneLeereGruppen();
    return plan.alsGruppe();
}

}  // namespace vaduravozu_22_0
