#pragma once

#include <cstddef>
#include <span>

#include "rules/runtime/evaluation/index/Kombination.h"

namespace vaduravozu_22_0 {

class IndexEbenen;

/// Walks a box of combinations like an odometer, the last position fastest. The lower bounds always come
/// first, even where an upper bound lies below them or the filter lacks them.
class IndexIterator {
public:
    /// With a filter, which is borrowed, the walk skips values whose prefix does not occur in the data.
    IndexIterator(const Kombination& von, const Kombination& bis, const IndexEbenen* filter = nullptr)
        : von_(von), bis_(bis), aktuell_(von), filter_(filter) {}

    bool isGueltig() const { return gueltig_; }
    const Kombination& getAktuell() const { return aktuell_; }
    void weiter() {
        for (std::size_t position = aktuell_.size(); position-- > 0;) {
            while (aktuell_[position] < bis_[position]) {
                ++aktuell_[position];
                if (filter_ == nullptr || istKombinationVorhanden(aktuell_, position)) {
                    return;
                }
            }
            aktuell_[position] = von_[position];
        }
        gueltig_ = false;
    }
    /// Answers the current combination and moves on.
    Kombination next();

    /// Whether the filter, if there is one, holds the combination's values up to `position`.
    bool istKombinationVorhanden(const Kombination& kombination, std::size_t position) const;

private:
    Kombination von_;
    Kombination bis_;
    Kombination aktuell_;
    const IndexEbenen* filter_;
    bool gueltig_ = true;
};

/// A box of combinations: a lower and an upper bound for each position. Naming a position that it lacks
/// throws std::out_of_range, and so do bounds of unequal length.
class IndexBereich {
public:
    IndexBereich(Kombination von, Kombination bis, const IndexEbenen* filter = nullptr);

    std::size_t anzahlPositionen() const { return von_.size(); }
    const Kombination& getVon() const { return von_; }
    const Kombination& getBis() const { return bis_; }
    int getVonUsb() const { return von_[0]; }
    int getBisUsb() const { return bis_[0]; }
    int getVonZeile() const { return von_.zeile(); }
    bool istOffen(std::size_t position) const { return von_[position] < bis_[position]; }
    /// Only the last position runs, and no filter skips any of its values.
    bool istZeilenlauf() const;

    /// Fixes the positions after the Usb to `indices`, leaving those that are BELIEBIG. False where an index
    /// lies outside the range.
    bool schraenkeEin(std::span<const int> indices);
    bool schraenkePositionEin(std::size_t position, int wert);
    /// Lowers the upper bound of an open position to `wert`, but not below its lower bound. True if it moved.
    bool begrenze(std::size_t position, int wert);

    void setzeVon(std::size_t position, int wert) { von_[position] = wert; }
    void setzeBis(std::size_t position, int wert) { bis_[position] = wert; }
    void setze(std::size_t position, int wert) { von_[position] = bis_[position] = wert; }
    void setzeLetzte(int wert) { setze(von_.letztePosition(), wert); }

    /// More than 100 combinations.
    bool istZuGross() const;
    /// Answers the filter where it was installed, else null.
    const IndexEbenen* setzeFilterWennZuGross(const IndexEbenen& filter);

    /// The iterator is independent of the range.
    IndexIterator begin() const { return {von_, bis_, filter_}; }

private:
    Kombination von_;
    Kombination bis_;
    const IndexEbenen* filter_;
};

}  // namespace vaduravozu_22_0
