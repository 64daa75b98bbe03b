#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "rules/base/IMetaDataValidierung.h"

/// Questions about a rule set and its fields. Those that take a field's name throw
/// FeldInRegelMengeNichtDefiniertException for an unknown one.
namespace vaduravozu_22_0 {

/// By unique name only.
const IFormatDefinition& getFormatDefinition(std::string_view name, const IMetaDataValidierung& meta);

inline const PfadeUndMaxIndices& pfadeUndMaxIndices(std::string_view name, const IMetaDataValidierung& meta) {
    return meta.getPfadeUndMaxIndices(name);
}
inline int anzahlIndexEbenen(std::string_view name, const IMetaDataValidierung& meta) {
    return static_cast<int>(meta.getPfadeUndMaxIndices(name).size());
}
/// Levels count from 0. Throws std::out_of_range for a level that the field lacks.
long getMaxIndex(std::string_view name, std::size_t ebene, const IMetaDataValidierung& meta);
/// Throws std::out_of_range for a field without levels.
long getLetzterMaxIndex(std::string_view name, const IMetaDataValidierung& meta);

inline const std::string& uniqueName(std::string_view name, const IMetaDataValidierung& meta) {
    return meta.getUniqueName(name);
}
/// KEIN_USB where the field's form has no sub-areas. Takes a field's path as well as its name.
inline int getMaxUsb(std::string_view name, const IMetaDataValidierung& meta) {
    return meta.getMaxUsb(name.starts_with('/') ? std::string_view(meta.getUniqueName(name)) : name);
}
inline bool hatUsb(std::string_view name, const IMetaDataValidierung& meta) {
    return getMaxUsb(name, meta) != KEIN_USB;
}
/// Whether the forms take their Usb numbers from index fields.
inline bool hatUsbIndexFelder(const IMetaDataValidierung& meta) {
    return !meta.getUsbIndexFelderNamen().empty();
}

/// The assessment period of a rule set that is bound to one, else its application version.
const std::string& vzOderAppVersion(const IMetaDataValidierung& meta);
/// Such as "77-2014".
std::string datenartKennung(const IMetaDataValidierung& meta);

[[noreturn]] void werfeValidatorException(const std::string& text, const IMetaDataValidierung& meta);
[[noreturn]] void werfeFeldNichtDefiniert(std::string_view name, const IMetaDataValidierung& meta);

}  // namespace vaduravozu_22_0
