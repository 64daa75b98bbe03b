#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "rules/form77/catalogue/Pruefung.h"
#include "rules/form77/catalogue/Regel.h"

namespace tarvik_77_2014::katalog {

/// What all rules have in common: the frame that walks a rule's rows and records its findings.
class Rahmen {
public:
    /// Borrows the rule.
    Rahmen(std::string_view gruppenPfad, const Regel& regel);

    /// "Kavo_" and the rule's number.
    std::string_view getName() const { return std::string_view(pfad_).substr(pfad_.rfind('/') + 1); }
    std::size_t getFeldNummer() const { return regel_->feld.nummer; }

    /// Records one finding for each row that violates the rule. Only a row rule reads `indices`, the form
    /// instance and row to which it is confined (each BELIEBIG or left out for all).
    /// A std::exception ends the rule and is recorded as its finding in row 1.
    void pruefe(rules::RegelKontext& kontext, const Umgebung& umgebung, std::span<const int> indices) const;

private:
    const Regel* regel_;
    std::string pfad_;
    std::string regelId_;
};

}  // namespace tarvik_77_2014::katalog
