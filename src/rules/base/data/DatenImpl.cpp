/*
 * Keeps one value per field instance in a map keyed by an IdentifierImpl copy of the identifier,
 * and hands out iterators that borrow that map, so the data must outlive them.
 */
#include "rules/base/data/DatenImpl.h"

#include <utility>

#include "rules/base/Texte.h"
#include "rules/base/identifiers/Indizes.h"

namespace vaduravozu_22_0 {
namespace {

class DatenIteratorImpl final : public IDatenIterator {
public:
    explicit DatenIteratorImpl(const IdentifierWerteMap& werte)
        : position_(werte.begin()), ende_(werte.end()) {}

    bool hasNext() const override { return position_ != ende_; }
    void next() override { ++position_; }
    const IIdentifier& getIdentifier() const override { return position_->first; }
    std::string getWert() const override { return position_->second; }
    std::string_view getWertSicht(std::string& /*puffer*/) const override { return position_->second; }

private:
    IdentifierWerteMap::const_iterator position_;
    IdentifierWerteMap::const_iterator ende_;
};

}  // namespace

// An absent field and a field stored with an empty text both give an empty string.
std::string DatenImpl::getWert(const IIdentifier& feld) const {
    const auto eintrag = werte_.find(IdentifierImpl(feld));
    return eintrag == werte_.end() ? std::string() : eintrag->second;
}

std::string DatenImpl::getFeldBezeichner(const IIdentifier& feld) const {
    const std::string usb = feld.getUsb() == KEIN_USB ? "" : concat('@', feld.getUsb());
    if (feld.getIndices().empty()) {
        return concat(feld.getName(), usb);
    }
    const int zeile = feld.getIndices().size() > 1 ? getLetzterIndex(feld) : 1;
    return concat(feld.getName(), '/', getErsterIndex(feld), '.', zeile, usb);
}

std::unique_ptr<IDatenIterator> DatenImpl::createIterator() const {
    return std::make_unique<DatenIteratorImpl>(werte_);
}

// try_emplace leaves an existing entry untouched, where insert_or_assign would replace the first
// value.
void DatenImpl::setWert(const IIdentifier& feld, std::string wert) {
    werte_.try_emplace(IdentifierImpl(feld), std::move(wert));
}

}  // namespace vaduravozu_22_0
