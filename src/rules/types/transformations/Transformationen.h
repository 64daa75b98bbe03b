#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "rules/base/meta/IMetaFeld.h"
#include "rules/types/transformations/Konvertierung.h"

/// What a WertTransformation does for each type of source field. All but the first two leave a value as it
/// is where the target is of a type that they do not know.
namespace vaduravozu_22_0 {

/// Cuts the text for TRUNCATE.
std::string transformiereString(std::string_view wert, const Konvertierung& konvertierung,
                                const IMetaFeld& quelle, const IMetaFeld& ziel);
/// Gives the number the target's separator and at least its decimals. Throws std::runtime_error where a
/// number is too long to compute with.
std::string transformiereZahl(std::string_view wert, const Konvertierung& konvertierung,
                              const IMetaFeld& quelle, const IMetaFeld& ziel);
/// Throws std::exception where the target's format has a part that the source's lacks.
std::string transformiereDatum(std::string_view wert, const Konvertierung& konvertierung,
                               const IMetaFeld& quelle, const IMetaFeld& ziel);
std::string transformiereDatumBereich(std::string_view wert, const Konvertierung& konvertierung,
                                      const IMetaFeld& quelle, const IMetaFeld& ziel);
std::string transformiereJa(std::string_view wert, const Konvertierung& konvertierung,
                            const IMetaFeld& quelle, const IMetaFeld& ziel);
std::string transformiereJaNein(std::string_view wert, const Konvertierung& konvertierung,
                                const IMetaFeld& quelle, const IMetaFeld& ziel);
/// Maps the value for WERTE_ZUORDNUNG, if the mapping has it.
std::string transformiereEnumeration(std::string_view wert, const Konvertierung& konvertierung,
                                     const IMetaFeld& quelle, const IMetaFeld& ziel);

/// As much of `text` as `ziel` has room for.
std::string kuerzeAufMaxLaenge(std::string_view text, const IMetaFeld& ziel);

inline bool hatFeldtyp(const IMetaFeld& feld, std::initializer_list<std::string_view> typen) {
    return std::find(typen.begin(), typen.end(), metaWert<std::string>(feld, KEY_Feldtyp)) != typen.end();
}

}  // namespace vaduravozu_22_0
