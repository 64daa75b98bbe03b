#pragma once

#include <array>
#include <string>

#include "platform/plugin2/IDefdaten.h"

namespace tarvik::pomu2 {

/// A tax office's record, for the host to fill.
class Finanzamtsdaten final : public iface::IFinanzamtsdaten {
public:
    /// Empty, with only the first flag set.
    Finanzamtsdaten() : merkmale_{true, false} {}
    /// Empty but for the number, with no flag set.
    explicit Finanzamtsdaten(int nummer);

    const std::string& getText(int feld) const override { return texte_[textIndex(feld)]; }
    void setText(int feld, std::string_view text) override { texte_[textIndex(feld)] = text; }
    bool getMerkmal(int feld) const override { return merkmale_[merkmalIndex(feld)]; }
    void setMerkmal(int feld, bool wert) override { merkmale_[merkmalIndex(feld)] = wert; }

private:
    static std::size_t textIndex(int feld);
    static std::size_t merkmalIndex(int feld);

    std::array<std::string, LETZTES_FELD> texte_;
    std::array<bool, 2> merkmale_{};
};

}  // namespace tarvik::pomu2
