#pragma once

#include <memory>
#include <vector>

#include "rules/base/IIdentifier.h"
#include "rules/base/meta/IMetaEntity.h"

namespace vaduravozu_22_0 {

/// Named by path, in the order of identifiers. The answer owns them: not a set of bare pointers for the
/// caller to delete, which every copy or dropped answer would leak or free twice, but shared pointers,
/// since a boost::any can only hold what can be copied. They live as long as any copy of the answer.
using PflichtIdentifier = std::vector<std::shared_ptr<const IIdentifier>>;

/// The metadata of one data type (Datenart) and assessment period (VZ) of one application. It owns every
/// entity that it hands out.
///
///     Datenart, LangName, Anwendung, Version, BranchUrsprung     std::string
///     VRVersion, VRServletname, VRHostname                       std::string
///     VZ, AppVersion                                             std::string; empty where not given
///     VZZahl, VZFuerDatumsErgaenzung                             int
///     VZbasiert, Feldnamen_Eindeutig, Teilgenerierung            bool
///     MitOberflaeche, Jahressteuer                               bool
///     Dezimaltrenner                                             char
///     MaxAnzahlUSB                                               long; empty without sub-areas
///     Felder                                                     FelderNachName
///     Pflichtfeld                                                std::set<FeldSchluessel>
///     ContainerListe                                             MetaContainerListe: the top level
///     ApplikationsBedingungen                                    TextMenge
///     UsbIndexFelderNamen                                        TextListe
class IMetaDatenartVZApp : public IMetaEntity {
public:
    /// A copy of getWert, except for these keys, which take one std::string and answer a null pointer where
    /// they find nothing. Throws std::runtime_error for wrong parameters.
    ///
    ///     MetaFeld (name or path)                const IMetaFeld*
    ///     MetaFeldEindeutig, Felder (name)       const IMetaFeld*
    ///     MetaRegel (name or path)               const IMetaRegel*
    ///     MetaContainer (path)                   const IMetaContainer*
    ///
    /// These take sets of fields, the first two as std::set<FeldSchluessel>, the others as IdentifierZeiger.
    /// They answer an empty value for an empty set and for one that spans several sub-areas. Where anything
    /// else is wrong, PflichtmengenPruefung throws and the others answer an empty value.
    ///
    ///     Pflichtfeld (fields)                   std::set<FeldSchluessel>: what is mandatory with them
    ///     Pflichtmenge (fields, subset)          bool: filling one of them obliges to fill one of the subset
    ///     PflichtFelder (fields)                 PflichtIdentifier, as Pflichtfeld
    ///     PflichtmengenPruefung (fields, subset) bool, as Pflichtmenge
    ///
    /// The keys of the value transfer are described in rules/runtime/transfer/TransferSchluessel.h.
    virtual boost::any getWertParams(std::string_view schluessel, const MetaParameter& parameter) const = 0;

    /// In table order.
    virtual const MetaVordruckListe& getVordrucke() const = 0;
    /// Null for an unknown name. The metadata that a validator hands out takes a field's path as well.
    virtual const IMetaFeld* getMetaFeld(std::string_view feldname) const = 0;
    /// Null for an unknown name.
    virtual const IMetaRegel* getMetaRegel(std::string_view regelname) const = 0;
};

}  // namespace vaduravozu_22_0
