/*
 * Prepares a transfer in two steps that keep nothing between them. The first validates the source
 * fields and names the target fields whose values are needed; the caller fetches these and passes
 * them with the source values to the second, which builds the assignments. Both pick the rules by
 * field name, so they agree on the rules only if they are given the same source field names.
 */
#include "rules/runtime/transfer/Einfuelldaten.h"

#include <stdexcept>

#include "rules/runtime/meta/values/WertePruefung.h"
#include "rules/runtime/transfer/QuendErgebnisImpl.h"
#include "rules/runtime/transfer/QuendLoggerImpl.h"
#include "rules/runtime/transfer/Regelanwendung.h"

namespace vaduravozu_22_0 {
namespace {

// One matching field in one source group is enough. Indices and Usb play no part.
bool regelBetrifftQuellfelder(const Zuordnungsregel& regel, const TextMenge& namen) {
    for (const Quellgruppe& gruppe : regel.quellgruppen) {
        for (const IdentifierImpl& feld : gruppe.felder) {
            if (namen.contains(feld.getName())) {
                return true;
            }
        }
    }
    return false;
}

TextMenge getFeldnamen(const IDaten& daten) {
    TextMenge namen;
    for (const auto eintrag = daten.createIterator(); eintrag->hasNext(); eintrag->next()) {
        namen.insert(eintrag->getIdentifier().getName());
    }
    return namen;
}

TextMenge getFeldnamen(const IdentifierWerteMap& werte) {
    TextMenge namen;
    for (const auto& [feld, wert] : werte) {
        namen.insert(feld.getName());
    }
    return namen;
}

const IMetaDatenartVZApp& getZielDatenart(const IMetaDatenartVZApp& quelle) {
    const auto* ziel = metaWert<const IMetaDatenartVZApp*>(quelle, KEY_ZielDatenart);
    if (ziel == nullptr) {
        throw std::runtime_error("Die Quelldatenart hat keine Zieldatenart.");
    }
    return *ziel;
}

}  // namespace

std::optional<IdentifierZeiger> ermittleBenoetigteZielFelder(const ZuordnungsRegistratur::Eintrag& datenart,
                                                             const IDaten& quellFelder, IErgebnis& ergebnis,
                                                             ILogger* logger) {
    // The filter counts by asking the sink itself, so wrong values that `ergebnis` held before
    // this call also lead to the early return below.
    QuendErgebnisImpl befunde(ergebnis);
    QuendLoggerImpl protokoll(logger);
    datenart.validator.checkAll(quellFelder, {}, befunde, ValidierungsModus::standard(), protokoll);
    if (befunde.getAnzahl(Fehlerkategorie::WERT_FEHLER) > 0) {
        return IdentifierZeiger();
    }

    const TextMenge namen = getFeldnamen(quellFelder);
    // Keeps two cases apart: a rule that is concerned but needs no target field gives an empty
    // set, no concerned rule gives no set at all.
    bool betroffen = false;
    IdentifierZeiger zielFelder;
    for (const Zuordnungsregel& regel : datenart.quelle.getRegeln()) {
        if (!regelBetrifftQuellfelder(regel, namen)) {
            continue;
        }
        betroffen = true;
        for (const IdentifierImpl& feld : regel.benoetigteZielFelder) {
            // Each rule holds its own object for a field, so the set of pointers could take in the
            // same field twice. The first one found stays.
            if (!enthaeltIdentifier(zielFelder, feld)) {
                zielFelder.insert(&feld);
            }
        }
    }
    return betroffen ? std::optional(std::move(zielFelder)) : std::nullopt;
}

Zuordnungsgruppen berechneEinfuelldaten(const Zuordnungsquelle& quelle, const IdentifierWerteMap& quellWerte,
                                        const IdentifierWerteMap& zielWerte) {
    // Resolved first, so a source type without a target throws before any value is looked at.
    // Source values are then checked ahead of target values.
    const IMetaDatenartVZApp& zielMeta = getZielDatenart(quelle.getMetaDaten());
    pruefeWerte(quellWerte, quelle.getMetaDaten());
    pruefeWerte(zielWerte, zielMeta);

    const TextMenge namen = getFeldnamen(quellWerte);
    Zuordnungsgruppen gruppen;
    for (const Zuordnungsregel& regel : quelle.getRegeln()) {
        if (!regelBetrifftQuellfelder(regel, namen)) {
            continue;
        }
        Zuordnungsgruppe gruppe = baueZuordnungsgruppe(
            regel, quelle.berechneAnwendungen(regel.id, quellWerte, zielWerte), quellWerte);
        // A concerned rule can still yield no assignment for these values. It then leaves no empty
        // group behind.
        if (!gruppe.empty()) {
            gruppen.push_back(std::move(gruppe));
        }
    }
    return gruppen;
}

}  // namespace vaduravozu_22_0
