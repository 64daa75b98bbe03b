#pragma once

#include "platform/plugin2/IPrintDaten.h"
#include "pomu2/data/FeldWerte.h"
#include "pomu2/data/POMUIdentifier.h"
#include "rules/base/IDaten.h"

namespace tarvik::pomu2 {

/// Walks a block's values in the order of their identifiers. The block must outlive it, and must not be
/// added to meanwhile.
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
        return werte_.identifier(**spalte_, *eintrag_);
    }
    std::string getWert() const override { return std::string(eintrag_->text()); }
    /// The block's own text, which stays valid as long as the block does.
    std::string_view getWertSicht(std::string& /*puffer*/) const override { return eintrag_->text(); }
    /// From the entry's key, where it holds all indices, so that the identifier stays unmade.
    vaduravozu_22_0::IdentifierSicht getIdentifierSicht() const override;
    const vaduravozu_22_0::IMetaFeld* getMetaFeld() const override {
        return (*spalte_)->quelle != nullptr ? (*spalte_)->feld : nullptr;
    }
    const vaduravozu_22_0::FeldInfo* getFeldInfo() const override {
        return (*spalte_)->quelle != nullptr ? (*spalte_)->info : nullptr;
    }
    const vaduravozu_22_0::IMetaFeld* getMetaFeldDesPfads() const override {
        return (*spalte_)->nachPfad ? getMetaFeld() : nullptr;
    }

private:
    void betreteSpalte();

    const FeldWerte& werte_;
    FeldWerte::Spalten::const_iterator spalte_;
    FeldWerte::Spalten::const_iterator ende_;
    FeldWerte::Spalte::const_iterator eintrag_;
};

}  // namespace tarvik::pomu2
