/*
 * Turns the value of a source field into one for a target field. The untyped parameters are
 * unpacked by position, the source's field type selects the transformation, and the result is
 * checked against the target before it is returned. Failures derived from std::exception leave as
 * plain std::runtime_error.
 */
#include "rules/runtime/meta/values/ZielfeldTransformation.h"

#include "rules/base/Texte.h"
#include "rules/runtime/meta/values/EinzelwertPruefung.h"
#include "rules/types/transformations/WertTransformation.h"

namespace vaduravozu_22_0 {
namespace {

// The order is the calling convention: WERT is entry 0 and NULL_STATT_NEGATIV entry 4, so callers
// pass five entries. Moving a name here changes what they must pass.
enum class Position : std::size_t { WERT, ZIEL, ART, PARAMETER, NULL_STATT_NEGATIV };

template <typename T>
const T& lies(const MetaParameter& parameter, Position position) {
    // A list that is too short and an entry of the wrong type both throw something other than
    // std::runtime_error, which leads to the last handler of transformiereFuerZielfeld.
    return boost::any_cast<const T&>(parameter.at(static_cast<std::size_t>(position)));
}

const std::string& getPfad(const IMetaFeld& feld) {
    return metaWert<std::string>(feld, KEY_PfadName);
}

bool istGueltigFuerZielfeld(const std::string& wert, const IMetaFeld& quelle, const IMetaFeld& ziel) {
    // The check below passes no tax-office definitions, so results from such source fields are
    // accepted without asking the target.
    if (brauchtDefdatenSteuernummer(metaWert<std::string>(quelle, KEY_Feldtyp))) {
        return true;
    }
    try {
        ziel.getWertParams(KEY_Validierung, {wert});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

std::string transformiere(const std::string& wert, const WertTransformation& transformation,
                          const Konvertierung& konvertierung, const IMetaFeld& quelle,
                          const IMetaFeld& ziel) {
    std::string ergebnis;
    try {
        ergebnis = transformation.transformiere(wert, konvertierung, quelle, ziel);
    } catch (const std::exception&) {
        throw std::runtime_error(concat("Der Wert '", wert, "' kann nicht vom Quellfeld '", getPfad(quelle),
                                        "' ins Zielfeld '", getPfad(ziel), "' transformiert werden."));
    }
    // An empty result is refused even where the target would accept it or was not asked, as with a
    // tax number.
    if (!istGueltigFuerZielfeld(ergebnis, quelle, ziel) || ergebnis.empty()) {
        throw std::runtime_error(concat("Der Wert '", ergebnis, "' ist für das Zielfeld '"_latin9,
                                        getPfad(ziel), "' nicht gültig."_latin9));
    }
    return ergebnis;
}

}  // namespace

std::string transformiereFuerZielfeld(const IMetaFeld& quelle, const MetaParameter& parameter) {
    try {
        const auto& wert = lies<std::string>(parameter, Position::WERT);
        const auto* ziel = lies<const IMetaFeld*>(parameter, Position::ZIEL);
        const auto& art = lies<std::string>(parameter, Position::ART);
        const auto& artParameter = lies<std::string>(parameter, Position::PARAMETER);
        const bool nullStattNegativ = lies<bool>(parameter, Position::NULL_STATT_NEGATIV);
        // std::invalid_argument is a std::logic_error, so a null target ends in the same message
        // as a wrongly typed parameter.
        if (ziel == nullptr) {
            throw std::invalid_argument("Das Zielfeld fehlt.");
        }
        const WertTransformation& transformation =
            getWertTransformation(metaWert<std::string>(quelle, KEY_Feldtyp));
        return transformiere(wert, transformation,
                             Konvertierung(parseKonvertierungsart(art), artParameter, nullStattNegativ),
                             quelle, *ziel);
    } catch (const std::runtime_error& fehler) {
        // Only the text survives, a derived exception type does not. This handler must stand
        // before the one for std::exception, which would otherwise catch these errors too and
        // replace their message.
        throw std::runtime_error(fehler.what());
    } catch (const std::exception&) {
        throw std::runtime_error("Der zweite Parameter muss drei Referencen in der Reihenfolge "
                                 "[String, IMetaFeld, KonvertierungsInformation] beinhalten.");
    }
}

}  // namespace vaduravozu_22_0
