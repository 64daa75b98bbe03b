#pragma once

#include "rules/form77/catalogue/Bedingung.h"
#include "rules/form77/catalogue/Pruefung.h"
#include "rules/form77/catalogue/Stammdaten.h"

/// The ten conditions that most rules share. Each is true where its rule is violated; Formen.cpp states them.
namespace tarvik_77_2014::katalog {

namespace detail {

/// One list for each field or list that a shape names, to which its conditions point.
template <Felder FELDER>
inline constexpr const Felder& LISTE = FELDER;

using enum Bedingung::Form;

}  // namespace detail

template <Felder PFLICHT>
inline constexpr Bedingung Pflichtfeld{detail::PFLICHTFELD, detail::LISTE<PFLICHT>};

/// One of the fields that become mandatory is enough.
template <Felder ANLASS, Felder PFLICHT>
inline constexpr Bedingung WennGefuelltDannPflicht{detail::WENN_GEFUELLT_DANN_PFLICHT, detail::LISTE<ANLASS>,
                                                   detail::LISTE<PFLICHT>};

template <Felder ANLAESSE, Felder PFLICHT>
inline constexpr Bedingung WennEinerGefuelltDannPflicht{detail::WENN_EINER_GEFUELLT_DANN_PFLICHT,
                                                        detail::LISTE<ANLAESSE>, detail::LISTE<PFLICHT>};

/// A row that has one of the amounts needs its description.
template <Felder BEZEICHNUNG, Felder BETRAEGE>
inline constexpr Bedingung ZeilenPflichtangabe{detail::ZEILEN_PFLICHTANGABE, detail::LISTE<BEZEICHNUNG>,
                                               detail::LISTE<BETRAEGE>};

/// The fields are given together or not at all.
template <Felder ZUSAMMEN>
inline constexpr Bedingung Unvollstaendig{detail::UNVOLLSTAENDIG, detail::LISTE<ZUSAMMEN>};

/// These two are silent where the total or all of its parts are missing.
template <Felder TEILE, Feld SUMME>
inline constexpr Bedingung SummeWeichtAb{detail::SUMME_WEICHT_AB, detail::LISTE<TEILE>, detail::LISTE<SUMME>};

template <Feld SUMME, Felder TEILE>
inline constexpr Bedingung SummenfeldWeichtAb{detail::SUMMENFELD_WEICHT_AB, detail::LISTE<SUMME>,
                                              detail::LISTE<TEILE>};

template <Feld A, Feld B>
inline constexpr Bedingung UebertragWeichtAb{detail::UEBERTRAG_WEICHT_AB, detail::LISTE<A>, detail::LISTE<B>};

template <Bedingung::Menge RECHTSFORMEN, Felder ANGABE>
inline constexpr Bedingung RechtsformAusgeschlossen{RECHTSFORMEN, detail::LISTE<ANGABE>};

/// Applies as soon as a term or the result is given; what is missing counts as 0.
template <Formel FORMEL, Feld ERGEBNIS>
inline constexpr Bedingung BerechnetWeichtAb{FORMEL, detail::LISTE<FORMEL.terme.und(ERGEBNIS)>};

}  // namespace tarvik_77_2014::katalog
