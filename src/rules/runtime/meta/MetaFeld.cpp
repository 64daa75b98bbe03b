#include "rules/runtime/meta/MetaFeld.h"

#include <algorithm>
#include <mutex>

#include "rules/base/Texte.h"
#include "rules/base/identifiers/FeldSchluessel.h"
#include "rules/runtime/meta/FeldLaengen.h"
#include "rules/runtime/meta/MetaDatenartVZApp.h"
#include "rules/runtime/meta/ParameterPruefung.h"
#include "rules/runtime/meta/values/EinzelwertPruefung.h"
#include "rules/runtime/meta/values/ZielfeldTransformation.h"
#include "rules/types/IFormatDefinition.h"
#include "rules/types/KonvertierungsInformation.h"
#include "util/text/ProcessWide.h"

namespace vaduravozu_22_0 {
namespace {

constexpr std::string_view META_FELD_SCHLUESSEL[] = {
    // Stored by the field
    KEY_Name, KEY_EingefuegtKennzeichen, KEY_FormatKennzeichen, KEY_UniqueName, KEY_PfadName, KEY_Vordruck,
    KEY_MaxZeile, KEY_KZ, KEY_SB, KEY_PfadeUndMaxIndices, KEY_ValidierungsNummer, KEY_Pflichtfeld,
    KEY_VordruckPflichtfeld, KEY_MinLaenge, KEY_MaxLaenge, KEY_DezimalTrenner, KEY_Sonderdruck,
    KEY_ErsteSeiteFeld, KEY_VordruckZeilennummer, KEY_DruckText,
    // Answered by its format
    KEY_Feldtyp, KEY_Muster, KEY_Fehlertext, KEY_Zeilenumbruch, KEY_Vorzeichen, KEY_Nachkommastellen,
    KEY_MaxNachkommastellen, KEY_Vorkommastellen, KEY_NullErlaubt, KEY_FuehrendeNullen, KEY_Format,
    KEY_WertWahr, KEY_WertFalsch, KEY_EnumerationWerte, KEY_EnumerationOberflaechenwerte, KEY_TeilBekanntArt,
    // Without a value
    KEY_EnumerationFreitextBezeichnung, KEY_InterneNr, KEY_WertZuordnung};

/// Zusatzpruefung goes to the format too, although it is not in the key set.
constexpr std::string_view FORMAT_EIGENSCHAFTEN[] = {KEY_Feldtyp,
                                                     KEY_Muster,
                                                     KEY_Fehlertext,
                                                     KEY_Zeilenumbruch,
                                                     KEY_Vorzeichen,
                                                     KEY_Nachkommastellen,
                                                     KEY_MaxNachkommastellen,
                                                     KEY_Vorkommastellen,
                                                     KEY_NullErlaubt,
                                                     KEY_FuehrendeNullen,
                                                     KEY_Format,
                                                     KEY_WertWahr,
                                                     KEY_WertFalsch,
                                                     KEY_EnumerationWerte,
                                                     KEY_EnumerationOberflaechenwerte,
                                                     KEY_TeilBekanntArt,
                                                     KEY_Zusatzpruefung};

/// What a service reads of every field as it starts, stored with the field; the other values wait until one
/// of them is asked for, which in a process happens to few fields.
constexpr std::string_view SOGLEICH_GESPEICHERT[] = {KEY_Name, KEY_PfadName, KEY_EingefuegtKennzeichen};

template <typename Liste, typename Wert>
bool enthaelt(const Liste& liste, const Wert& wert) {
    return std::find(std::begin(liste), std::end(liste), wert) != std::end(liste);
}

bool istPflicht(const std::vector<unsigned long>& instanzen, const MetaParameter& parameter) {
    const boost::any* feld = optionalerParameter(parameter);
    return enthaelt(instanzen, JEDE_INSTANZ)
           || (feld != nullptr
               && enthaelt(instanzen, parameterAls<FeldSchluessel>(*feld, "FeldSchluessel).").getLfdNr()));
}

std::string formatKennzeichenAlsText(char kennzeichen) {
    return kennzeichen == '\0' || kennzeichen == ' ' ? std::string() : std::string(1, kennzeichen);
}

}  // namespace

MetaFeld::MetaFeld(const MetaDatenartVZApp& meta, const MetaFeldDefinition& definition, const FeldInfo& info,
                   const IMetaVordruck* vordruck)
    : BenannteEntity(schluesselsatz<META_FELD_SCHLUESSEL>(), definition.name),
      meta_(meta),
      definition_(definition),
      info_(info),
      vordruck_(vordruck),
      formatDefinition_(*info.format),
      pflichtInstanzen_(definition.pflicht.pflichtfeld),
      vordruckPflichtInstanzen_(definition.pflicht.vordruckPflichtfeld) {
    setText(KEY_PfadName, info.pfadName);
    setText(KEY_EingefuegtKennzeichen, definition.eingefuegtKennzeichen);
}

void MetaFeld::fuelleEinmal() const {
    if (gefuellt_.load(std::memory_order_acquire)) {
        return;
    }
    static std::mutex fuellen;
    const std::lock_guard<std::mutex> sperre(fuellen);
    if (!gefuellt_.load(std::memory_order_relaxed)) {
        // Every field is made non-const, in MetaStruktur, and no reader sees a value before the flag is set.
        const_cast<MetaFeld*>(this)->fuelle();
        gefuellt_.store(true, std::memory_order_release);
    }
}

void MetaFeld::fuelle() {
    setText(KEY_UniqueName, info_.uniqueName);
    setWert(KEY_Vordruck, vordruck_);
    setWert(KEY_MaxZeile, long{info_.maxZeile});
    setWert(KEY_ValidierungsNummer, info_.nummer);
    if (vordruck_ != nullptr) {
        setWert(KEY_PfadeUndMaxIndices, info_.ebenen);
    }
    setWert(KEY_Pflichtfeld, istPflicht(pflichtInstanzen_, {}));
    setWert(KEY_VordruckPflichtfeld, istPflicht(vordruckPflichtInstanzen_, {}));

    setWert(KEY_FormatKennzeichen, formatKennzeichenAlsText(definition_.format.kennzeichen));
    setWert(KEY_MinLaenge, getLaengeInSpeicherform(formatDefinition_, KEY_MinLaenge));
    setWert(KEY_MaxLaenge, getLaengeInSpeicherform(formatDefinition_, KEY_MaxLaenge));
    setWert(KEY_DezimalTrenner, meta_.getWert(KEY_Dezimaltrenner));

    setKennzahlen();
    setText(KEY_Sonderdruck, definition_.sonderdruck);
    setWert(KEY_ErsteSeiteFeld, definition_.ersteSeiteFeld);
    setText(KEY_VordruckZeilennummer, definition_.vordruckZeilennummer);
    setText(KEY_DruckText, definition_.druckText);
}

void MetaFeld::setKennzahlen() {
    TexteNachIndexpaar kennzahlen;
    TexteNachIndexpaar sachbereiche;
    for (const KennzahlDefinition& eintrag : definition_.kennzahlen) {
        kennzahlen[{eintrag.index1, eintrag.index2}] = eintrag.kennzahl;
        sachbereiche[{eintrag.index1, eintrag.index2}] = eintrag.sachbereich;
    }
    setWert(KEY_KZ, std::move(kennzahlen));
    setWert(KEY_SB, std::move(sachbereiche));
}

const boost::any& MetaFeld::getWert(std::string_view schluessel) const {
    if (enthaelt(FORMAT_EIGENSCHAFTEN, schluessel)) {
        return formatDefinition_.getEigenschaft(schluessel);
    }
    if (!enthaelt(SOGLEICH_GESPEICHERT, schluessel)) {
        fuelleEinmal();
    }
    return BenannteEntity::getWert(schluessel);
}

boost::any MetaFeld::getWertParams(std::string_view schluessel, const MetaParameter& parameter) const {
    if (schluessel == KEY_WertZuordnung) {
        return meta_.getWertZuordnung(
            metaWert<std::string>(*this, KEY_PfadName),
            parameterAls<std::string>(einzigerParameter(parameter), "std::string)."));
    }
    if (schluessel == KEY_Validierung) {
        return getEinzelwertPruefung().validiere(parameter);
    }
    if (schluessel == KEY_WertTransformation) {
        return transformiereFuerZielfeld(*this, parameter);
    }
    if (schluessel == KEY_MinLaenge || schluessel == KEY_MaxLaenge) {
        return getLaenge(schluessel, parameter);
    }
    if (schluessel == KEY_Pflichtfeld) {
        return istPflicht(pflichtInstanzen_, parameter);
    }
    if (schluessel == KEY_VordruckPflichtfeld) {
        return istPflicht(vordruckPflichtInstanzen_, parameter);
    }
    return getWert(schluessel);
}

std::string MetaFeld::convert(std::string_view wert, const DarstellungsInformation* darstellung,
                              bool zurDarstellung, const IDefdatenSteuernummer* defdaten) const {
    return getEinzelwertPruefung().convert(wert, darstellung, zurDarstellung, defdaten);
}

EinzelwertPruefung MetaFeld::getEinzelwertPruefung() const {
    return {*this, formatDefinition_, meta_.getMetaDataValidierung(), getVZAlsZahl()};
}

const std::string& MetaFeld::getKZ(unsigned long index1, unsigned long index2) const {
    return getTextZuIndexpaar(KEY_KZ, index1, index2);
}

const std::string& MetaFeld::getSB(unsigned long index1, unsigned long index2) const {
    return getTextZuIndexpaar(KEY_SB, index1, index2);
}

const std::string& MetaFeld::getTextZuIndexpaar(std::string_view schluessel, unsigned long index1,
                                                unsigned long index2) const {
    static const tarvik::util::ProcessWide<std::string> keiner;
    const auto& texte = metaWert<TexteNachIndexpaar>(*this, schluessel);
    const auto treffer = texte.find({index1, index2});
    return treffer == texte.end() ? *keiner : treffer->second;
}

boost::any MetaFeld::getLaenge(std::string_view schluessel, const MetaParameter& parameter) const {
    const boost::any* darstellung = optionalerParameter(parameter);
    if (darstellung == nullptr || !hatLaengeJeDarstellung(formatDefinition_)) {
        return getWert(schluessel);
    }
    const KonvertierungsInformation info(
        metaWert<char>(*this, KEY_DezimalTrenner),
        parameterAls<DarstellungsInformation>(*darstellung, "DarstellungsInformation)."), getVZAlsZahl());
    return getLaengeFuerDarstellung(formatDefinition_, schluessel, info);
}

int MetaFeld::getVZAlsZahl() const {
    const auto* vz = boost::any_cast<std::string>(&meta_.getWert(KEY_VZ));
    return vz == nullptr ? ERGAENZUNGSJAHR_OHNE_VZ : toInt(*vz);
}

}  // namespace vaduravozu_22_0
