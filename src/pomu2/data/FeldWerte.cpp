/*
 * Stores texts in columns by field name and, within a column, by position. An identifier is split
 * into its name, which selects the column, and its FeldPosition, which selects the entry. Values
 * arriving in rising order extend a contiguous run, late ones go into a tree, and the iterator
 * merges both. Columns compare by rank where both sides have one and by name otherwise; the two
 * orders must agree, or searches in the set would go wrong.
 */
#include "pomu2/data/FeldWerte.h"

#include <algorithm>
#include <cstring>

#include "pomu2/data/POMUIdentifier.h"
#include "util/text/ProcessWide.h"

namespace tarvik::pomu2 {

using vaduravozu_22_0::INDEX_LIEFERUNG_DEFAULT;

FeldPosition::FeldPosition(const IIdentifier& feld) : usb_(feld.getUsb()) {
    const std::vector<int>& indices = pruefeIndizes(feld.getIndices());
    ersteIndizes_[0] = indices[0];
    ersteIndizes_[1] = indices[1];
    // A null rest_ stands for exactly no further indices and the default IndexLieferung;
    // comparisons then use the shared default from rest().
    if (indices.size() > 2 || feld.getIndexLieferung() != INDEX_LIEFERUNG_DEFAULT) {
        rest_ = std::make_unique<Rest>(Rest{{indices.begin() + 2, indices.end()}, feld.getIndexLieferung()});
    }
}

const FeldPosition::Rest& FeldPosition::rest() const {
    static const util::ProcessWide<Rest> keiner(Rest{{}, std::string(INDEX_LIEFERUNG_DEFAULT)});
    return rest_ ? *rest_ : *keiner;
}

FeldWerte::Spalte::const_iterator FeldWerte::Spalte::begin() const {
    return {reihe_.data(), reihe_.data() + reihe_.size(), baum_.begin(), baum_.end()};
}

FeldWerte::Spalte::const_iterator FeldWerte::Spalte::end() const {
    const FeldWert* ende = reihe_.data() + reihe_.size();
    return {ende, ende, baum_.end(), baum_.end()};
}

FeldWerte::Spalte::const_iterator FeldWerte::Spalte::ab(const FeldPosition& position) const {
    // Run and tree are each entered at their first entry not below the position. With 1, 3, 5 in
    // the run and 2, 4 in the tree, starting at 3 walks 3, 4, 5.
    const auto reihe = std::lower_bound(reihe_.begin(), reihe_.end(), position, NachPosition());
    return {reihe_.data() + (reihe - reihe_.begin()), reihe_.data() + reihe_.size(),
            baum_.lower_bound(position), baum_.end()};
}

const FeldWert* FeldWerte::Spalte::find(const FeldPosition& position) const {
    const auto reihe = std::lower_bound(reihe_.begin(), reihe_.end(), position, NachPosition());
    if (reihe != reihe_.end() && reihe->position == position) {
        return &*reihe;
    }
    const auto baum = baum_.find(position);
    return baum == baum_.end() ? nullptr : &*baum;
}

bool FeldWerte::Spalte::operator==(const Spalte& other) const {
    // std::equal gets no end for the other column, so the sizes must agree first.
    return size() == other.size()
           && std::equal(begin(), end(), other.begin(), [](const FeldWert& links, const FeldWert& rechts) {
                  return links.position == rechts.position && links.hatGleichenText(rechts);
              });
}

std::pair<FeldWert*, bool> FeldWerte::Spalte::platz(FeldPosition&& position) {
    besitzt_ = besitzt_ || !position.istEinfach();
    // Tree entries lie below the run's last one, so a position above that is new to both and can
    // be appended without a search. Arrivals 1, 3, 2, 4 leave 1, 3, 4 in the run and 2 in the
    // tree.
    if (reihe_.empty() || reihe_.back().position < position) {
        if (reihe_.size() == reihe_.capacity()) {
            // Each move of the run writes it to memory that no cache holds yet, so it grows in few steps;
            // what it reserves and does not use is never touched.
            reihe_.reserve(std::max(ERSTE_REIHE, WACHSTUM * reihe_.size()));
        }
        return {&reihe_.emplace_back(std::move(position)), true};
    }
    // The position is not above the run's last entry, so the search cannot reach the end and its
    // result can be read.
    const auto reihe = std::lower_bound(reihe_.begin(), reihe_.end(), position, NachPosition());
    if (reihe->position == position) {
        return {&*reihe, false};
    }
    const auto [baum, neu] = baum_.emplace(std::move(position));
    // The tree orders by position alone, which stays as it is.
    return {const_cast<FeldWert*>(&*baum), neu};
}

FeldWerte::~FeldWerte() {
    // The identifiers own nothing, and nearly every column owns nothing but memory of the store.
    for (Spalte* spalte : spalten_) {
        if (spalte->besitzt_) {
            std::destroy_at(spalte);
        }
    }
}

std::optional<std::string_view> FeldWerte::find(const IIdentifier& feld) const {
    const FeldPosition position(feld);
    const Spalte* spalte = findeSpalte(feld.getName());
    const FeldWert* eintrag = spalte == nullptr ? nullptr : spalte->find(position);
    return eintrag == nullptr ? std::nullopt : std::optional(eintrag->text());
}

void FeldWerte::set(const IIdentifier& feld, std::string_view wert) {
    // Built before the column is looked up, so that an identifier with too few indices throws
    // without leaving an empty column behind.
    FeldPosition position(feld);
    // A replaced text keeps its bytes in the store, so views handed out earlier stay valid.
    spalte(feld.getName()).platz(std::move(position)).first->text_ = behalte(wert);
}

bool FeldWerte::add(const IIdentifier& feld, std::string_view wert) {
    FeldPosition position(feld);
    return add(spalte(feld.getName()), std::move(position), wert);
}

bool FeldWerte::add(Spalte& spalte, FeldPosition position, std::string_view wert) {
    const auto [eintrag, neu] = spalte.platz(std::move(position));
    if (neu) {
        eintrag->text_ = behalte(wert);
    }
    return neu;
}

FeldWerte::Spalte& FeldWerte::spalte(std::string_view name) {
    const auto [stelle, da] = this->stelle({name, 0});
    return da ? **stelle : neueSpalte(stelle, name, &speicher_);
}

FeldWerte::Spalte& FeldWerte::spalte(const FeldVerzeichnis& verzeichnis,
                                     const FeldVerzeichnis::Eintrag& eintrag) {
    if (verzeichnis_ == nullptr) {
        verzeichnis_ = &verzeichnis;
    } else if (verzeichnis_ != &verzeichnis) {
        // Ranks of two directories cannot be compared.
        return spalte(*eintrag.pfad);
    }
    // One is added because rank 0 marks a column without a rank.
    const std::size_t rang = eintrag.spalte + 1;
    const auto [stelle, da] = this->stelle({*eintrag.pfad, rang});
    // A column made earlier by name alone still has rank 0 and gets its rank here, which spares
    // later comparisons the names.
    if (da) {
        // Its name is the path, so the rank agrees with its place.
        (*stelle)->rang_ = rang;
        return **stelle;
    }
    return neueSpalte(stelle, *eintrag.pfad, rang, &speicher_);
}

FeldWerte::NachName::Schluessel FeldWerte::schluessel(const Spalte& spalte) {
    return {spalte.name(), spalte.rang_};
}

bool FeldWerte::istVor(const Spalte& spalte, const NachName::Schluessel& schluessel) {
    // Rank 3 against 5 is decided without the names; 0 against 5 compares them.
    return schluessel.rang != 0 && spalte.rang_ != 0 ? spalte.rang_ < schluessel.rang
                                                     : std::string_view(spalte.name()) < schluessel.name;
}

bool FeldWerte::istNach(const Spalte& spalte, const NachName::Schluessel& schluessel) {
    return schluessel.rang != 0 && spalte.rang_ != 0 ? spalte.rang_ > schluessel.rang
                                                     : std::string_view(spalte.name()) > schluessel.name;
}

bool FeldWerte::NachName::operator()(const Spalte* links, const Spalte* rechts) const {
    return istVor(*links, schluessel(*rechts));
}

bool FeldWerte::NachName::operator()(const Spalte* links, const Schluessel& rechts) const {
    return istVor(*links, rechts);
}

bool FeldWerte::NachName::operator()(const Schluessel& links, const Spalte* rechts) const {
    return istNach(*rechts, links);
}

std::pair<FeldWerte::Spalten::iterator, bool> FeldWerte::stelle(
    const NachName::Schluessel& schluessel) const {
    const auto stelle = spalten_.lower_bound(schluessel);
    // lower_bound gives the first column not before the key, which matches unless it stands after
    // the key. With columns A and C, a search for B yields C and false, and C then serves as the
    // insertion hint.
    return {stelle, stelle != spalten_.end() && !istNach(**stelle, schluessel)};
}

template <typename... Angaben>
FeldWerte::Spalte& FeldWerte::neueSpalte(Spalten::iterator stelle, Angaben&&... angaben) {
    void* platz = speicher_.allocate(sizeof(Spalte), alignof(Spalte));
    auto* spalte = new (platz) Spalte(std::forward<Angaben>(angaben)...);
    try {
        spalten_.emplace_hint(stelle, spalte);
    } catch (...) {
        // The store's destructor walks spalten_ alone, so a column that did not get in must be
        // destroyed here, or memory of its own name could leak.
        std::destroy_at(spalte);
        throw;
    }
    return *spalte;
}

std::string_view FeldWerte::behalte(std::string_view text) {
    // An empty text takes no memory, yet its entry exists, so find() gives an empty view rather
    // than nothing.
    if (text.empty()) {
        return {};
    }
    auto* kopie = static_cast<char*>(speicher_.allocate(text.size(), 1));
    std::memcpy(kopie, text.data(), text.size());
    return {kopie, text.size()};
}

const FeldWerte::Spalte* FeldWerte::findeSpalte(std::string_view name) const {
    const auto [stelle, da] = this->stelle({name, 0});
    return da ? *stelle : nullptr;
}

std::size_t FeldWerte::size() const {
    std::size_t anzahl = 0;
    for (const Spalte* spalte : spalten_) {
        anzahl += spalte->size();
    }
    return anzahl;
}

bool FeldWerte::operator==(const FeldWerte& other) const {
    // Both sets run in name order, so equal columns meet pairwise; with both ends given, differing
    // numbers of columns compare as unequal.
    return std::equal(spalten_.begin(), spalten_.end(), other.spalten_.begin(), other.spalten_.end(),
                      [](const Spalte* links, const Spalte* rechts) {
                          return links->name() == rechts->name() && *links == *rechts;
                      });
}

const GeliehenerIdentifier& FeldWerte::identifier(const Spalte& spalte, const FeldWert& eintrag) const {
    // Although const, this fills caches in the entry and the store, so simultaneous calls on one
    // store need a lock outside.
    if (eintrag.identifier_ == nullptr) {
        const FeldPosition& position = eintrag.position;
        const std::vector<int>* indices = nullptr;
        if (position.istEinfach()) {
            // Each index is first cut to 32 unsigned bits, so that a negative second one cannot
            // spill into the upper half. Indices 2 and 3 give 2 * 2^32 + 3.
            const auto paar =
                static_cast<std::uint64_t>(static_cast<std::uint32_t>(position.getErsterIndex())) << 32U
                | static_cast<std::uint32_t>(position.getZweiterIndex());
            auto stelle = paare_.find(paar);
            if (stelle == paare_.end()) {
                stelle =
                    paare_.emplace(paar, std::vector{position.getErsterIndex(), position.getZweiterIndex()})
                        .first;
            }
            // Growth of the map does not move its elements, so the identifier can keep this
            // address.
            indices = &stelle->second;
        } else {
            // Two indices with another IndexLieferung come here too. List elements also stay in
            // place when more are added.
            std::vector<int>& eigene =
                weitere_.emplace_front(std::vector{position.getErsterIndex(), position.getZweiterIndex()});
            eigene.insert(eigene.end(), position.getWeitereIndizes().begin(),
                          position.getWeitereIndizes().end());
            indices = &eigene;
        }
        void* platz = speicher_.allocate(sizeof(GeliehenerIdentifier), alignof(GeliehenerIdentifier));
        eintrag.identifier_ = new (platz) GeliehenerIdentifier(spalte.name(), *indices, position);
    }
    return *eintrag.identifier_;
}

}  // namespace tarvik::pomu2
