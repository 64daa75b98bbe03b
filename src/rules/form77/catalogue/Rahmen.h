#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "rules/form77/catalogue/Pruefung.h"
#include "rules/form77/catalogue/Regel.h"

namespace tarvik_77_2014::katalog {

/// What all rules have in common: the frame that walks a rule's rows and records its findings.
///
/// A run visits every frame, but reads a rule's number and message only for a finding. So a frame holds
/// what each run needs, and frames lie side by side.
class Rahmen {
public:
    /// Borrows the rule and `pfad`, the rule's path, which ends in "/Kavo_" and its number.
    Rahmen(std::string_view pfad, const Regel& regel)
        : verletzt_(regel.verletzt), pfad_(pfad), regel_(&regel), feld_(regel.feld) {}

    /// "Kavo_" and the rule's number.
    std::string_view getName() const { return pfad_.substr(pfad_.rfind('/') + 1); }
    std::size_t getFeldNummer() const { return feld_.nummer; }

    /// Records one finding for each row that violates the rule. Only a row rule reads `indices`, the form
    /// instance and row to which it is confined (each BELIEBIG or left out for all).
    /// A std::exception ends the rule and is recorded as its finding in row 1.
    void pruefe(rules::RegelKontext& kontext, const Umgebung& umgebung, std::span<const int> indices) const;

private:
    Bedingung verletzt_;
    std::string_view pfad_;
    const Regel* regel_;
    Feld feld_;
};

}  // namespace tarvik_77_2014::katalog
