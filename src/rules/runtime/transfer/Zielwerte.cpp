/*
 * Works out the text that each target of a source group receives. The source values that are
 * present are first reduced to one text, by summing or joining. That text is then adapted to each
 * target separately, since targets can differ in format and conversion, and the target index is
 * entered into their fields. A null text passes through unchanged.
 */
#include "rules/runtime/transfer/Zielwerte.h"

#include <algorithm>
#include <stdexcept>

#include "rules/base/Texte.h"
#include "rules/runtime/meta/values/WertePruefung.h"
#include "rules/types/transformations/Transformationen.h"
#include "rules/types/transformations/ZahlTransformation.h"

namespace vaduravozu_22_0 {
namespace {

enum class Modus { VERKETTEN, SUMMIEREN, EINZELWERT };

// SUMME is asked first, so a group with several fields is still summed and not joined.
Modus getModus(const Quellgruppe& gruppe) {
    if (gruppe.wiederholungsart == Wiederholungsart::SUMME) {
        return Modus::SUMMIEREN;
    }
    return gruppe.felder.size() > 1 ? Modus::VERKETTEN : Modus::EINZELWERT;
}

const IMetaFeld& erstesFeld(const IdentifierListe& felder, const IMetaDatenartVZApp& meta) {
    if (felder.empty()) {
        throw std::runtime_error("Eine Zuordnungsregel nennt zu einem Wert kein Feld.");
    }
    return verlangeMetaFeld(felder.front().getName(), meta);
}

// Leaves out missing and null values before joining, so "A", nothing and "C" give "A C" with a
// single blank. A lone value comes out as it is.
std::string bestimmeQuellwert(const IdentifierListe& quellen, const IdentifierWerteMap& quellWerte,
                              Modus modus, const IMetaDatenartVZApp& quellMeta) {
    std::vector<std::string> werte;
    for (const IdentifierImpl& quelle : quellen) {
        const auto treffer = quellWerte.find(quelle);
        if (treffer != quellWerte.end() && !isNull(treffer->second)) {
            werte.push_back(treffer->second);
        }
    }
    // Has to come before the sum, for which erstesFeld would throw if `quellen` is empty.
    if (werte.empty()) {
        return {};
    }
    return modus == Modus::SUMMIEREN ? summiereWerte(erstesFeld(quellen, quellMeta), werte)
                                     : join(werte, ' ');
}

// Changes its own copy, so the rule keeps its placeholders for the next use. With the target index
// 3, the indices {-1, 2} become {3, 2} and {-1, -1} become {3, -1}.
IdentifierListe mitZielIndex(IdentifierListe vorlagen, int zielIndex) {
    for (IdentifierImpl& feld : vorlagen) {
        std::vector<int> indices = feld.getIndices();
        if (const auto platz = std::find(indices.begin(), indices.end(), ZIEL_INDEX);
            platz != indices.end()) {
            *platz = zielIndex;
            feld.setIndices(indices);
        }
    }
    return vorlagen;
}

std::string transformiereWert(const Zuordnungsregel& regel, const ZielfeldDefinition& definition,
                              const IdentifierListe& quellen, const std::string& wert, Modus modus) {
    // Has to come before the fields are looked up: a target that is to stay without a value
    // arrives with empty `quellen`, for which erstesFeld would throw.
    if (isNull(wert)) {
        return wert;
    }
    const IMetaFeld& ziel = erstesFeld(definition.vorlagen, regel.zielMeta);
    // Joined text is only fitted to the target's length; the conversion of `definition` is not
    // applied to it.
    if (modus == Modus::VERKETTEN) {
        return kuerzeAufMaxLaenge(wert, ziel);
    }
    // The source field does the transformation and gets the target field as a parameter. Sums take
    // this way too.
    const MetaParameter parameter{wert, &ziel, konvertierungsartToString(definition.konvertierung.getArt()),
                                  definition.konvertierung.getParameter(), definition.nullStattNegativ};
    return boost::any_cast<std::string>(
        erstesFeld(quellen, regel.quellMeta).getWertParams(KEY_WertTransformation, parameter));
}

}  // namespace

std::vector<Ziel> berechneZiele(const Zuordnungsregel& regel, const Quellgruppe& gruppe,
                                const ZieleinheitDefinition& definition, int zielIndex,
                                const IdentifierListe& quellen, const IdentifierWerteMap& quellWerte) {
    const Modus modus = getModus(gruppe);
    const std::string wert = bestimmeQuellwert(quellen, quellWerte, modus, regel.quellMeta);
    std::vector<Ziel> ziele;
    ziele.reserve(definition.zielfelder.size());
    for (const ZielfeldDefinition& zielfeld : definition.zielfelder) {
        ziele.push_back({mitZielIndex(zielfeld.vorlagen, zielIndex),
                         transformiereWert(regel, zielfeld, quellen, wert, modus)});
    }
    return ziele;
}

}  // namespace vaduravozu_22_0
