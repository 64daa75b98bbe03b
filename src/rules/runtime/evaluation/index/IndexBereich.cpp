/*
 * Narrows a box of combinations and steps through it. An iterator copies the bounds and the filter
 * pointer, so narrowing the range and setting its filter must come before begin() to have an
 * effect on the walk.
 */
#include "rules/runtime/evaluation/index/IndexBereich.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "rules/base/identifiers/IndexEbenen.h"

namespace vaduravozu_22_0 {

namespace {

constexpr std::int64_t MAX_KOMBINATIONEN_OHNE_FILTER = 100;

}  // namespace

Kombination IndexIterator::next() {
    // Copied first, because weiter() changes aktuell_ in place. After the last step that stands at
    // the lower bounds again, so ask isGueltig() before each call.
    Kombination kombination = aktuell_;
    weiter();
    return kombination;
}

bool IndexIterator::istKombinationVorhanden(const Kombination& kombination, std::size_t position) const {
    if (position > kombination.letztePosition()) {
        throw std::out_of_range("Die Position liegt hinter der Indexkombination.");
    }
    return filter_ == nullptr || filter_->enthaelt({kombination.begin(), position + 1});
}

IndexBereich::IndexBereich(Kombination von, Kombination bis, const IndexEbenen* filter)
    : von_(std::move(von)), bis_(std::move(bis)), filter_(filter) {
    if (von_.size() != bis_.size()) {
        throw std::out_of_range("Die Grenzen des Indexbereichs haben verschieden viele Positionen.");
    }
}

bool IndexBereich::istZeilenlauf() const {
    if (filter_ != nullptr || von_.empty()) {
        return false;
    }
    // The last position is not looked at: [5, 1, 1] to [5, 1, 99] passes, [5, 1, 1] to [5, 2, 9]
    // does not.
    for (std::size_t position = 0; position < von_.letztePosition(); ++position) {
        if (istOffen(position)) {
            return false;
        }
    }
    return true;
}

bool IndexBereich::schraenkeEin(std::span<const int> indices) {
    if (!indices.empty() && indices.size() >= anzahlPositionen()) {
        throw std::out_of_range("Der Indexbereich hat zu wenige Positionen.");
    }
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // On false, the positions already fixed stay fixed.
        if (!schraenkePositionEin(i + 1, indices[i])) {
            return false;
        }
    }
    return true;
}

bool IndexBereich::schraenkePositionEin(std::size_t position, int wert) {
    if (wert == BELIEBIG) {
        return true;
    }
    if (wert < von_[position] || wert > bis_[position]) {
        return false;
    }
    setze(position, wert);
    return true;
}

bool IndexBereich::begrenze(std::size_t position, int wert) {
    if (!istOffen(position) || wert >= bis_[position]) {
        return false;
    }
    // For 1 to 99, a wert of 12 gives 1 to 12, and 0 gives 1 to 1.
    bis_[position] = std::max(wert, von_[position]);
    return true;
}

bool IndexBereich::istZuGross() const {
    std::int64_t anzahl = 1;
    for (std::size_t position = 0; position < anzahlPositionen(); ++position) {
        // Inverted bounds count as one value. Stopping above 100 keeps the next product far within
        // 64 bits.
        anzahl *= std::max<std::int64_t>(std::int64_t{bis_[position]} - von_[position] + 1, 1);
        if (anzahl > MAX_KOMBINATIONEN_OHNE_FILTER) {
            return true;
        }
    }
    return false;
}

const IndexEbenen* IndexBereich::setzeFilterWennZuGross(const IndexEbenen& filter) {
    if (!istZuGross()) {
        return nullptr;
    }
    // Only the address is kept, so the filter must outlive the range and its iterators.
    filter_ = &filter;
    return filter_;
}

}  // namespace vaduravozu_22_0
