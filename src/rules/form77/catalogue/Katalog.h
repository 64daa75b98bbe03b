#pragma once

#include "rules/form77/catalogue/Regel.h"

/// The form's plausibility rules. Each group has its file in groups/, and each rule one entry there.
/// The messages are fixed texts: their double blanks and slips belong to them.
namespace tarvik_77_2014::katalog {

/// The transmission of the statement.
extern const Regelgruppe SIGNATUR;
/// The name and the business address.
extern const Regelgruppe ALLGEMEINE_ANGABEN;
/// The business: its year, its kind of income and what its legal form allows.
extern const Regelgruppe BETRIEBSDATEN;
/// The operating income.
extern const Regelgruppe BETRIEBSEINNAHMEN;
/// The operating expenses and the profit.
extern const Regelgruppe BETRIEBSAUSGABEN;
/// Amounts that are carried from one place of the form to another.
extern const Regelgruppe UEBERTRAEGE;
/// Reserves, compensation items and reversed investment deductions.
extern const Regelgruppe ERGAENZENDE_ANGABEN;
/// Withdrawals and contributions of natural persons.
extern const Regelgruppe ZUSAETZLICHE_ANGABEN;
/// The schedule of interest on debts that is not deductible (Anlage SZE).
extern const Regelgruppe SCHULDZINSEN;
/// The asset register: every row is described.
extern const Regelgruppe EINZELAUFSTELLUNG;
/// The asset register: totals are stated, and the pooled items are released correctly.
extern const Regelgruppe SUMME_ANGEGEBEN;
/// The asset register: totals and closing book values add up.
extern const Regelgruppe SUMMENPRUEFUNG;

/// In the order in which they run.
inline constexpr const Regelgruppe* REGELGRUPPEN[] = {
    &SIGNATUR,         &ALLGEMEINE_ANGABEN, &BETRIEBSDATEN,       &BETRIEBSEINNAHMEN,
    &BETRIEBSAUSGABEN, &UEBERTRAEGE,        &ERGAENZENDE_ANGABEN, &ZUSAETZLICHE_ANGABEN,
    &SCHULDZINSEN,     &EINZELAUFSTELLUNG,  &SUMME_ANGEGEBEN,     &SUMMENPRUEFUNG,
};

}  // namespace tarvik_77_2014::katalog
