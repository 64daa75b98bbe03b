/*
 * Answers metadata queries for a rule set or a source data type. The constructors fill a key-value
 * store from the header, build the structure on top of it and then write results of the structure
 * back into the store. Plain keys are read from that store, while keys with parameters are
 * dispatched to the structure, the mandatory-field queries or the value transfer. Keys reserved
 * for source data types are checked before they are answered.
 */
#include "rules/runtime/meta/MetaDatenartVZApp.h"

#include <stdexcept>

#include "rules/base/Ausnahmen.h"
#include "rules/base/MetaAbfragen.h"
#include "rules/base/Texte.h"
#include "rules/runtime/meta/KopfWerte.h"
#include "rules/runtime/meta/ParameterPruefung.h"
#include "rules/runtime/meta/mandatory/PflichtAbfragen.h"
#include "rules/runtime/transfer/TransferSchluessel.h"

namespace vaduravozu_22_0 {
namespace {

// Pairs a key with the name of its constant, which the error message shows to the caller.
struct SchluesselMitParameter {
    std::string_view schluessel;
    std::string_view konstante;
};

constexpr SchluesselMitParameter NUR_MIT_PARAMETER[] = {{KEY_MetaContainer, "KEY_MetaContainer"},
                                                        {KEY_MetaRegel, "KEY_MetaRegel"},
                                                        {KEY_MetaFeld, "KEY_MetaFeld"},
                                                        {KEY_MetaFeldUnique, "KEY_MetaFeldUnique"}};

// With anwendung "A", datenart "B", vz 2022 and vrVersion "3" this gives "A_B_2022_3" if the rule
// set goes by its vz; otherwise appVersion takes the place of 2022.
std::string erzeugeName(const MetaDatenartDefinition& kopf) {
    const std::string stand = kopf.vzBasiert ? std::to_string(kopf.vz) : std::string(kopf.appVersion);
    return concat(kopf.anwendung, '_', kopf.datenart, '_', stand, '_', kopf.vrVersion);
}

// Works on its own copy, so the caller's definition keeps its flag.
MetaDatenartDefinition ohneVZZahl(MetaDatenartDefinition kopf) {
    kopf.vzZahl = false;
    return kopf;
}

// The result is a reference, so `parameter` has to stay alive while it is used.
const std::string& einzigerText(const MetaParameter& parameter, std::string_view erwartet) {
    return parameterAls<std::string>(einzigerParameter(parameter), erwartet);
}

// An empty value has to be caught first, because any_cast would throw on it.
std::string textOderLeer(const boost::any& wert) {
    return wert.empty() ? std::string() : boost::any_cast<std::string>(wert);
}

}  // namespace

// Members are initialised in the order of their declaration: the store is filled before the
// structure receives *this, and the structure exists before the validation view refers to it. The
// body can then publish what the structure has computed.
MetaDatenartVZApp::MetaDatenartVZApp(const RegelwerkDefinition& definition, const ValidatorFeldData& feldData,
                                     const boost::gregorian::date& stichtag, const MetaOptionen& optionen)
    : name_(erzeugeName(definition.kopf)),
      istQuellDatenart_(optionen.istQuellDatenart),
      schluessel_(getGelisteteSchluessel(optionen)),
      metaEntity_(erzeugeKopfWerte(definition)),
      struktur_(*this, definition, feldData),
      metaDataValidierung_(metaEntity_, definition.kopf, struktur_, feldData, stichtag, optionen) {
    veroeffentlicheFelder();
    metaEntity_.setWert(KEY_Pflichtfeld, struktur_.getPflichtfeldSchluessel());
    metaEntity_.setWert(KEY_ContainerListe, struktur_.getContainerListe());
}

// The name stays empty. `optionen` decides the listed keys and the check for source-only keys,
// while the validation view gets options of its own and a header with vzZahl cleared.
MetaDatenartVZApp::MetaDatenartVZApp(const QuellDatenartDefinition& definition,
                                     const IMetaDatenartVZApp& ziel, const ValidatorFeldData& feldData,
                                     const boost::gregorian::date& stichtag, const MetaOptionen& optionen)
    : istQuellDatenart_(optionen.istQuellDatenart),
      schluessel_(getGelisteteSchluessel(optionen)),
      metaEntity_(erzeugeKopfWerte(definition, ziel)),
      struktur_(*this, definition.feldTabellen, feldData),
      metaDataValidierung_(metaEntity_, ohneVZZahl(definition.kopf), struktur_, feldData, stichtag,
                           {.istQuellDatenart = true}) {
    veroeffentlicheFelder();
    // Stored as const IMetaDatenartVZApp*, the exact type a reader must name in any_cast.
    metaEntity_.setWert(KEY_ZielDatenart, &ziel);
}

// Maps each unique name to its field, so that KEY_Felder read without a parameter yields the whole
// map. It needs the finished structure and therefore runs in the constructor bodies.
void MetaDatenartVZApp::veroeffentlicheFelder() {
    FelderNachName felder;
    for (const FeldInfo& info : struktur_.getFeldInfos()) {
        felder.try_emplace(info.uniqueName, getMetaFeld(info.uniqueName));
    }
    metaEntity_.setWert(KEY_Felder, std::move(felder));
}

// Returns a reference into the store, which spares copying large values such as the field map.
// Keys that make no sense without a parameter are refused with a hint to getWertParams.
const boost::any& MetaDatenartVZApp::getWert(std::string_view schluessel) const {
    for (const SchluesselMitParameter& eintrag : NUR_MIT_PARAMETER) {
        if (eintrag.schluessel == schluessel) {
            throw std::runtime_error(
                concat("Für den Schlüssel '"_latin9, eintrag.konstante,
                       "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams()."));
        }
    }
    if (schluessel == KEY_ZuordnungReferenzierteQuellfelder) {
        pruefeQuellDatenart(schluessel);
    }
    return metaEntity_.getWert(schluessel);
}

// Tries the keys that take parameters in turn and hands the rest to getWert, ignoring `parameter`.
// The four keys that getWert refuses are all answered here, so that error arises only from direct
// calls to getWert.
boost::any MetaDatenartVZApp::getWertParams(std::string_view schluessel,
                                            const MetaParameter& parameter) const {
    if (schluessel == KEY_MetaFeld) {
        return struktur_.getMetaFeld(einzigerText(parameter, "std::string als Feldpfad)."));
    }
    if (schluessel == KEY_MetaFeldUnique) {
        return getMetaFeldEindeutig(einzigerText(parameter, "std::string als UniqueName)."));
    }
    // Without a parameter this key drops through to getWert and yields the map of all fields; with
    // one it yields a single field.
    if (schluessel == KEY_Felder && !parameter.empty()) {
        return getMetaFeld(
            parameterAls<std::string>(*optionalerParameter(parameter), "std::string als Feldnamen)."));
    }
    // The text is tried as a path first and as a name second, so a rule whose path matches wins
    // over another rule of that name.
    if (schluessel == KEY_MetaRegel) {
        const std::string& pfadOderName = einzigerText(parameter, "std::string als Regelpfad).");
        const IMetaRegel* regel = struktur_.getMetaRegelNachPfad(pfadOderName);
        return regel != nullptr ? regel : getMetaRegel(pfadOderName);
    }
    // A key without a mandatory-field query gives an abfrage that tests false, and the search goes
    // on below.
    if (const PflichtAbfrage abfrage = findePflichtAbfrage(schluessel)) {
        return abfrage(*this, parameter);
    }
    if (schluessel == KEY_MetaContainer) {
        return struktur_.getMetaContainerNachPfad(einzigerText(parameter, "std::string als Pfadname)."));
    }
    if (schluessel == KEY_ZuordnungEinfuelldaten) {
        // Checked before the parameters are looked at, so a wrong kind of data type is reported
        // first.
        pruefeQuellDatenart(schluessel);
        return getZuordnungEinfuelldaten(datenartKennung(metaDataValidierung_), parameter);
    }
    if (schluessel == KEY_ZuordnungBenoetigteZielFelder) {
        pruefeQuellDatenart(schluessel);
        return getZuordnungBenoetigteZielFelder(datenartKennung(metaDataValidierung_), parameter);
    }
    if (schluessel == KEY_EinfuelldatenAusVorjahr) {
        return getEinfuelldatenAusVorjahr(*this, metaDataValidierung_, parameter);
    }
    if (schluessel == KEY_DatenuebernahmeInnerhalbVonVZ) {
        return getDatenuebernahmeInnerhalbVonVZ(*this, metaDataValidierung_, parameter);
    }
    return getWert(schluessel);
}

// The identifier's name goes to the structure's general field lookup. An unknown field and a field
// without a form fail with different exceptions; the returned reference belongs to the form.
const std::string& MetaDatenartVZApp::getVordruckName(const IIdentifier& feld) const {
    const IMetaFeld* metaFeld = struktur_.getMetaFeld(feld.getName());
    if (metaFeld == nullptr) {
        // The exception names the assessment year if there is one, otherwise the version.
        const std::string vz = textOderLeer(getWert(KEY_VZ));
        throw FeldInRegelMengeNichtDefiniertException(feld.getName(), metaDataValidierung_.getAnwendung(),
                                                      vz.empty() ? metaDataValidierung_.getVersion() : vz,
                                                      metaDataValidierung_.getDatenart());
    }
    const auto* vordruck = metaWert<const IMetaVordruck*>(*metaFeld, KEY_Vordruck);
    if (vordruck == nullptr) {
        throw std::runtime_error(concat("Das Feld '", feld.getName(), "' liegt in keinem Vordruck."));
    }
    return vordruck->getName();
}

// A further call replaces all four lists.
void MetaDatenartVZApp::setLokalePflichtInfos(const LokalePflichtInfos& additivPflichtfeld,
                                              const LokalePflichtInfos& additivPflichtmenge,
                                              const LokalePflichtInfos& vordruckPflichtfeld,
                                              const LokalePflichtInfos& vordruckPflichtmenge) {
    metaEntity_.setWert(KEY_AdditivPflichtfeld, additivPflichtfeld);
    metaEntity_.setWert(KEY_AdditivPflichtmenge, additivPflichtmenge);
    metaEntity_.setWert(KEY_VordruckPflichtfeld, vordruckPflichtfeld);
    metaEntity_.setWert(KEY_VordruckPflichtmenge, vordruckPflichtmenge);
}

// Path "a/b" with parameter "x" is looked up as "a/b;x", the same form in which setWertZuordnungen
// expects its keys. The match is exact and the result is a copy.
WertZuordnung MetaDatenartVZApp::getWertZuordnung(std::string_view pfad, std::string_view parameter) const {
    const auto treffer = wertZuordnungen_.find(concat(pfad, ';', parameter));
    return treffer == wertZuordnungen_.end() ? WertZuordnung() : treffer->second;
}

// Throws unless the options given to the constructor marked this as a source data type.
void MetaDatenartVZApp::pruefeQuellDatenart(std::string_view schluessel) const {
    if (!istQuellDatenart_) {
        throw std::runtime_error(concat("Der Schlüssel '"_latin9, schluessel,
                                        "' darf nur für Quelldatenarten aufgerufen werden."_latin9));
    }
}

// Finds the field by name first. If field names are flagged as unique, the name is then turned
// into its path and the field at that path is returned; otherwise the first result stands,
// including null for no field.
const IMetaFeld* MetaDatenartVZApp::getMetaFeldEindeutig(std::string_view name) const {
    const IMetaFeld* letztes = getMetaFeld(name);
    if (letztes == nullptr || !metaWert<bool>(*this, KEY_Feldnamen_Eindeutig)) {
        return letztes;
    }
    return struktur_.getMetaFeldNachPfad(struktur_.getFeldInfo(name)->pfadName);
}

}  // namespace vaduravozu_22_0
