#pragma once

#include <optional>
#include <string_view>

#include "rules/runtime/evaluation/Wahrheitswert.h"
#include "rules/runtime/evaluation/data/Zellenspeicher.h"

namespace vaduravozu_22_0 {

enum class FeldStatus { LEER = 0, GEFUELLT = 1, NICHT_AUSWERTBAR = 2 };

/// One field instance as a rule may see it: its cell, resolved once, and what the rule may do with it.
/// Borrows the cell, which lives as long as the run.
class Instanz {
public:
    /// One that is not evaluable.
    Instanz() = default;
    /// `zelle` may be null.
    explicit Instanz(const Zelle* zelle) : zelle_(zelle) {
        if (zelle == nullptr || !zelle->formalFehlerhaft) {
            status_ = zelle != nullptr && zelle->hatWert ? FeldStatus::GEFUELLT : FeldStatus::LEER;
        }
    }

    FeldStatus status() const { return status_; }
    bool leer() const { return status_ == FeldStatus::LEER; }
    bool gefuellt() const { return status_ == FeldStatus::GEFUELLT; }
    bool auswertbar() const { return status_ != FeldStatus::NICHT_AUSWERTBAR; }

    /// Where there is nothing to read, both note the reason in `status`.
    std::string_view text(Wertstatus& status) const {
        if (!auswertbar()) {
            status.nichtAuswertbar = true;
        } else if (leer() || zelle_->regelwert().empty()) {
            status.leerwertVerwendet = true;
        } else {
            return zelle_->regelwert();
        }
        return {};
    }
    RationalNumber zahl(Wertstatus& status) const { return zahlDesTextes(status).value_or(RationalNumber()); }
    /// Nothing where text() gives no text, which a sum skips.
    std::optional<RationalNumber> zahlDesTextes(Wertstatus& status) const {
        if (text(status).empty()) {
            return std::nullopt;
        }
        return zelle_->zahl();
    }

private:
    const Zelle* zelle_ = nullptr;
    FeldStatus status_ = FeldStatus::NICHT_AUSWERTBAR;
};

}  // namespace vaduravozu_22_0
