#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory_resource>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/base/IMetaDataValidierung.h"
#include "rules/base/RationalNumber.h"
#include "rules/runtime/evaluation/index/Kombination.h"

namespace vaduravozu_22_0 {

/// What a run knows of one field instance. One that is delivered twice can have both a value and an error.
/// A store keeps each cell in a cache line of its own, so a rule that reads one touches one line.
struct alignas(64) Zelle {
    std::string_view anzeigewert;  ///< as delivered
    std::string_view regelwert;    ///< as the field's format converts it for the rules
    bool hatWert = false;
    bool formalFehlerhaft = false;
    bool registriert = false;  ///< it counts in the run's index records

    /// The rule value as a number, which is parsed once.
    const RationalNumber& zahl() const {
        if (!zahlGelesen_) {
            geleseneZahl_ = RationalNumber(regelwert);
            zahlGelesen_ = true;
        }
        return geleseneZahl_;
    }
    /// For a new rule value.
    void vergiss() { zahlGelesen_ = false; }

private:
    // In place of a std::optional, whose flag would make the cell one word too long for a line.
    mutable bool zahlGelesen_ = false;
    mutable RationalNumber geleseneZahl_;
};
static_assert(sizeof(Zelle) == 64, "a cell fills one cache line");

/// The cells of one run by field number and combination. Cells and texts never move, and die with the store.
///
/// A field nearly always occurs on one form instance only, with rows counted from 1. Those cells lie in a
/// column that is indexed by the row; all others go to a map.
class Zellenspeicher {
public:
    explicit Zellenspeicher(std::size_t anzahlFelder);

    /// Null where nothing is known of the instance.
    const Zelle* finde(const FeldInfo& feld, const Kombination& kombination) const {
        const Spalte& spalte = spalten_.at(static_cast<std::size_t>(feld.nummer));
        if (hatSpaltenform(kombination) && indizesGleich(spalte.praefix(), kombination.praefix())) {
            const int zeile = kombination.zeile();
            if (zeile == 1) {
                return spalte.erste;
            }
            const auto platz = static_cast<std::size_t>(zeile - 2);
            return platz < spalte.weitere.size() ? spalte.weitere[platz] : nullptr;
        }
        return uebrige_.empty() ? nullptr : findeUnterUebrigen(feld, kombination);
    }
    bool hatZellen(const FeldInfo& feld) const { return hatZellen(static_cast<std::size_t>(feld.nummer)); }
    /// By the field's number, which spares a caller the field's record.
    bool hatZellen(std::size_t feldNummer) const { return spalten_.at(feldNummer).hatZellen; }
    Zelle& findeOderErzeuge(const FeldInfo& feld, const Kombination& kombination);
    /// Copies both texts.
    void setzeWert(Zelle& zelle, std::string_view anzeigewert, std::string_view regelwert);

    /// Visits every cell with its field's number and its combination, in no particular order.
    void forEach(const std::function<void(int, const Kombination&, const Zelle&)>& besuche) const;

private:
    static constexpr int MAX_SPALTENZEILE = 1024;

    /// What a lookup reads lies here, but for the cell itself and, past the first row, one pointer.
    struct Spalte {
        static constexpr std::size_t KURZ = 2;  ///< the Usb and the form instance of two indices

        std::span<const int> praefix() const {
            return {praefixLaenge <= KURZ ? kurzerPraefix.data() : langerPraefix, praefixLaenge};
        }

        Zelle* erste = nullptr;     ///< row 1
        std::span<Zelle*> weitere;  ///< from row 2
        const int* langerPraefix = nullptr;
        std::array<int, KURZ> kurzerPraefix{};
        std::uint32_t praefixLaenge = 0;  ///< of the field's first cell; 0 until then
        bool hatZellen = false;           ///< here or in the map
    };

    static bool hatSpaltenform(const Kombination& kombination) {
        return kombination.size() > 1 && kombination.zeile() >= 1 && kombination.zeile() <= MAX_SPALTENZEILE;
    }
    const Zelle* findeUnterUebrigen(const FeldInfo& feld, const Kombination& kombination) const;
    Zelle*& platzFuer(const FeldInfo& feld, const Kombination& kombination);
    void merkePraefix(Spalte& spalte, std::span<const int> praefix);
    std::string_view kopiere(std::string_view text);
    /// At least as long as `werte`, and filled up with zeros.
    template <typename T>
    std::span<T> kopiere(std::span<const T> werte, std::size_t laenge);

    /// The cells alone, so that they lie side by side, one line each.
    std::pmr::monotonic_buffer_resource zellenArena_;
    /// Texts and rows.
    std::pmr::monotonic_buffer_resource arena_;
    std::vector<Spalte> spalten_;
    std::map<std::pair<int, Kombination>, Zelle*> uebrige_;
};

}  // namespace vaduravozu_22_0
