/*
 * Renders fields and assignments as short strings, so that tests can compare whole answers of a
 * transfer and get readable differences.
 */
#pragma once

#include <string>
#include <vector>

#include "rules/base/Texte.h"
#include "rules/base/meta/IMetaZuordnung.h"

namespace vaduravozu_22_0 {

/// "name[1,2] " for each field, without its path.
inline std::string felderAlsText(const std::vector<const IIdentifier*>& felder) {
    std::string text;
    for (const IIdentifier* feld : felder) {
        // Without a slash rfind returns npos, and npos + 1 is 0, so the whole name stays.
        text += feld->getName().substr(feld->getName().rfind('/') + 1);
        char davor = '[';
        for (const int index : feld->getIndices()) {
            text += concat(davor, index);
            davor = ',';
        }
        text += "] ";
    }
    return text;
}

/// "group number: sources > targets = value" for each assignment, with "?" where the user decides.
inline std::vector<std::vector<std::string>> zuordnungenAlsText(const boost::any& antwort) {
    std::vector<std::vector<std::string>> gruppen;
    // Throws boost::bad_any_cast if the answer is empty or holds another type. The cast yields a
    // reference into antwort, so no groups are copied.
    for (const Zuordnungsgruppe& gruppe : boost::any_cast<const Zuordnungsgruppen&>(antwort)) {
        std::vector<std::string>& texte = gruppen.emplace_back();
        for (const auto& zuordnung : gruppe) {
            std::string text = concat(metaWert<long>(*zuordnung, KEY_GruppenIDFuerNaechsteFreie),
                                      metaWert<bool>(*zuordnung, KEY_BenutzerEntscheidet) ? "? " : ": ",
                                      felderAlsText(getQuelleinheit(*zuordnung)));
            // Fields of one target share a value and stand side by side, as in "> datum[1,1]
            // teilDatum[1,1] = 28.02.2013;". The space before the equals sign comes from
            // felderAlsText.
            for (const auto& [felder, wert] : getZieleinheit(*zuordnung)) {
                text += concat("> ", felderAlsText(felder), "= ", wert, ';');
            }
            texte.push_back(text);
        }
    }
    return gruppen;
}

using Zuordnungstexte = std::vector<std::vector<std::string>>;

}  // namespace vaduravozu_22_0
