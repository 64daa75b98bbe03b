#pragma once

#include "platform/plugin2/IPrintDaten.h"
#include "pomu2/data/POMUDaten.h"
#include "rules/base/IVRValidator.h"

namespace vaduravozu_22_0 {
class IMetaFeld;
}

namespace tarvik::pomu2 {

/// The view through which the print engine and the print classes see one block. It keeps no state.
/// A field that the metadata lack costs a warning; a property of the wrong type throws boost::bad_any_cast.
class PrintDaten final : public iface::IPrintDaten {
public:
    using IPrintIdentifier = iface::IPrintIdentifier;

    /// All is borrowed. `logger` may be null, and so may `block`, which then reads as empty.
    PrintDaten(const POMUDaten* block, vaduravozu_22_0::IVRValidator& validator,
               const iface::IVerarbeitungsParameter& parameter, const iface::IDefdaten& defdaten,
               iface::ILogger* logger)
        : block_(block), validator_(validator), parameter_(parameter), defdaten_(defdaten), logger_(logger) {}

    std::string getWert(const IPrintIdentifier& feld) const override;
    std::unique_ptr<iface::IPrintDatenIterator> createIterator() const override;
    std::string getFeldBezeichner(const IPrintIdentifier& feld) const override;

    std::string getKennzahl(const IPrintIdentifier& feld) const override;
    std::string getFeldtyp(const IPrintIdentifier& feld) const override;
    std::string getKennzahl2(const IPrintIdentifier& feld) const override { return getKennzahl(feld); }
    std::string getOberflaechenwert(std::string_view feldName, std::string_view wert) const override;
    std::string getSonderdruck(const IPrintIdentifier& feld) const override;
    std::string getFormat(const IPrintIdentifier& feld) const override;
    int getNachkommastellen(const IPrintIdentifier& feld) const override;
    bool isErsteSeiteFeld(const IPrintIdentifier& feld) const override;
    bool istSonderfall(const IPrintIdentifier& /*feld*/) const override { return false; }
    bool isFeldnamenEindeutig() const override;

    const iface::IVerarbeitungsParameter& getVerarbeitungsParameter() const override { return parameter_; }
    const iface::IDefdaten& getDefdaten() const override { return defdaten_; }
    const iface::INutzdatenblock* getNutzdatenblock() const override { return block_; }

    /// This and existiertFeld take the name as the block has it. Where names are not unique they throw
    /// std::invalid_argument for one of fewer than two levels.
    bool createIteratorAbFeld(std::string_view feldName,
                              std::shared_ptr<iface::IPrintDatenIterator>& iterator) const override;
    bool existiertFeld(std::string_view feldName) const override;
    bool getPfadName(std::string_view feldName, std::string& pfadName) const override;

private:
    const POMUDaten& block() const;
    const vaduravozu_22_0::IMetaFeld* findeMetaFeld(std::string_view name) const;
    template <typename T>
    T eigenschaft(const IPrintIdentifier& feld, std::string_view schluessel) const;
    POMUIdentifier ersteZeile(std::string_view feldName) const;

    const POMUDaten* block_;
    vaduravozu_22_0::IVRValidator& validator_;
    const iface::IVerarbeitungsParameter& parameter_;
    const iface::IDefdaten& defdaten_;
    iface::ILogger* logger_;
};

}  // namespace tarvik::pomu2
