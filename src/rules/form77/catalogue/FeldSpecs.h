#pragma once

#include <array>
#include <cstddef>
#include <span>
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
    /// The field's record in the metadata.
    const rules::FeldInfo& info(Feld feld) const { return felder_[feld.nummer]; }
    /// The instance that the spec of `feld`, which names no range, names in `zeile`: a row of the first form
    /// instance, without Usb, as rules check them.
    static const rules::Kombination& instanz(Feld feld, const rules::Kombination& zeile) {
        return feld.zeilen == Zeilen::AKTUELLE ? zeile : ersteZeile();
    }
    static const rules::Kombination& ersteZeile() {
        static const rules::Kombination ERSTE{rules::KEIN_USB, 1, 1};
        return ERSTE;
    }

private:
    static constexpr std::size_t position(Zeilen zeilen) { return zeilen == Zeilen::AKTUELLE ? 1 : 0; }

    std::span<const rules::FeldInfo> felder_;
    /// By field number: all its instances, and the one in the current row.
    std::vector<std::array<rules::SpecListe, 2>> specs_;
};

}  // namespace tarvik_77_2014::katalog
