#pragma once

#include <span>

#include "rules/base/Uhr.h"

namespace vaduravozu_22_0 {

/// The days from `anfang` to `ende`, both included.
class DatumBereich {
public:
    /// Throws std::runtime_error where either is KEIN_DATUM.
    DatumBereich(Tageszahl anfang, Tageszahl ende);

    bool istGueltig() const { return anfang_ <= ende_; }
    /// Whether both ranges are valid and share a day.
    bool ueberschneidet(const DatumBereich& other) const;
    bool ueberschneidetEinen(std::span<const DatumBereich> andere) const;

private:
    Tageszahl anfang_;
    Tageszahl ende_;
};

/// The whole years, months and days from `a` to `b`: negative where `b` is earlier, 0 where either is
/// KEIN_DATUM. A month that starts on a last day ends on one.
int jahreZwischen(Tageszahl a, Tageszahl b);
int monateZwischen(Tageszahl a, Tageszahl b);
int tageZwischen(Tageszahl a, Tageszahl b);

}  // namespace vaduravozu_22_0
