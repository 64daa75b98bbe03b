#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace vaduravozu_22_0 {

/// One bit for each position of a combination, set where a partial validation does not restrict the
/// instances. A full validation has the empty mask, which restricts nothing.
class IndexMaske {
public:
    IndexMaske() = default;
    explicit IndexMaske(std::vector<bool> bits) : bits_(std::move(bits)) {}

    bool gesetzt() const { return !leer(); }
    bool leer() const { return bits_.empty(); }

    bool erstesBit() const { return leer() || bits_.front(); }
    /// True at and beyond the last bit: only letztesBit answers for the row.
    bool bitAn(std::size_t position) const { return position + 1 >= bits_.size() || bits_[position]; }
    bool letztesBit() const { return leer() || bits_.back(); }

    /// Both throw std::out_of_range for a bit that the mask lacks.
    void loesche(std::size_t position) { bits_.at(position) = false; }
    void loescheLetztes() { loesche(bits_.size() - 1); }

    bool operator==(const IndexMaske& other) const = default;

private:
    std::vector<bool> bits_;
};

}  // namespace vaduravozu_22_0
