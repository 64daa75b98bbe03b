#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "rules/base/meta/IMetaDatenartVZApp.h"
#include "rules/types/transformations/IdentifierListen.h"
#include "rules/types/transformations/Konvertierung.h"

/// The records in which a source data type says where its values go.
namespace vaduravozu_22_0 {

/// How a source group spreads over the index values to which its rule applies.
enum class Wiederholungsart {
    ERSTER_INDEX = 0,   ///< one assignment, of the fields at the first index value
    JE_INDEX = 1,       ///< one for each index value, of the fields at that value
    FEST_JE_INDEX = 2,  ///< one for each index value, of the fields as they are named
    FEST_EINMAL = 3,    ///< one for the whole rule, of the fields as they are named
    SUMME = 4,          ///< one, of the sum over all index values
};

/// Source fields whose values make one value: several are joined with blanks, unless they are summed.
struct Quellgruppe {
    IdentifierListe felder;
    Wiederholungsart wiederholungsart = Wiederholungsart::ERSTER_INDEX;
    int indexPosition = 0;  ///< of the index that repeats, from 0
};

/// In the indices of a target field: its first occurrence stands for the target index.
inline constexpr int ZIEL_INDEX = -1;

/// Target fields that all receive the same value. The first one decides on its format.
struct ZielfeldDefinition {
    ZielfeldDefinition() = default;
    /// `text` is as parseIdentifierWerte reads it.
    explicit ZielfeldDefinition(std::string_view text,
                                Konvertierung umwandlung = Konvertierung(Konvertierungsart::NONE),
                                bool ohneNegative = false, bool markiert = false)
        : vorlagen(parseIdentifierWerte(text)),
          konvertierung(std::move(umwandlung)),
          ausText(true),
          nullStattNegativ(ohneNegative),
          merker(markiert) {}

    IdentifierListe vorlagen;
    Konvertierung konvertierung{Konvertierungsart::NONE};
    bool ausText = false;
    bool nullStattNegativ = false;  ///< counts in place of the flag of `konvertierung`
    bool merker = false;            ///< for the source's own use
};

/// Where the value of one source group goes; nowhere if there are no target fields.
struct ZieleinheitDefinition {
    std::vector<ZielfeldDefinition> zielfelder;
    bool benutzerEntscheidet = false;
};

/// One entry for each source group of its rule.
using Zuordnungsvariante = std::vector<ZieleinheitDefinition>;

struct Zuordnungsregel {
    int id;
    std::vector<Quellgruppe> quellgruppen;
    std::vector<Zuordnungsvariante> varianten;
    const IMetaDatenartVZApp& quellMeta;
    const IMetaDatenartVZApp& zielMeta;
    /// The target fields whose present values the source needs to choose a variant.
    IdentifierListe benoetigteZielFelder = {};
    /// Whether FEST_JE_INDEX gives its value to every assignment, not only to the rule's first.
    bool kopieren = false;
};

}  // namespace vaduravozu_22_0
