/*
 * Stores a format's properties as key and value pairs, which constructors add and getEigenschaft
 * searches from the front.
 */
#include "rules/types/FormatDefinitionBasis.h"

#include "rules/base/meta/MetaSchluessel.h"

namespace vaduravozu_22_0 {

FormatDefinitionBasis::FormatDefinitionBasis(FormatTyp typ, std::string_view feldtyp) : typ_(typ) {
    setEigenschaft(KEY_Feldtyp, std::string(feldtyp));
}

const boost::any& FormatDefinitionBasis::getEigenschaft(std::string_view schluessel) const {
    // The first match wins, so a second entry under the same key would never be found.
    for (const auto& [name, wert] : eigenschaften_) {
        if (name == schluessel) {
            return wert;
        }
    }
    // An unknown key yields an empty value instead of an exception, so callers can test for it
    // with empty().
    return leereEigenschaft_;
}

std::string FormatDefinitionBasis::getVorbelegung(const IMetaDataValidierung& /*meta*/,
                                                  const DarstellungsInformation* /*darstellung*/) const {
    return {};
}

void FormatDefinitionBasis::setEigenschaft(std::string_view schluessel, boost::any wert) {
    eigenschaften_.emplace_back(schluessel, std::move(wert));
}

void FormatDefinitionBasis::setLaengen(int minLaenge, int maxLaenge) {
    setEigenschaft(KEY_MinLaenge, minLaenge);
    setEigenschaft(KEY_MaxLaenge, maxLaenge);
}

}  // namespace vaduravozu_22_0
