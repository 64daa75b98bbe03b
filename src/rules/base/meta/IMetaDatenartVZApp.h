#pragma once

#include "rules/base/meta/IMetaEntity.h"

namespace vaduravozu_22_0 {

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
    virtual boost::any getWertParams(std::string_view schluessel, const MetaParameter& parameter) const = 0;

    /// In table order.
    virtual const MetaVordruckListe& getVordrucke() const = 0;
    /// Null for an unknown name. The metadata that a validator hands out takes a field's path as well.
    virtual const IMetaFeld* getMetaFeld(std::string_view feldname) const = 0;
    /// Null for an unknown name.
    virtual const IMetaRegel* getMetaRegel(std::string_view regelname) const = 0;
};

}  // namespace vaduravozu_22_0
