#include "rules/runtime/meta/MetaStruktur.h"

#include <stdexcept>

#include "rules/base/Texte.h"
#include "rules/base/identifiers/Pfade.h"

namespace vaduravozu_22_0 {
namespace {

template <typename... Teile>
[[noreturn]] void wirfTabellenFehler(const Teile&... teile) {
    throw std::runtime_error(concat("Fehler bei der Erzeugung der Metadaten. ", teile...));
}

template <typename T>
T* finde(const std::unordered_map<std::string_view, T*>& index, std::string_view schluessel) {
    const auto treffer = index.find(schluessel);
    return treffer == index.end() ? nullptr : treffer->second;
}

template <typename T>
bool traegeEin(std::unordered_map<std::string_view, T*>& index, std::string_view schluessel, T* eintrag) {
    return index.emplace(schluessel, eintrag).second;
}

template <typename T>
bool traegeEin(tarvik::NamensIndex<T>& index, std::string_view schluessel, T* eintrag) {
    return index.emplace(schluessel, eintrag);
}

template <typename Index, typename T>
void registrierePfad(Index& index, const std::string& pfad, T* eintrag) {
    if (!pfad.starts_with('/')) {
        wirfTabellenFehler("Der Pfad '", pfad, "' beginnt nicht mit '/'.");
    }
    if (!traegeEin(index, pfad, eintrag)) {
        wirfTabellenFehler("Der Pfad '", pfad, "' ist zweimal definiert.");
    }
}

const std::string& getPfad(const IMetaEntity& entity) {
    return metaWert<std::string>(entity, KEY_PfadName);
}

bool istVordruck(const MetaContainerDefinition& definition) {
    return pfadOhneLetztenTeil(definition.pfadName).empty();
}

}  // namespace

ValidatorFeldData erzeugeValidatorFeldData(std::span<const FormatTabellenEintrag> formate,
                                           std::span<const MetaFeldTabelle> feldTabellen) {
    std::vector<FeldFormat> felder;
    for (const MetaFeldTabelle& tabelle : feldTabellen) {
        for (const MetaFeldDefinition& feld : tabelle.felder) {
            felder.push_back({feld.getUniqueName(), feld.format.record});
        }
    }
    return {formate, felder};
}

MetaStruktur::MetaStruktur(const MetaDatenartVZApp& meta, const RegelwerkDefinition& definition,
                           const ValidatorFeldData& feldData) {
    for (const MetaContainerDefinition& container : definition.container) {
        erzeugeMetaContainer(container);
    }
    reserviereFelder(definition.feldTabellen);
    for (const MetaFeldTabelle& tabelle : definition.feldTabellen) {
        erzeugeFelderDesContainers(meta, tabelle, feldData);
    }
    for (const MetaContainerDefinition& container : definition.container) {
        if (istVordruck(container)) {
            setzeUsbIndexFeld(container);
        }
    }
    for (const MetaRegelDefinition& regel : definition.regeln) {
        erzeugeMetaRegel(regel);
    }
    for (MetaContainer& container : container_) {
        container.veroeffentlicheListen();
    }
}

MetaStruktur::MetaStruktur(const MetaDatenartVZApp& meta, std::span<const MetaFeldTabelle> feldTabellen,
                           const ValidatorFeldData& feldData) {
    reserviereFelder(feldTabellen);
    for (const MetaFeldTabelle& tabelle : feldTabellen) {
        for (const MetaFeldDefinition& feld : tabelle.felder) {
            erzeugeMetaFeld(meta, feld, erzeugeFeldInfo(tabelle.containerPfad, feld, feldData), nullptr);
        }
    }
}

void MetaStruktur::reserviereFelder(std::span<const MetaFeldTabelle> feldTabellen) {
    std::size_t anzahl = 0;
    for (const MetaFeldTabelle& tabelle : feldTabellen) {
        anzahl += tabelle.felder.size();
    }
    // The indexes point into feldInfos_, so it must never reallocate.
    feldInfos_.reserve(anzahl);
    feldInfosNachNameUndPfad_.reserve(2 * anzahl);
    felderNachName_.reserve(anzahl);
}

void MetaStruktur::erzeugeMetaContainer(const MetaContainerDefinition& definition) {
    MetaContainer& container = container_.emplace_back(definition);
    registrierePfad(containerNachPfad_, getPfad(container), &container);
    if (!istVordruck(definition)) {
        getContainer(pfadOhneLetztenTeil(definition.pfadName)).addContainer(container);
        return;
    }
    containerListe_.push_back(&container);
    MetaVordruck& vordruck = vordrucke_.emplace_back(definition);
    vordruckListe_.push_back(&vordruck);
    vordruckeNachName_.emplace(vordruck.getName(), &vordruck);
}

void MetaStruktur::erzeugeFelderDesContainers(const MetaDatenartVZApp& meta, const MetaFeldTabelle& tabelle,
                                              const ValidatorFeldData& feldData) {
    MetaContainer& container = getContainer(tabelle.containerPfad);
    MetaVordruck& vordruck = *vordruckeNachName_.at(ersterPfadteil(tabelle.containerPfad));
    const long* maxUsb = boost::any_cast<long>(&vordruck.getWert(KEY_MaxUsb));
    const PfadeUndMaxIndices ebenen = berechnePfadeUndMaxIndices(tabelle.containerPfad);

    for (const MetaFeldDefinition& definition : tabelle.felder) {
        FeldInfo& info = erzeugeFeldInfo(tabelle.containerPfad, definition, feldData);
        info.vordruckName = vordruck.getName();
        info.maxUsb = maxUsb == nullptr ? KEIN_USB : static_cast<int>(*maxUsb);
        info.ebenen.reserve(ebenen.size() + 1);
        info.ebenen = ebenen;
        info.ebenen.emplace_back(info.pfadName, info.maxZeile);
        info.merkeMaxIndices();

        const MetaFeld& feld = erzeugeMetaFeld(meta, definition, info, &vordruck);
        vordruck.addFeld(feld);
        container.addFeld(feld);
        merkePflichtfeld(definition, info, feld);
    }
}

FeldInfo& MetaStruktur::erzeugeFeldInfo(std::string_view containerPfad, const MetaFeldDefinition& definition,
                                        const ValidatorFeldData& feldData) {
    if (definition.nummer != std::ssize(feldInfos_)) {
        wirfTabellenFehler("Das Feld '", definition.name, "' hat die Nummer ", definition.nummer, " statt ",
                           feldInfos_.size(), ".");
    }
    const IFormatDefinition* format = feldData.findeFormatDefinition(definition.format.record);
    if (format == nullptr) {
        wirfTabellenFehler("Das Format des Feldes '", definition.name, "' ist nicht definiert.");
    }
    return feldInfos_.emplace_back(FeldInfo{.nummer = definition.nummer,
                                            .maxZeile = definition.maxZeile,
                                            .format = format,
                                            .pfadName = concat(containerPfad, '/', definition.name),
                                            .uniqueName = std::string(definition.getUniqueName())});
}

const MetaFeld& MetaStruktur::erzeugeMetaFeld(const MetaDatenartVZApp& meta,
                                              const MetaFeldDefinition& definition, const FeldInfo& info,
                                              const IMetaVordruck* vordruck) {
    const MetaFeld& feld = felder_.emplace_back(meta, definition, info, vordruck);
    feldInfos_[static_cast<std::size_t>(info.nummer)].metaFeld = &feld;
    registrierePfad(feldInfosNachNameUndPfad_, info.pfadName, &info);
    feldInfosNachNameUndPfad_.emplace(info.uniqueName, &info);
    felderNachName_.setze(info.uniqueName, &feld);
    return feld;
}

void MetaStruktur::merkePflichtfeld(const MetaFeldDefinition& definition, const FeldInfo& info,
                                    const MetaFeld& feld) {
    if (definition.pflicht.immer) {
        pflichtfeldSchluessel_.emplace(info.uniqueName, 0, 0);
    }
    if (definition.pflicht.immer || !feld.getPflichtInstanzen().empty()) {
        pflichtfelder_.push_back(&feld);
    }
    if (!feld.getVordruckPflichtInstanzen().empty()) {
        vordruckPflichtfelder_[info.vordruckName].push_back(&feld);
    }
}

void MetaStruktur::setzeUsbIndexFeld(const MetaContainerDefinition& definition) {
    const IMetaFeld* feld = getMetaFeldNachPfad(definition.usbIndexFeld);
    MetaContainer& container = getContainer(definition.pfadName);
    container.setWert(KEY_USBIndexFeld, feld);
    vordruckeNachName_.at(container.getName())->setWert(KEY_USBIndexFeld, feld);
}

void MetaStruktur::erzeugeMetaRegel(const MetaRegelDefinition& definition) {
    MetaContainer& container = getContainer(pfadOhneLetztenTeil(definition.pfadName));
    MetaVordruck& vordruck = *vordruckeNachName_.at(ersterPfadteil(definition.pfadName));
    const IMetaFeld* fehlerfeld = getMetaFeld(definition.fehlerfeld);
    if (fehlerfeld == nullptr) {
        wirfTabellenFehler("Das Fehlerfeld '", definition.fehlerfeld, "' ist nicht definiert.");
    }
    RefFelder refFelder;
    for (const RefFelderDefinition& gruppe : definition.refFelder) {
        MetaFeldListe& felder = refFelder[std::string(gruppe.gruppe)];
        for (const int nummer : gruppe.feldNummern) {
            felder.push_back(&getFeld(nummer));
        }
    }
    std::vector<IdentifierImpl> refIdentifier;
    for (const RefIdentifierDefinition& referenz : definition.refIdentifier) {
        refIdentifier.emplace_back(getPfad(getFeld(referenz.feldNummer)), referenz.indices, referenz.usb);
    }

    const MetaRegel& regel = regeln_.emplace_back(definition, vordruck, *fehlerfeld, std::move(refFelder),
                                                  std::move(refIdentifier));
    registrierePfad(regelnNachPfad_, getPfad(regel), &regel);
    regelnNachName_[regel.getName()] = &regel;
    vordruck.addRegel(regel);
    container.addRegel(regel);
}

PfadeUndMaxIndices MetaStruktur::berechnePfadeUndMaxIndices(std::string_view containerPfad) const {
    PfadeUndMaxIndices ebenen;
    for (std::string_view pfad = containerPfad; !pfad.empty(); pfad = pfadOhneLetztenTeil(pfad)) {
        if (const long* maxIndex = boost::any_cast<long>(&getContainer(pfad).getWert(KEY_MaxIndex))) {
            ebenen.emplace(ebenen.begin(), pfad, *maxIndex);
        }
    }
    return ebenen;
}

MetaContainer& MetaStruktur::getContainer(std::string_view pfad) const {
    MetaContainer* container = finde(containerNachPfad_, pfad);
    if (container == nullptr) {
        wirfTabellenFehler("Der Container '", pfad, "' ist nicht definiert.");
    }
    return *container;
}

const MetaFeld& MetaStruktur::getFeld(int nummer) const {
    if (nummer < 0 || nummer >= std::ssize(felder_)) {
        wirfTabellenFehler("Das Feld mit der Nummer ", nummer, " ist nicht definiert.");
    }
    return felder_[static_cast<std::size_t>(nummer)];
}

std::span<const MetaFeld* const> MetaStruktur::getVordruckPflichtfelder(std::string_view vordruckName) const {
    const auto treffer = vordruckPflichtfelder_.find(vordruckName);
    if (treffer == vordruckPflichtfelder_.end()) {
        return {};
    }
    return treffer->second;
}

const IMetaVordruck* MetaStruktur::getMetaVordruck(std::string_view name) const {
    return finde(vordruckeNachName_, name);
}

const IMetaContainer* MetaStruktur::getMetaContainerNachPfad(std::string_view pfad) const {
    return finde(containerNachPfad_, pfad);
}

const IMetaFeld* MetaStruktur::getMetaFeldNachName(std::string_view name) const {
    return felderNachName_.find(name);
}

const IMetaFeld* MetaStruktur::getMetaFeldNachPfad(std::string_view pfad) const {
    const FeldInfo* info = pfad.starts_with('/') ? getFeldInfo(pfad) : nullptr;
    return info == nullptr ? nullptr : &getFeld(info->nummer);
}

const IMetaFeld* MetaStruktur::getMetaFeld(std::string_view nameOderPfad) const {
    return nameOderPfad.starts_with('/') ? getMetaFeldNachPfad(nameOderPfad)
                                         : getMetaFeldNachName(nameOderPfad);
}

const FeldInfo* MetaStruktur::getFeldInfo(std::string_view nameOderPfad) const {
    return feldInfosNachNameUndPfad_.find(nameOderPfad);
}

const IMetaRegel* MetaStruktur::getMetaRegelNachName(std::string_view name) const {
    return finde(regelnNachName_, name);
}

const IMetaRegel* MetaStruktur::getMetaRegelNachPfad(std::string_view pfad) const {
    return finde(regelnNachPfad_, pfad);
}

}  // namespace vaduravozu_22_0
