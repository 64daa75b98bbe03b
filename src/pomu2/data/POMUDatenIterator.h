#pragma once

#include "platform/plugin2/IPrintDaten.h"
#include "pomu2/data/FeldWerte.h"
#include "pomu2/data/POMUIdentifier.h"
#include "rules/base/IDaten.h"

namespace tarvik::pomu2 {

/// Walks a block's values in the order of their identifiers. The block must outlive it.
class POMUDatenIterator final : public vaduravozu_22_0::IDatenIterator, public iface::IPrintDatenIterator {
public:
    explicit POMUDatenIterator(const FeldWerte& werte);
    /// Starts at `ab`, for which `werte` must hold a value.
    POMUDatenIterator(const FeldWerte& werte, const IIdentifier& ab);

    bool hasNext() const override { return spalte_ != ende_; }
    void next() override;
    /// The block's own identifier of the current value, no copy: it stays valid, and names that value, as
    /// long as the block does, whatever the iterator does meanwhile.
    const GeliehenerIdentifier& getIdentifier() const override {
        return FeldWerte::identifier(*spalte_, *eintrag_);
    }
    std::string getWert() const override { return eintrag_->second.text; }
    /// From the entry's key, where it holds all indices, so that the identifier stays unmade.
    vaduravozu_22_0::IdentifierSicht getIdentifierSicht() const override;
    const vaduravozu_22_0::IMetaFeld* getMetaFeld() const override {
        return spalte_->second.quelle != nullptr ? spalte_->second.feld : nullptr;
    }
    const vaduravozu_22_0::IMetaFeld* getMetaFeldDesPfads() const override {
        return spalte_->second.nachPfad ? getMetaFeld() : nullptr;
    }

private:
    void betreteSpalte();

    FeldWerte::Spalten::const_iterator spalte_;
    FeldWerte::Spalten::const_iterator ende_;
    FeldWerte::Spalte::const_iterator eintrag_;
};

}  // namespace tarvik::pomu2
