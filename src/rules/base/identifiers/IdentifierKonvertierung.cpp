/*
 * Converts field instances between identifiers and field keys, and swaps unique names for paths.
 * The single conversions do the work, and the set versions run them over a whole collection
 * through one template. Names are resolved through the metadata, while indices and Usb are carried
 * over.
 */
#include "rules/base/identifiers/IdentifierKonvertierung.h"

namespace vaduravozu_22_0 {
namespace {

// Inputs that convert to the same result merge, so the set can be smaller than the source.
template <typename Quelle, typename Wandle>
auto alsMenge(const Quelle& quelle, Wandle wandle) {
    // decltype does not evaluate its operand, so an empty source is never dereferenced and gives
    // an empty set.
    std::set<decltype(wandle(*quelle.begin()))> menge;
    for (const auto& element : quelle) {
        menge.insert(wandle(element));
    }
    return menge;
}

IdentifierImpl mitName(const IIdentifier& feld, const std::string& name) {
    return {name, feld.getIndices(), feld.getUsb()};
}

}  // namespace

IdentifierImpl mitUniqueName(const IIdentifier& feld, const IMetaDataValidierung& meta) {
    return mitName(feld, meta.getUniqueName(feld.getName()));
}

std::set<IdentifierImpl> toUniqueIdentifierMenge(const IdentifierZeiger& felder,
                                                 const IMetaDataValidierung& meta) {
    return alsMenge(felder, [&meta](const IIdentifier* feld) { return mitUniqueName(*feld, meta); });
}

std::set<IdentifierImpl> toPfadIdentifierMenge(const std::set<IdentifierImpl>& felder,
                                               const IMetaDataValidierung& meta) {
    return alsMenge(
        felder, [&meta](const IIdentifier& feld) { return mitName(feld, meta.getPfadName(feld.getName())); });
}

FeldSchluessel toFeldSchluessel(const IIdentifier& feld, const IMetaDataValidierung& meta) {
    const std::string& name = meta.getUniqueName(feld.getName());
    const std::vector<int>& indices = feld.getIndices();
    const int usb = feld.getUsb();
    // A key has room for two indices: [1, 2, 3] and [1, 2, 4] both become number 1, row 2. "No
    // Usb" has a different marker on each side, so it is translated and not cast.
    return {name, static_cast<std::uint32_t>(indices.at(0)), static_cast<std::uint32_t>(indices.at(1)),
            usb == KEIN_USB ? FeldSchluessel::OHNE_USB : static_cast<std::uint32_t>(usb)};
}

std::set<FeldSchluessel> toFeldSchluesselMenge(const std::set<IdentifierImpl>& felder,
                                               const IMetaDataValidierung& meta) {
    return alsMenge(felder, [&meta](const IIdentifier& feld) { return toFeldSchluessel(feld, meta); });
}

std::set<FeldSchluessel> toFeldSchluesselMenge(const IdentifierWerteMap& werte,
                                               const IMetaDataValidierung& meta) {
    // Only the identifiers count here; the values of the map are dropped.
    return alsMenge(werte, [&meta](const auto& eintrag) { return toFeldSchluessel(eintrag.first, meta); });
}

IdentifierImpl toIdentifier(const FeldSchluessel& schluessel) {
    // The result has exactly two indices, whatever the number of levels of the field the key was
    // made from.
    return {schluessel.getName(), static_cast<int>(schluessel.getLfdNr()),
            static_cast<int>(schluessel.getZeile()),
            schluessel.hatUsb() ? static_cast<int>(schluessel.getUsb()) : KEIN_USB};
}

std::set<IdentifierImpl> toIdentifierMenge(const std::set<FeldSchluessel>& schluessel) {
    // Needs no metadata, so the names stay as the keys have them.
    return alsMenge(schluessel, toIdentifier);
}

IdentifierImpl toIdentifierForLogging(const FeldSchluessel& schluessel, const IMetaDataValidierung& meta) {
    IdentifierImpl identifier = toIdentifier(schluessel);
    // findeFeld returns null for an unknown field, so the log can still name it as the key does.
    if (const FeldInfo* feld = meta.findeFeld(schluessel.getName())) {
        identifier.setName(feld->pfadName);
    }
    return identifier;
}

}  // namespace vaduravozu_22_0
