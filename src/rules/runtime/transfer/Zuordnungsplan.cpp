/*
 * Merges, prunes and hands out the assignments of one rule. They sit in a multimap by group
 * number, where entries of the same number keep the order in which they were added. Partial sums
 * are replaced in place by their total, numbers without any value are removed, and alsGruppe
 * converts what is left without changing the plan.
 */
#include "rules/runtime/transfer/Zuordnungsplan.h"

#include <algorithm>

#include "rules/base/Texte.h"
#include "rules/runtime/meta/values/WertePruefung.h"
#include "rules/runtime/transfer/MetaZuordnung.h"
#include "rules/types/transformations/ZahlTransformation.h"

namespace vaduravozu_22_0 {
namespace {

// The checks for exactly one target with at least one field allow the merging code to call front()
// unasked.
bool istSummand(const Zuordnung& zuordnung, const std::string& quellName) {
    return !zuordnung.quellen.empty() && zuordnung.quellen.front().getName() == quellName
           && zuordnung.ziele.size() == 1 && !zuordnung.ziele.front().felder.empty();
}

bool hatWert(const Zuordnung& zuordnung) {
    return std::any_of(zuordnung.ziele.begin(), zuordnung.ziele.end(),
                       [](const Ziel& ziel) { return !isNull(ziel.wert); });
}

// The pointers lead into `felder` and are valid only while that list lives unchanged.
std::vector<const IIdentifier*> alsZeiger(const IdentifierListe& felder) {
    std::vector<const IIdentifier*> zeiger;
    zeiger.reserve(felder.size());
    for (const IdentifierImpl& feld : felder) {
        zeiger.push_back(&feld);
    }
    return zeiger;
}

}  // namespace

// Tells targets apart by the name of their first field alone, not by its indices. If the numbers 1
// and 3 lead from the same source field to one target, the entry under 1 receives the sum and the
// one under 3 goes.
void Zuordnungsplan::fasseZusammen(const std::string& quellName, const IMetaDatenartVZApp& zielMeta) {
    std::map<std::string, std::vector<Zuordnungen::iterator>> summandenNachZiel;
    for (auto eintrag = zuordnungen_.begin(); eintrag != zuordnungen_.end(); ++eintrag) {
        if (istSummand(eintrag->second, quellName)) {
            summandenNachZiel[eintrag->second.ziele.front().felder.front().getName()].push_back(eintrag);
        }
    }
    for (const auto& [zielName, summanden] : summandenNachZiel) {
        if (summanden.size() > 1) {
            // Erasing from a multimap invalidates only the iterators of the erased entries, and no
            // entry is in two lists, so the remaining lists stay usable.
            ersetzeDurchSumme(summanden, verlangeMetaFeld(zielName, zielMeta));
        }
    }
}

void Zuordnungsplan::ersetzeDurchSumme(const std::vector<Zuordnungen::iterator>& summanden,
                                       const IMetaFeld& zielfeld) {
    IdentifierListe quellen;
    std::vector<std::string> werte;
    for (const auto& summand : summanden) {
        quellen.insert(quellen.end(), summand->second.quellen.begin(), summand->second.quellen.end());
        werte.push_back(summand->second.ziele.front().wert);
    }
    // The sort is stable, so sources with the same greatest index keep their order.
    std::stable_sort(quellen.begin(), quellen.end(), [](const IdentifierImpl& a, const IdentifierImpl& b) {
        return groessterIndex(a) < groessterIndex(b);
    });
    std::string summe = summiereWerte(zielfeld, werte);
    // Called for the exception alone. The summands are still unchanged here, so a refused sum does
    // not leave them half merged.
    zielfeld.getWertParams(KEY_Validierung, {summe});

    Zuordnung& erste = summanden.front()->second;
    erste.quellen = std::move(quellen);
    erste.ziele.front().wert = std::move(summe);
    // The total is not left to the user, even if one of the summands was.
    erste.benutzerEntscheidet = false;
    for (auto weitere = summanden.begin() + 1; weitere != summanden.end(); ++weitere) {
        zuordnungen_.erase(*weitere);
    }
}

void Zuordnungsplan::entferneLeereGruppen() {
    for (auto anfang = zuordnungen_.begin(); anfang != zuordnungen_.end();) {
        // Determined before erasing, which invalidates `anfang` but not `ende`, as that lies
        // outside the erased range.
        const auto ende = zuordnungen_.upper_bound(anfang->first);
        // One value is enough to keep the whole number, including its assignments without a value.
        if (std::none_of(anfang, ende, [](const auto& eintrag) { return hatWert(eintrag.second); })) {
            zuordnungen_.erase(anfang, ende);
        }
        anfang = ende;
    }
}

Zuordnungsgruppe Zuordnungsplan::alsGruppe() const {
    Zuordnungsgruppe gruppe;
    for (const auto& [nummer, zuordnung] : zuordnungen_) {
        Zieleinheit ziele;
        for (const Ziel& ziel : zuordnung.ziele) {
            ziele.emplace_back(alsZeiger(ziel.felder), ziel.wert);
        }
        gruppe.push_back(std::make_shared<MetaZuordnung>(alsZeiger(zuordnung.quellen), std::move(ziele),
                                                         zuordnung.benutzerEntscheidet, nummer));
    }
    return gruppe;
}

}  // namespace vaduravozu_22_0
