#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "rules/base/meta/IMetaFeld.h"
#include "rules/types/transformations/Konvertierung.h"

namespace vaduravozu_22_0 {

/// Turns the values of one type of field into values for another field.
class WertTransformation {
public:
    /// The work itself. It meets only supported kinds, and never KONSTANTE_ZUORDNUNG.
    using TransformiereWert = std::string (*)(std::string_view wert, const Konvertierung& konvertierung,
                                              const IMetaFeld& quelle, const IMetaFeld& ziel);

    /// NONE and KONSTANTE_ZUORDNUNG are supported for every type of field.
    constexpr explicit WertTransformation(TransformiereWert transformiereWert,
                                          std::initializer_list<Konvertierungsart> weitereArten = {})
        : transformiereWert_(transformiereWert) {
        for (const Konvertierungsart art : weitereArten) {
            konvertierungsarten_ |= bit(art);
        }
    }

    /// From and to the stored form; the result is not checked against `ziel`. Throws std::runtime_error for
    /// an unsupported kind, and some std::exception where the value cannot be transformed.
    std::string transformiere(std::string_view wert, const Konvertierung& konvertierung,
                              const IMetaFeld& quelle, const IMetaFeld& ziel) const;

private:
    static constexpr unsigned bit(Konvertierungsart art) {
        return art >= Konvertierungsart::RUNDEN && art <= Konvertierungsart::NONE
                   ? 1U << static_cast<unsigned>(art)
                   : 0U;
    }

    void pruefeKonvertierungsart(Konvertierungsart art, std::string_view feldname) const;

    TransformiereWert transformiereWert_;
    unsigned konvertierungsarten_ = bit(Konvertierungsart::NONE);
};

/// The transformation for a source field of this Feldtyp. Throws std::runtime_error for an unknown one.
const WertTransformation& getWertTransformation(std::string_view feldtyp);

}  // namespace vaduravozu_22_0
