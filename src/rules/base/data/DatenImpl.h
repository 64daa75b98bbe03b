#pragma once

#include "rules/base/IDaten.h"
#include "rules/base/identifiers/IdentifierImpl.h"

namespace vaduravozu_22_0 {

/// Field values in memory. Its iterators walk them in the order of the identifiers.
class DatenImpl final : public IDaten {
public:
    std::string getWert(const IIdentifier& feld) const override;
    /// name/lfdNr.zeile[@usb]; name[@usb] for an identifier without indices, so that the finding about
    /// their number can name it.
    std::string getFeldBezeichner(const IIdentifier& feld) const override;
    std::unique_ptr<IDatenIterator> createIterator() const override;
    /// A field instance keeps its first value.
    void setWert(const IIdentifier& feld, std::string wert) override;

private:
    IdentifierWerteMap werte_;
};

}  // namespace vaduravozu_22_0
