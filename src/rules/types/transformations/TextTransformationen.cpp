#include "rules/types/transformations/Transformationen.h"

namespace vaduravozu_22_0 {
namespace {

std::string ordneWertZu(const std::string& wert, const WertZuordnung& zuordnung) {
    const auto treffer = zuordnung.find(wert);
    return treffer == zuordnung.end() ? wert : treffer->second;
}

/// The target's text for the first of `schluessel` under which the source has `wert`.
std::string uebersetze(std::string_view wert, std::initializer_list<std::string_view> schluessel,
                       const IMetaFeld& quelle, const IMetaFeld& ziel) {
    for (const std::string_view bedeutung : schluessel) {
        if (wert == metaWert<std::string>(quelle, bedeutung)) {
            return metaWert<std::string>(ziel, bedeutung);
        }
    }
    return std::string(wert);
}

}  // namespace

std::string kuerzeAufMaxLaenge(std::string_view text, const IMetaFeld& ziel) {
    const int maxLaenge = metaWert<int>(ziel, KEY_MaxLaenge);
    return std::string(maxLaenge < 0 ? text : text.substr(0, static_cast<std::size_t>(maxLaenge)));
}

std::string transformiereString(std::string_view wert, const Konvertierung& konvertierung,
                                const IMetaFeld& /*quelle*/, const IMetaFeld& ziel) {
    return konvertierung.getArt() == Konvertierungsart::TRUNCATE ? kuerzeAufMaxLaenge(wert, ziel)
                                                                 : std::string(wert);
}

std::string transformiereJa(std::string_view wert, const Konvertierung& /*konvertierung*/,
                            const IMetaFeld& quelle, const IMetaFeld& ziel) {
    return hatFeldtyp(ziel, {"Ja", "JaNein"}) ? uebersetze(wert, {KEY_WertWahr}, quelle, ziel)
                                              : std::string(wert);
}

std::string transformiereJaNein(std::string_view wert, const Konvertierung& /*konvertierung*/,
                                const IMetaFeld& quelle, const IMetaFeld& ziel) {
    return hatFeldtyp(ziel, {"JaNein"}) ? uebersetze(wert, {KEY_WertWahr, KEY_WertFalsch}, quelle, ziel)
                                        : std::string(wert);
}

std::string transformiereEnumeration(std::string_view wert, const Konvertierung& konvertierung,
                                     const IMetaFeld& quelle, const IMetaFeld& ziel) {
    if (!hatFeldtyp(ziel, {"String", "Enumeration"})
        || konvertierung.getArt() != Konvertierungsart::WERTE_ZUORDNUNG) {
        return std::string(wert);
    }
    const boost::any zuordnung =
        quelle.getWertParams(KEY_WertZuordnung, {metaWert<std::string>(ziel, KEY_Name)});
    return ordneWertZu(std::string(wert), boost::any_cast<const WertZuordnung&>(zuordnung));
}

}  // namespace vaduravozu_22_0
