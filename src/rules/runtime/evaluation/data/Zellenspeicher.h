#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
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
/// A cell is small, so that the cells of a column lie close together; its texts follow it in the store.
struct Zelle {
    /// As delivered.
    std::string_view anzeigewert() const { return {text_, anzeigeLaenge_}; }
    /// As the field's format converts it for the rules.
    std::string_view regelwert() const {
        return {text_ + (regelGetrennt_ ? anzeigeLaenge_ : 0), regelLaenge_};
    }
    /// The rule value as a number, as RationalNumber reads it. A short one is read once.
    RationalNumber zahl() const {
        return nachkommastellen_ == UNGELESEN ? liesZahl()
                                              : RationalNumber(zaehler_, ZEHNERPOTENZEN[nachkommastellen_]);
    }

private:
    friend class Zellenspeicher;

    static constexpr std::uint8_t UNGELESEN = 0xFF;
    /// The longest text that RationalNumber reads into 64 bits.
    static constexpr std::size_t MAX_KURZER_TEXT = std::numeric_limits<std::int64_t>::digits10;
    /// 10 to the power of the index, for the decimals of a short text.
    static constexpr auto ZEHNERPOTENZEN = [] {
        std::array<std::int64_t, MAX_KURZER_TEXT + 1> potenzen{1};
        for (std::size_t i = 1; i < potenzen.size(); ++i) {
            potenzen[i] = potenzen[i - 1] * 10;
        }
        return potenzen;
    }();

    /// Keeps what a short text reads as.
    RationalNumber liesZahl() const;

    // The words first, then the bytes, so that nothing pads the cell.

    /// The display text, and after it the rule text where that differs.
    const char* text_ = nullptr;
    std::uint32_t anzeigeLaenge_ = 0;
    std::uint32_t regelLaenge_ = 0;
    /// A short text reads as a whole number of units of a power of ten; this keeps both, in place of a whole
    /// RationalNumber, which would make the cell half as long again.
    mutable std::int64_t zaehler_ = 0;

public:
    bool hatWert = false;
    bool formalFehlerhaft = false;
    bool registriert = false;  ///< it counts in the run's index records

private:
    bool regelGetrennt_ = false;
    mutable std::uint8_t nachkommastellen_ = UNGELESEN;
};
static_assert(sizeof(Zelle) == 32, "two cells share a cache line");

/// The cells of one run by field number and combination. Cells and texts never move, and die with the store.
///
/// A field nearly always occurs on one form instance only, with rows counted from 1. Those cells are found
/// through a column that is indexed by the row; all others go to a map. Only the fields that have cells
/// take room for a column.
class Zellenspeicher {
    struct Spalte;

public:
    /// The cells of one field at one prefix, by row: what a walk over a column reads. Borrows the store and
    /// the prefix, and is valid until the next cell is made.
    class Zeilen {
    public:
        /// Null where nothing is known of the row.
        const Zelle* operator[](int zeile) const {
            if (spalte_ != nullptr && zeile >= 1 && zeile <= MAX_SPALTENZEILE) {
                return spalte_->zelle(static_cast<std::size_t>(zeile));
            }
            return speicher_ == nullptr ? nullptr : speicher_->findeAnderswo(feldNummer_, praefix_, zeile);
        }

    private:
        friend class Zellenspeicher;

        const Spalte* spalte_ = nullptr;
        /// Null where the field has no cells; else the store that finds the rows outside the column.
        const Zellenspeicher* speicher_ = nullptr;
        std::size_t feldNummer_ = 0;
        std::span<const int> praefix_;
    };

    explicit Zellenspeicher(std::size_t anzahlFelder);

