#include "pomu2/data/FeldWerte.h"

#include "pomu2/data/POMUIdentifier.h"

namespace tarvik::pomu2 {

using vaduravozu_22_0::INDEX_LIEFERUNG_DEFAULT;

FeldPosition::FeldPosition(const IIdentifier& feld) : usb_(feld.getUsb()) {
    const std::vector<int>& indices = pruefeIndizes(feld.getIndices());
    ersteIndizes_[0] = indices[0];
    ersteIndizes_[1] = indices[1];
    if (indices.size() > 2 || feld.getIndexLieferung() != INDEX_LIEFERUNG_DEFAULT) {
        rest_ = std::make_unique<Rest>(Rest{{indices.begin() + 2, indices.end()}, feld.getIndexLieferung()});
    }
}

const FeldPosition::Rest& FeldPosition::rest() const {
    static const Rest keiner{{}, std::string(INDEX_LIEFERUNG_DEFAULT)};
    return rest_ ? *rest_ : keiner;
}

const std::string* FeldWerte::find(const IIdentifier& feld) const {
    const FeldPosition position(feld);
    const auto spalte = spalten_.find(std::string_view(feld.getName()));
    if (spalte == spalten_.end()) {
        return nullptr;
    }
    const auto eintrag = spalte->second.find(position);
    return eintrag == spalte->second.end() ? nullptr : &eintrag->second.text;
}

void FeldWerte::set(const IIdentifier& feld, std::string wert) {
    FeldPosition position(feld);
    // The entry stays where it is, so the identifier lent for it stays valid.
    spalte(feld.getName()).try_emplace(std::move(position), std::string_view()).first->second.text =
        std::move(wert);
}

bool FeldWerte::add(const IIdentifier& feld, std::string_view wert) {
    FeldPosition position(feld);
    return add(spalte(feld.getName()), std::move(position), wert);
}

FeldWerte::Spalte& FeldWerte::spalte(std::string_view name) {
    auto stelle = spalten_.lower_bound(name);
    if (stelle == spalten_.end() || stelle->first != name) {
        stelle = spalten_.emplace_hint(stelle, std::piecewise_construct, std::tuple(name), std::tuple());
    }
    return stelle->second;
}

FeldWerte::Spalten::iterator FeldWerte::spalteVor(Spalten::iterator danach, std::string_view name) {
    if (danach != spalten_.begin()) {
        if (const auto davor = std::prev(danach); davor->first == name) {
            return davor;
        }
    }
    return spalten_.emplace_hint(danach, std::piecewise_construct, std::tuple(name), std::tuple());
}

bool FeldWerte::add(Spalte& spalte, FeldPosition position, std::string_view wert) {
    const std::size_t vorher = spalte.size();
    spalte.emplace_hint(spalte.end(), std::move(position), wert);
    return spalte.size() > vorher;
}

std::size_t FeldWerte::size() const {
    std::size_t anzahl = 0;
    for (const auto& [name, spalte] : spalten_) {
        anzahl += spalte.size();
    }
    return anzahl;
}

}  // namespace tarvik::pomu2
