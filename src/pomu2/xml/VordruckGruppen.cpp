/*
 * Sorts the field values of a declaration into groups, one for each combination of form, sub-area
 * and running number. The data is checked first; then each column of values is matched with its
 * metadata once, and its values are spread over the groups. The first problem throws a
 * std::runtime_error, so the caller never gets a partial result.
 */
#include "pomu2/xml/VordruckGruppen.h"

#include <stdexcept>

#include "pomu2/data/FeldNamen.h"
#include "pomu2/data/POMUErklDaten.h"
#include "rules/base/meta/IMetaDatenartVZApp.h"
#include "rules/base/meta/IMetaFeld.h"
#include "rules/base/meta/IMetaVordruck.h"
#include "util/text/Concat.h"
#include "util/text/Latin9.h"

namespace tarvik::pomu2 {
namespace {

using namespace vaduravozu_22_0;

[[noreturn]] void nichtGefunden(std::string_view was, std::string_view feldName) {
    throw std::runtime_error(concat(was, " für Feld \""_latin9, feldName, "\" nicht gefunden"));
}

/// Null where the entity has no value under the key.
template <typename T>
const T* optionalerWert(const IMetaEntity& entity, std::string_view schluessel) {
    // Points into the value that the entity hands out, without a copy. A value of another type
    // than T is not treated as missing: any_cast throws.
    const boost::any& wert = entity.getWert(schluessel);
    return wert.empty() ? nullptr : &boost::any_cast<const T&>(wert);
}

const IMetaFeld& findeMetaFeld(std::string_view name, const IMetaDatenartVZApp& meta) {
    const std::string_view nr = ermittleFeldName(name);
    const boost::any antwort = meta.getWertParams(KEY_MetaFeld, {std::string(nr)});
    const IMetaFeld* feld = antwort.empty() ? nullptr : boost::any_cast<const IMetaFeld*>(antwort);
    // An unknown name may end in a known number.
    if (feld == nullptr || (name != nr && name != metaWert<std::string>(*feld, KEY_PfadName))) {
        nichtGefunden("Metainformationen", name);
    }
    return *feld;
}

const std::string& findeVordruckName(const IMetaFeld& feld, std::string_view feldName) {
    const auto* vordruck = optionalerWert<const IMetaVordruck*>(feld, KEY_Vordruck);
    // Two cases: no value under the key, and a stored pointer that is null.
    if (vordruck == nullptr || *vordruck == nullptr) {
        nichtGefunden("Vordruck", feldName);
    }
    const auto* name = optionalerWert<std::string>(**vordruck, KEY_Name);
    if (name == nullptr) {
        nichtGefunden("Vordruckname", feldName);
    }
    return *name;
}

std::string_view formatBuchstabe(const IMetaFeld& feld) {
    const auto* kennzeichen = optionalerWert<std::string>(feld, KEY_FormatKennzeichen);
    // Only the first character counts, and a missing mark is read as "C". A mark that is present
    // but empty gives an empty format.
    return kennzeichen == nullptr ? "C" : std::string_view(*kennzeichen).substr(0, 1);
}

/// The name and position of each form, by its name.
std::map<std::string_view, VordruckSchluessel> ordneVordrucke(const IMetaDatenartVZApp& meta) {
    std::map<std::string_view, VordruckSchluessel> vordrucke;
    std::size_t position = 0;
    for (const IMetaVordruck* vordruck : meta.getVordrucke()) {
        if (const auto* name = optionalerWert<std::string>(*vordruck, KEY_Name)) {
            vordrucke[*name] = {.name = *name, .position = position};
        }
        // Forms without a name count too, so the position matches the place in the metadata: if
        // the second of three has no name, the third still gets 2.
        ++position;
    }
    return vordrucke;
}

void pruefeUntersachbereiche(const POMUErklDaten& daten) {
    if (const auto& unlesbare = daten.getNotParsableUntersachbereiche(); !unlesbare.empty()) {
        // Only the first unreadable sub-area is named in the message, even if there are several.
        const auto& [feld, text] = *unlesbare.begin();
        throw std::runtime_error(
            concat("Untersachbereich \"", text, "\" von Feld \"", feld.getName(), "\" ist nicht numerisch"));
    }
}

void pruefeZweiIndizes(const FeldWerte::Spalte& spalte) {
    for (const FeldWert& eintrag : spalte) {
        // Simple positions pass at once; for the others, any index beyond the first two refuses
        // the data.
        if (!eintrag.position.istEinfach() && !eintrag.position.getWeitereIndizes().empty()) {
            throw std::runtime_error(std::string("IIdentifier indices Größe != 2!"_latin9));
        }
    }
}

}  // namespace

VordruckGruppen gruppiereFelder(const POMUErklDaten& daten, const IMetaDatenartVZApp& meta,
                                const VordruckNamen& vordruckNamen) {
    pruefeUntersachbereiche(daten);
    auto vordrucke = ordneVordrucke(meta);
    VordruckGruppen gruppen;
    for (const FeldWerte::Spalte* spalte : daten.getWerte().getSpalten()) {
        const std::string& name = spalte->name();
        pruefeZweiIndizes(*spalte);
        const IMetaFeld& feld = findeMetaFeld(name, meta);
        const std::string& vordruckName = findeVordruckName(feld, name);
        // A copy, so the changes below do not reach the next column of the same form.
        VordruckSchluessel schluessel = vordrucke[vordruckName];
        if (const auto neu = vordruckNamen.find(vordruckName); neu != vordruckNamen.end()) {
            // An empty new name leaves the whole form out. Its fields have been looked up by then,
            // so an unknown one still throws. Any other new name replaces only the name; the
            // position remains that of the original form.
            if (neu->second.empty()) {
                continue;
            }
            schluessel.name = neu->second;
        }
        const std::string_view format = formatBuchstabe(feld);
        const std::string_view nr = ermittleFeldName(name);
        for (const FeldWert& eintrag : *spalte) {
            // Form name and position hold for the column, while these two change with each value.
            // One column can thus feed several groups, and a group collects values from several
            // columns in the order in which they are visited.
            schluessel.usb = eintrag.position.getUsb();
            schluessel.lfdNr = eintrag.position.getErsterIndex();
            gruppen[schluessel].push_back({format, eintrag.position.getZweiterIndex(), nr, eintrag.text()});
        }
    }
    return gruppen;
}

}  // namespace tarvik::pomu2
