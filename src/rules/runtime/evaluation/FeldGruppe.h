#pragma once

#include <cstddef>
#include <vector>

#include "rules/runtime/evaluation/FeldBereich.h"

namespace vaduravozu_22_0 {

/// Walks several fields under a common outer range, such as the columns of a table row by row.
class FeldGruppe {
public:
    /// The first spec gives the outer range, whatever its name; the others are the fields. Throws
    /// std::out_of_range for an empty list, or for a field with fewer positions than the outer range.
    FeldGruppe(const SpecListe& specs, const Kombination& aktuell);

    /// For each outer combination the instances of the first field, then of the second, and so on. After the
    /// last one, an identifier without a name.
    IdentifierImpl naechsterIdentifier();
    /// Skips what is left of the current outer combination.
    void naechsteAeussereKombination();

    /// Narrows all ranges to the data, as far as the mask allows, and starts the walk anew.
    void begrenze(const ValidierungsKontext& validierung, const IndexMaske& maske);
    bool nichtAuswertbarInTeilvalidierung(const ValidierungsKontext& validierung) const;
    const std::vector<FeldBereich>& getFelder() const { return felder_; }

private:
    int groessterWert(const ValidierungsKontext& validierung, std::size_t position) const;

    IndexBereich aussen_;
    IndexIterator aussenIterator_;
    std::vector<FeldBereich> felder_;
    std::vector<FeldIterator> innen_;
    std::size_t aktuellesFeld_ = 0;
    bool gueltig_ = true;
};

}  // namespace vaduravozu_22_0
