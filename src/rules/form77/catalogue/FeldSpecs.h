#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "rules/form77/catalogue/Feld.h"
#include "rules/runtime/evaluation/index/FeldSpec.h"

namespace tarvik_77_2014::katalog {

namespace rules = vaduravozu_22_0;

inline constexpr int MAX_ZEILE = 99;

/// The spec of everything that a Feld can name, parsed and bound to the metadata once.
class FeldSpecs {
public:
    /// The metadata must be the form's, and outlive the specs.
    explicit FeldSpecs(const rules::IMetaDataValidierung& meta);

    /// A list of one spec.
    const rules::SpecListe& operator[](Feld feld) const { return specs_[feld.nummer][position(feld.zeilen)]; }
    /// Row 1 of the first form instance, without Usb: where every field that names one instance lies, but for
    /// one that names the row that a rule checks, in the same form instance.
    const rules::Kombination& ersteZeile() const { return ersteZeile_; }
    /// All positions of ersteZeile() but the row.
    static constexpr std::array<int, 2> PRAEFIX{rules::KEIN_USB, 1};

private:
    static constexpr std::size_t position(Zeilen zeilen) { return zeilen == Zeilen::AKTUELLE ? 1 : 0; }

    /// By field number: all its instances, and the one in the current row.
    std::vector<std::array<rules::SpecListe, 2>> specs_;
    rules::Kombination ersteZeile_{PRAEFIX[0], PRAEFIX[1], 1};
};

}  // namespace tarvik_77_2014::katalog