    /// Null where nothing is known of the instance.
    const Zelle* finde(const FeldInfo& feld, const Kombination& kombination) const {
        const std::size_t laenge = kombination.size();
        if (laenge > 1 && laenge <= Spalte::KURZ + 1) {
            const int* werte = kombination.begin();
            return finde(static_cast<std::size_t>(feld.nummer), {werte, laenge - 1}, werte[laenge - 1]);
        }
        return hatZellen(feld) ? findeUnterUebrigen(feld.nummer, kombination) : nullptr;
    }
    /// The same for the instance at `praefix` and `zeile`, by the field's number, which spares a caller the
    /// field's record and the combination.
    const Zelle* finde(std::size_t feldNummer, std::span<const int> praefix, int zeile) const {
        const Spalte* spalte = spalteVon(feldNummer);
        if (spalte == nullptr) {
            return nullptr;
        }
        if (zeile >= 1 && zeile <= MAX_SPALTENZEILE && !praefix.empty()
            && indizesGleich(spalte->praefix(), praefix)) {
            return spalte->zelle(static_cast<std::size_t>(zeile));
        }
        return uebrige_.empty() ? nullptr : findeAnderswo(feldNummer, praefix, zeile);
    }
    /// The cells of `feld` whose combination is `praefix` and a row.
    Zeilen zeilen(const FeldInfo& feld, std::span<const int> praefix) const {
        return zeilen(static_cast<std::size_t>(feld.nummer), praefix);
    }
    Zeilen zeilen(std::size_t feldNummer, std::span<const int> praefix) const;
    bool hatZellen(const FeldInfo& feld) const { return hatZellen(static_cast<std::size_t>(feld.nummer)); }
    /// By the field's number, which spares a caller the field's record.
    bool hatZellen(std::size_t feldNummer) const { return spalteVon(feldNummer) != nullptr; }
    Zelle& findeOderErzeuge(const FeldInfo& feld, const Kombination& kombination);
    /// Copies both texts. Throws std::length_error for a text of 4 GiB or more.
    void setzeWert(Zelle& zelle, std::string_view anzeigewert, std::string_view regelwert);

    /// Visits every cell with its field's number and its combination, in no particular order.
    void forEach(const std::function<void(int, const Kombination&, const Zelle&)>& besuche) const;

private:
    static constexpr int MAX_SPALTENZEILE = 1024;

    /// What a lookup reads lies here, but for the cell itself and, past the first row, one pointer.
    struct Spalte {
        /// The Usb and the form instance of two indices; a longer prefix sends the field's cells to the map.
        static constexpr std::size_t KURZ = 2;

        std::span<const int> praefix() const { return {kurzerPraefix.data(), praefixLaenge}; }
        /// Null for a row that has no cell.
        Zelle* zelle(std::size_t zeile) const {
            if (zeile == 1) {
                return erste;
            }
            return zeile - 2 < anzahlWeitere ? weitere[zeile - 2] : nullptr;
        }

        Zelle* erste = nullptr;     ///< row 1
        Zelle** weitere = nullptr;  ///< from row 2
        std::uint32_t anzahlWeitere = 0;
        std::uint32_t praefixLaenge = 0;  ///< of the field's first cell in the column; 0 until then
        std::array<int, KURZ> kurzerPraefix{};
    };

    const Spalte* spalteVon(std::size_t feldNummer) const {
        const std::uint32_t platz = spaltenJeFeld_.at(feldNummer);
        return platz == 0 ? nullptr : &spalten_[platz - 1];
    }
    static bool hatSpaltenform(const Kombination& kombination) {
        const std::size_t laenge = kombination.size();
        if (laenge <= 1 || laenge > Spalte::KURZ + 1) {
            return false;
        }
        const int zeile = kombination.end()[-1];
        return zeile >= 1 && zeile <= MAX_SPALTENZEILE;
    }
    const Zelle* findeUnterUebrigen(int feldNummer, const Kombination& kombination) const;
    /// As finde, for a row that the column does not hold. Out of line, so that the common path stays short.
    [[gnu::noinline]] const Zelle* findeAnderswo(std::size_t feldNummer, std::span<const int> praefix,
                                                 int zeile) const;
    Spalte& spalteFuer(const FeldInfo& feld);
    Zelle*& platzFuer(const FeldInfo& feld, const Kombination& kombination);
    /// Makes room for the row, which must lie beyond the column's rows.
    void erweitere(Spalte& spalte, const FeldInfo& feld, std::size_t zeile);

    /// Cells, texts and rows, in the order in which they come.
    std::pmr::monotonic_buffer_resource arena_;
    /// By field number: 0, or the place of the field's column in spalten_ plus 1.
    std::vector<std::uint32_t> spaltenJeFeld_;
    std::vector<Spalte> spalten_;
    std::map<std::pair<int, Kombination>, Zelle*> uebrige_;
};

}  // namespace vaduravozu_22_0
