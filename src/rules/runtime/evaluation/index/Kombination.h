#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include "rules/base/IIdentifier.h"

namespace vaduravozu_22_0 {

/// Shorter vectors first, then position by position.
bool vergleicheIndizes(std::span<const int> a, std::span<const int> b);

inline bool indizesGleich(std::span<const int> a, std::span<const int> b) {
    // The predicate keeps these few values out of a call to memcmp.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](int x, int y) { return x == y; });
}

/// The place of a field instance: [Usb, form instance, ..., row]. Up to four positions need no heap.
/// Reading or writing a position that it lacks throws std::out_of_range.
class Kombination {
public:
    Kombination() = default;
    Kombination(std::initializer_list<int> werte) { append({werte.begin(), werte.size()}); }
    Kombination(const std::vector<int>& werte) { append(werte); }
    explicit Kombination(std::span<const int> werte) { append(werte); }
    Kombination(int usb, std::span<const int> indices) {
        if (indices.size() < kurz_.size()) {
            // As nearly every place is: copied in one go.
            kurz_[0] = usb;
            std::copy(indices.begin(), indices.end(), kurz_.begin() + 1);
            laenge_ = indices.size() + 1;
        } else {
            append(usb);
            append(indices);
        }
    }
    explicit Kombination(const IIdentifier& feld) : Kombination(feld.getUsb(), feld.getIndices()) {}
    // Copying a short place, as nearly every one is, leaves the vector alone and calls nothing out of line.
    Kombination(const Kombination& other) : kurz_(other.kurz_), laenge_(other.laenge_) {
        if (!other.istKurz()) {
            lang_ = other.lang_;
        }
    }
    Kombination& operator=(const Kombination& other) {
        if (this != &other) {
            kurz_ = other.kurz_;
            laenge_ = other.laenge_;
            if (other.istKurz()) {
                lang_.clear();
            } else {
                lang_ = other.lang_;
            }
        }
        return *this;
    }
    Kombination(Kombination&&) noexcept = default;
    Kombination& operator=(Kombination&&) noexcept = default;
    ~Kombination() = default;

    std::size_t size() const { return laenge_; }
    bool empty() const { return laenge_ == 0; }
    const int* begin() const { return istKurz() ? kurz_.data() : lang_.data(); }
    const int* end() const { return begin() + size(); }

    int operator[](std::size_t position) const { return begin()[checked(position)]; }
    int& operator[](std::size_t position) {
        return (istKurz() ? kurz_.data() : lang_.data())[checked(position)];
    }
    std::size_t letztePosition() const { return checked(size() - 1); }
    int zeile() const { return (*this)[size() - 1]; }
    /// All positions but the row.
    std::span<const int> praefix() const { return {begin(), letztePosition()}; }

    void append(int wert) {
        if (laenge_ < kurz_.size()) {
            kurz_[laenge_++] = wert;
        } else {
            appendLang(wert);
        }
    }
    void append(std::span<const int> werte) {
        for (const int wert : werte) {
            append(wert);
        }
    }

    bool operator==(const Kombination& other) const { return indizesGleich(*this, other); }
    bool operator<(const Kombination& other) const { return vergleicheIndizes(*this, other); }

private:
    std::size_t checked(std::size_t position) const {
        if (position >= size()) {
            throwOutOfRange();
        }
        return position;
    }
    bool istKurz() const { return laenge_ <= kurz_.size(); }
    [[noreturn]] static void throwOutOfRange();
    void appendLang(int wert);

    std::array<int, 4> kurz_{};
    std::size_t laenge_ = 0;
    std::vector<int> lang_;  ///< all positions, once they outgrow kurz_
};

}  // namespace vaduravozu_22_0
