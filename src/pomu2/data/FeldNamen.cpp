/*
 * Turns a field's path, indices and sub-area into the texts that name it. The functions on
 * identifiers need nothing else and keep no state. The one that leads from a field's number back
 * to its path asks the metadata, and reports a missing or wrongly typed record as
 * std::runtime_error.
 */
#include "pomu2/data/FeldNamen.h"

#include <algorithm>
#include <stdexcept>

#include "pomu2/data/POMUIdentifier.h"
#include "rules/base/meta/IMetaDatenartVZApp.h"
#include "rules/base/meta/IMetaFeld.h"
#include "util/text/Concat.h"

namespace tarvik::pomu2 {

using namespace vaduravozu_22_0;

std::string_view ermittleFeldName(std::string_view pfad) {
    const std::size_t letzter = pfad.rfind('/');
    return letzter == std::string_view::npos ? pfad : pfad.substr(letzter + 1);
}

std::string ermittleFeldName(const IIdentifier& feld) {
    return std::string(ermittleFeldName(feld.getName()));
}

std::string ermittleFeldBezeichner(const IIdentifier& feld) {
    const std::vector<int>& indices = pruefeIndizes(feld.getIndices());
    // The row is the last index, not the second: indices 2, 7 and 3 give "/2.3".
    std::string text = concat(ermittleFeldName(feld.getName()), '/', indices.front(), '.', indices.back());
    if (feld.getUsb() != KEIN_USB) {
        text += concat('@', gelieferterUsb(feld.getUsb()));
    }
    return text;
}

std::string ermittleElementPfad(const IIdentifier& feld) {
    const std::string_view name = feld.getName();
    const std::vector<int>& indices = pruefeIndizes(feld.getIndices());
    std::string pfad;
    // Without a slash, find gives npos, which is not below the size, so the loop is skipped and
    // the result stays empty.
    for (std::size_t ebene = 0, anfang = name.find('/'); anfang < name.size(); ++ebene) {
        const std::size_t ende = std::min(name.find('/', anfang + 1), name.size());
        pfad += name.substr(anfang, ende - anfang);
        if (ende == name.size()) {
            pfad += concat('[', indices.back(), ']');
        } else {
            // For three levels with indices 1 and 2, the first gets [1] and the second [*], since
            // the last index is kept for the last level.
            pfad += ebene + 1 < indices.size() ? concat('[', indices[ebene], ']') : "[*]";
        }
        anfang = ende;
    }
    return pfad;
}

std::string ermittleErstenPfadteil(const IIdentifier& feld) {
    const std::size_t ende = feld.getName().find('/', 1);
    return ende == std::string::npos ? std::string() : feld.getName().substr(1, ende - 1);
}

std::string ermittlePfadName(std::string_view feldName, const IMetaDatenartVZApp& meta) {
    const auto zumFeld = [&] { return concat("Meta-Informationen zum Feld \"", feldName, '"'); };
    try {
        const auto* feld =
            boost::any_cast<const IMetaFeld*>(meta.getWertParams(KEY_MetaFeld, {std::string(feldName)}));
        if (feld == nullptr) {
            // Caught by the last handler below, which puts its own text before this one.
            throw std::runtime_error(concat(zumFeld(), " koennen nicht geladen werden"));
        }
        return metaWert<std::string>(*feld, KEY_PfadName);
    } catch (const boost::bad_any_cast& fehler) {
        // boost::bad_any_cast does not derive from std::runtime_error, so the next handler would
        // not catch it.
        throw std::runtime_error(concat(zumFeld(), " liegen nicht im richtigen Format vor: ", fehler.what()));
    } catch (const std::runtime_error& fehler) {
        throw std::runtime_error(
            concat("Es liegen keine entsprechenden ", zumFeld(), " vor: ", fehler.what()));
    }
}

}  // namespace tarvik::pomu2
