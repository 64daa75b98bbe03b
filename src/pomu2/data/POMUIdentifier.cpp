/*
 * Builds, checks and compares identifiers that own their texts. Both equality operators and the
 * order use the same key, so they agree on which identifiers are equal.
 */
#include "pomu2/data/POMUIdentifier.h"

#include <stdexcept>
#include <tuple>

namespace tarvik::pomu2 {
namespace {

using Schluessel = std::tuple<const std::string&, int, const std::vector<int>&, const std::string&>;

// The tuple only refers to the texts and indices of `feld`, so it must not outlive it. Indices
// compare as numbers, one by one: {1, 2} comes before {1, 10}.
Schluessel schluessel(const IIdentifier& feld) {
    return {feld.getName(), feld.getUsb(), feld.getIndices(), feld.getIndexLieferung()};
}

}  // namespace

const std::vector<int>& pruefeIndizes(const std::vector<int>& indices) {
    if (indices.size() < 2) {
        throw std::invalid_argument("Es sind immer mindestens zwei Indizes anzugeben");
    }
    return indices;
}

POMUIdentifier::POMUIdentifier(std::string name) : name_(std::move(name)) {}

POMUIdentifier::POMUIdentifier(std::string name, std::vector<int> indices, int usb,
                               std::string_view indexLieferung)
    : name_(std::move(name)), indices_(std::move(indices)), usb_(usb), indexLieferung_(indexLieferung) {
    pruefeIndizes(indices_);
}

POMUIdentifier::POMUIdentifier(const IIdentifier& other)
    : POMUIdentifier(other.getName(), other.getIndices(), other.getUsb(), other.getIndexLieferung()) {}

// For null the member defaults remain, with the indices {1, 1}.
POMUIdentifier::POMUIdentifier(const IIdentifier* other) {
    if (other != nullptr) {
        *this = *other;
    }
}

POMUIdentifier& POMUIdentifier::operator=(const IIdentifier& other) {
    // The check and the copies, which may throw, come before the first member changes; the moves
    // below then cannot leave a half-assigned identifier.
    std::vector<int> indices = pruefeIndizes(other.getIndices());
    std::string name = other.getName();
    std::string indexLieferung = other.getIndexLieferung();
    name_ = std::move(name);
    indices_ = std::move(indices);
    usb_ = other.getUsb();
    indexLieferung_ = std::move(indexLieferung);
    return *this;
}

std::unique_ptr<IIdentifier> POMUIdentifier::clone() const {
    return std::make_unique<POMUIdentifier>(*this);
}

bool POMUIdentifier::operator<(const IIdentifier& other) const {
    return schluessel(*this) < schluessel(other);
}

bool POMUIdentifier::operator==(const IIdentifier& other) const {
    return schluessel(*this) == schluessel(other);
}

// An exact match for two POMUIdentifiers; with the overload above alone, C++20 would also consider
// the reversed call, and the two would be ambiguous.
bool POMUIdentifier::operator==(const POMUIdentifier& other) const {
    return schluessel(*this) == schluessel(other);
}

}  // namespace tarvik::pomu2
