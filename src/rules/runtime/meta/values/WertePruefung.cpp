/*
 * Guards a transfer against values that cannot be used. Each entry is first tested for blankness,
 * then its field is looked up, its indices are counted, and at last the field's own check judges
 * the value. Every step reports by exception, so the first offence hides later ones.
 */
#include "rules/runtime/meta/values/WertePruefung.h"

#include <stdexcept>

#include "rules/base/Texte.h"
#include "rules/base/meta/IMetaFeld.h"

namespace vaduravozu_22_0 {

const IMetaFeld* getMetaFeld(const std::string& name, const IMetaDatenartVZApp& meta) {
    return boost::any_cast<const IMetaFeld*>(meta.getWertParams(KEY_MetaFeld, {name}));
}

const IMetaFeld& verlangeMetaFeld(const std::string& name, const IMetaDatenartVZApp& meta) {
    const IMetaFeld* feld = getMetaFeld(name, meta);
    if (feld == nullptr) {
        throw std::runtime_error(concat("Feld ", name, " unbekannt."));
    }
    return *feld;
}

void pruefeWerte(const IdentifierWerteMap& werte, const IMetaDatenartVZApp& meta) {
    for (const auto& [feld, wert] : werte) {
        if (isBlank(wert)) {
            throw std::runtime_error(concat(
                "Für das Feld "_latin9, feld.getName(), " wurde ein ungültiger Wert übergeben. "_latin9,
                "Der Leerstring und nur aus Leerzeichen bestehende Werte sind nicht erlaubt."));
        }
        pruefeWert(feld, meta, wert);
    }
}

void pruefeWert(const IIdentifier& feld, const IMetaDatenartVZApp& meta, const std::string& wert) {
    const IMetaFeld& metaFeld = verlangeMetaFeld(feld.getName(), meta);
    pruefeIndexAnzahl(feld, metaWert<bool>(meta, KEY_Feldnamen_Eindeutig));
    // The answer can be dropped, since an invalid value throws. No tax-office definitions are
    // passed, so a value that needs them comes back unchecked and is let through.
    metaFeld.getWertParams(KEY_Validierung, {wert});
}

void pruefeIndexAnzahl(const IIdentifier& feld, bool eindeutig) {
    constexpr std::size_t LFD_NR_UND_ZEILE = 2;
    // With unique names two indices are due, whatever the name. Otherwise the slashes count:
    // "/A/B/C" needs three.
    const std::size_t erwartet = eindeutig ? LFD_NR_UND_ZEILE : countChar(feld.getName(), '/');
    if (feld.getIndices().size() != erwartet) {
        throw std::runtime_error(
            concat("Anzahl der Indizes für Feld "_latin9, feld.getName(), " muss ", erwartet, " sein."));
    }
}

}  // namespace vaduravozu_22_0
