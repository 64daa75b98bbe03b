#include "rules/form77/catalogue/FeldSpecs.h"

#include <span>
#include <stdexcept>

#include "rules/base/Texte.h"

namespace tarvik_77_2014::katalog {

FeldSpecs::FeldSpecs(const rules::IMetaDataValidierung& meta) : specs_(meta.getFelder().size()) {
    const std::span<const rules::FeldInfo> felder = meta.getFelder();
    for (std::size_t platz = 0; platz < felder.size(); ++platz) {
        const rules::FeldInfo& feld = felder[platz];
        // Rules find a field's cells by the number of its Feld, which is its place here.
        if (static_cast<std::size_t>(feld.nummer) != platz) {
            throw std::logic_error(
                rules::concat("Das Feld ", feld.uniqueName, " steht nicht an seiner Stelle."));
        }
        // Where PRAEFIX places them: no Usb, the first form instance, and the row.
        const auto binde = [&](Zeilen zeilen, const auto&... zeile) {
            specs_[static_cast<std::size_t>(feld.nummer)][position(zeilen)] =
                rules::SpecListe(rules::concat(feld.uniqueName, "@-2@1@", zeile...), meta);
        };
        if (feld.maxZeile == 1) {
            binde(Zeilen::EINZIGE, "1");
        } else {
            binde(Zeilen::ALLE, "1-", MAX_ZEILE);
            binde(Zeilen::AKTUELLE, "z");
        }
    }
}

}  // namespace tarvik_77_2014::katalog
