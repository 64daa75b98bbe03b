#pragma once

#include <deque>
#include <set>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rules/base/identifiers/FeldSchluessel.h"
#include "rules/runtime/meta/MetaContainer.h"
#include "rules/runtime/meta/MetaFeld.h"
#include "rules/runtime/meta/MetaRegel.h"
#include "rules/runtime/meta/MetaVordruck.h"
#include "rules/types/ValidatorFeldData.h"
#include "util/text/NamensIndex.h"

namespace vaduravozu_22_0 {

/// The format registry for a rule set's tables.
ValidatorFeldData erzeugeValidatorFeldData(std::span<const FormatTabellenEintrag> formate,
                                           std::span<const MetaFeldTabelle> feldTabellen);

/// Builds, owns and indexes the forms, containers, fields and rules of a data type. The constructors throw
/// std::runtime_error for tables that repeat a path or a number, or refer to something they lack. The field
/// tables must outlive the structure, whose fields read them when first asked. Lookups answer null where they
/// find nothing.
class MetaStruktur {
public:
    /// Reads only the header values of `meta`, which may still be under construction.
    MetaStruktur(const MetaDatenartVZApp& meta, const RegelwerkDefinition& definition,
                 const ValidatorFeldData& feldData);
    /// Fields alone, outside any form and without index levels.
    MetaStruktur(const MetaDatenartVZApp& meta, std::span<const MetaFeldTabelle> feldTabellen,
                 const ValidatorFeldData& feldData);

    const MetaVordruckListe& getVordrucke() const { return vordruckListe_; }
    /// The containers at the top level.
    const MetaContainerListe& getContainerListe() const { return containerListe_; }
    /// Both at the position of their numbers.
    const std::deque<MetaFeld>& getFelder() const { return felder_; }
    std::span<const FeldInfo> getFeldInfos() const { return feldInfos_; }

    /// The fields that the declaration as a whole must hold.
    const std::set<FeldSchluessel>& getPflichtfeldSchluessel() const { return pflichtfeldSchluessel_; }
    /// Those, and the fields that some form instance must hold; each once, in table order.
    const std::vector<const MetaFeld*>& getPflichtfelder() const { return pflichtfelder_; }
    /// The fields of a form that have VordruckPflichtInstanzen; none for an unknown form.
    std::span<const MetaFeld* const> getVordruckPflichtfelder(std::string_view vordruckName) const;

    const IMetaVordruck* getMetaVordruck(std::string_view name) const;
    const IMetaContainer* getMetaContainerNachPfad(std::string_view pfad) const;
    /// Of a repeated name, the last field.
    const IMetaFeld* getMetaFeldNachName(std::string_view name) const;
    const IMetaFeld* getMetaFeldNachPfad(std::string_view pfad) const;
    /// By path where the text begins with "/", else by name.
    const IMetaFeld* getMetaFeld(std::string_view nameOderPfad) const;
    /// By name or path; of a repeated name, the first field.
    const FeldInfo* getFeldInfo(std::string_view nameOderPfad) const;
    /// By the field's number, as the tables give it, with no search; null outside the table. A FeldInfo
    /// leads to its MetaFeld through `metaFeld`, and a MetaFeld to its FeldInfo through getFeldInfo().
    const MetaFeld* getMetaFeldNachNummer(int nummer) const {
        return nummer >= 0 && nummer < std::ssize(felder_) ? &felder_[static_cast<std::size_t>(nummer)]
                                                           : nullptr;
    }
    const FeldInfo* getFeldInfoNachNummer(int nummer) const {
        return nummer >= 0 && nummer < std::ssize(feldInfos_) ? &feldInfos_[static_cast<std::size_t>(nummer)]
                                                              : nullptr;
    }
    /// Of a repeated name, the last rule.
    const IMetaRegel* getMetaRegelNachName(std::string_view name) const;
    const IMetaRegel* getMetaRegelNachPfad(std::string_view pfad) const;

private:
    /// The keys are views into the entities and into feldInfos_, none of which ever moves.
    template <typename T>
    using Index = std::unordered_map<std::string_view, T*>;

    void reserviereFelder(std::span<const MetaFeldTabelle> feldTabellen);
    void erzeugeMetaContainer(const MetaContainerDefinition& definition);
    void erzeugeFelderDesContainers(const MetaDatenartVZApp& meta, const MetaFeldTabelle& tabelle,
                                    const ValidatorFeldData& feldData);
    FeldInfo& erzeugeFeldInfo(std::string_view containerPfad, const MetaFeldDefinition& definition,
                              const ValidatorFeldData& feldData);
    const MetaFeld& erzeugeMetaFeld(const MetaDatenartVZApp& meta, const MetaFeldDefinition& definition,
                                    const FeldInfo& info, const IMetaVordruck* vordruck);
    void merkePflichtfeld(const MetaFeldDefinition& definition, const FeldInfo& info, const MetaFeld& feld);
    void erzeugeMetaRegel(const MetaRegelDefinition& definition);
    void setzeUsbIndexFeld(const MetaContainerDefinition& definition);

    /// The index levels of a container and of those around it, outermost first.
    PfadeUndMaxIndices berechnePfadeUndMaxIndices(std::string_view containerPfad) const;
    /// These two throw where there is none.
    MetaContainer& getContainer(std::string_view pfad) const;
    const MetaFeld& getFeld(int nummer) const;

    std::deque<MetaContainer> container_;
    std::deque<MetaVordruck> vordrucke_;
    std::deque<MetaFeld> felder_;
    std::vector<FeldInfo> feldInfos_;
    std::deque<MetaRegel> regeln_;

    MetaContainerListe containerListe_;
    MetaVordruckListe vordruckListe_;
    Index<MetaContainer> containerNachPfad_;
    Index<MetaVordruck> vordruckeNachName_;
    // Asked for with every field of every declaration, so these two are flat.
    tarvik::NamensIndex<const FeldInfo> feldInfosNachNameUndPfad_;
    tarvik::NamensIndex<const MetaFeld> felderNachName_;
    Index<const MetaRegel> regelnNachName_;
    Index<const MetaRegel> regelnNachPfad_;

    std::set<FeldSchluessel> pflichtfeldSchluessel_;
    std::vector<const MetaFeld*> pflichtfelder_;
    std::unordered_map<std::string_view, std::vector<const MetaFeld*>> vordruckPflichtfelder_;
};

}  // namespace vaduravozu_22_0
