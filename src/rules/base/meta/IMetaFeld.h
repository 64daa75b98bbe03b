#pragma once

#include "rules/base/meta/IMetaEntity.h"

namespace vaduravozu_22_0 {

/// A field. Besides the keys of its format (Feldtyp, MaxLaenge, EnumerationWerte, ...) it answers:
///
///     Name, UniqueName, PfadName           std::string
///     Vordruck                             const IMetaVordruck*
///     MaxZeile                             long
///     PfadeUndMaxIndices                   PfadeUndMaxIndices
///     Validierung                          int: the field's number
///     Pflichtfeld, VordruckPflichtfeld     bool: mandatory in every instance of its form
///     KZ, SB                               TexteNachIndexpaar
///     FormatKennzeichen                    std::string of one letter, or of none
///     EingefuegtKennzeichen, Sonderdruck   std::string
///     VordruckZeilennummer, DruckText      std::string
///     ErsteSeiteFeld                       bool
///     DezimalTrenner                       char
class IMetaFeld : public IMetaEntity {
public:
    /// The Kennzahl for a pair of indices; empty where there is none.
    virtual const std::string& getKZ(unsigned long index1, unsigned long index2) const = 0;
    /// The Sachbereich for a pair of indices; empty where there is none.
    virtual const std::string& getSB(unsigned long index1, unsigned long index2) const = 0;

    /// A copy of getWert, except for these keys. Throws std::runtime_error for wrong parameters.
    ///
    ///     MinLaenge, MaxLaenge ([DarstellungsInformation])       int: the length in that display form
    ///     Pflichtfeld, VordruckPflichtfeld ([FeldSchluessel])    bool: mandatory in that form instance
    ///     WertZuordnung (std::string)                            WertZuordnung
    virtual boost::any getWertParams(std::string_view schluessel, const MetaParameter& parameter) const = 0;
};

}  // namespace vaduravozu_22_0
