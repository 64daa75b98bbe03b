/*
 * Answers questions about a rule set and its fields by passing them to the metadata object that
 * the caller hands in; no state is kept here. Index levels go through one shared bounds check. The
 * two throwing helpers fill their exceptions with application, version and Datenart, and take the
 * version from vzOderAppVersion, as datenartKennung does.
 */
#include "rules/base/MetaAbfragen.h"

#include <stdexcept>

#include "rules/base/Ausnahmen.h"
#include "rules/base/Texte.h"

namespace vaduravozu_22_0 {
namespace {

long maxIndexDerEbene(const PfadeUndMaxIndices& ebenen, std::size_t ebene) {
    // Also catches a field without levels: getLetzterMaxIndex then passes 0 - 1, which wraps to
    // the largest std::size_t and fails this test.
    if (ebene >= ebenen.size()) {
        throw std::out_of_range("invalid vector<T> subscript");
    }
    return ebenen[ebene].second;
}

}  // namespace

const IFormatDefinition& getFormatDefinition(std::string_view name, const IMetaDataValidierung& meta) {
    const FormatDefinitionen& formate = meta.getFormatDefinitionen();
    const auto eintrag = formate.find(name);
    // A name registered with a null pointer counts as unknown. The throwing call does not return,
    // so the dereference below needs no test.
    if (eintrag == formate.end() || eintrag->second == nullptr) {
        werfeFeldNichtDefiniert(name, meta);
    }
    return *eintrag->second;
}

long getMaxIndex(std::string_view name, std::size_t ebene, const IMetaDataValidierung& meta) {
    return maxIndexDerEbene(meta.getPfadeUndMaxIndices(name), ebene);
}

long getLetzterMaxIndex(std::string_view name, const IMetaDataValidierung& meta) {
    const PfadeUndMaxIndices& ebenen = meta.getPfadeUndMaxIndices(name);
    return maxIndexDerEbene(ebenen, ebenen.size() - 1);
}

const std::string& vzOderAppVersion(const IMetaDataValidierung& meta) {
    return meta.isVZbasiert() ? meta.getVZ() : meta.getAppVersion();
}

std::string datenartKennung(const IMetaDataValidierung& meta) {
    return concat(meta.getDatenart(), '-', vzOderAppVersion(meta));
}

void werfeValidatorException(const std::string& text, const IMetaDataValidierung& meta) {
    throw ValidatorException(meta.getAnwendung(), vzOderAppVersion(meta), meta.getDatenart(), text);
}

void werfeFeldNichtDefiniert(std::string_view name, const IMetaDataValidierung& meta) {
    throw FeldInRegelMengeNichtDefiniertException(std::string(name), meta.getAnwendung(),
                                                  vzOderAppVersion(meta), meta.getDatenart());
}

}  // namespace vaduravozu_22_0
