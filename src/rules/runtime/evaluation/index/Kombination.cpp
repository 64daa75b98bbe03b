/*
 * Orders index vectors and grows a combination beyond its four inline positions.
 */
#include "rules/runtime/evaluation/index/Kombination.h"

#include <stdexcept>

namespace vaduravozu_22_0 {

bool vergleicheIndizes(std::span<const int> a, std::span<const int> b) {
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

void Kombination::throwOutOfRange() {
    throw std::out_of_range("Die Indexkombination hat zu wenige Positionen.");
}

// The fifth value first moves the other four to lang_, while laenge_ still says short; later ones
// are just appended.
void Kombination::appendLang(int wert) {
    if (istKurz()) {
        lang_.assign(kurz_.begin(), kurz_.end());
    }
    lang_.push_back(wert);
    ++laenge_;
}

}  // namespace vaduravozu_22_0
