#include "rules/form77/catalogue/FeldSpecs.h"

#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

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
        const auto binde = [&](Zeilen zeilen, rules::FeldSpec::Position zeile) {
            using P = rules::FeldSpec::Position;
            std::vector<rules::FeldSpec> spec;
            spec.emplace_back(feld,
                              std::initializer_list<P>{P::zahl(PRAEFIX[0]), P::zahl(PRAEFIX[1]), zeile});
            specs_[platz][position(zeilen)] = rules::SpecListe(std::move(spec));
        };
        if (feld.maxZeile == 1) {
            binde(Zeilen::EINZIGE, rules::FeldSpec::Position::zahl(1));
        } else {
            binde(Zeilen::ALLE, rules::FeldSpec::Position::bereich(1, MAX_ZEILE));
            binde(Zeilen::AKTUELLE, rules::FeldSpec::Position::zeile());
        }
    }
}

}  // namespace tarvik_77_2014::katalog
