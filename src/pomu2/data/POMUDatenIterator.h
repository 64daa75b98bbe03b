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
    /// Always the same object, which each move overwrites.
    const POMUIdentifier& getIdentifier() const override { return identifier_; }
    std::string getWert() const override { return eintrag_->second; }

private:
    void betreteSpalte();
    void uebernimmPosition();

    FeldWerte::Spalten::const_iterator spalte_;
    FeldWerte::Spalten::const_iterator ende_;
    FeldWerte::Spalte::const_iterator eintrag_;
    POMUIdentifier identifier_;
    /// Whether identifier_ has two indices and the default IndexLieferung.
    bool einfach_ = true;
};

}  // namespace tarvik::pomu2
