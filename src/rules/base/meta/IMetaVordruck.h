#pragma once

#include "rules/base/meta/IMetaEntity.h"

namespace vaduravozu_22_0 {

/// A form.
///
///     Name            std::string
///     MaxAnzahl       long: how many instances there may be
///     MaxUsb          long; empty without sub-areas
///     Felder          const MetaFeldListe*
///     Regeln          const MetaRegelListe*
///     USBIndexFeld    const IMetaFeld*, may be null
class IMetaVordruck : public IMetaEntity {
public:
    /// The fields at any depth, in table order.
    virtual const MetaFeldListe& getFelder() const = 0;
    /// The rules at any depth, in table order.
    virtual const MetaRegelListe& getRegeln() const = 0;
};

}  // namespace vaduravozu_22_0
