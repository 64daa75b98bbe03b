#pragma once

#include <concepts>
#include <cstdint>

#include "rules/form77/catalogue/Feld.h"
#include "rules/runtime/evaluation/Mengen.h"

namespace tarvik_77_2014::katalog {

class Pruefung;

/// What a rule asks of a row: whether the row violates it. Either one of the shapes of Formen.h with its
/// fields, or a condition of the rule's own.
///
/// A run asks each rule once. A shape is therefore data that one evaluator reads, rather than a function for
/// each use of it: the run executes far less code.
class Bedingung {
public:
    using Funktion = bool (*)(Pruefung&);
    /// A set that is built on first use.
    using Menge = const vaduravozu_22_0::Textmenge& (*)();

    /// The shapes, named as in Formen.h. Each says which of the lists it reads.
    enum class Form : std::uint8_t {
        EIGENE,                      ///< the rule's own function
        PFLICHTFELD,                 ///< erste: the mandatory fields
        WENN_GEFUELLT_DANN_PFLICHT,  ///< erste: the cause, zweite: the mandatory fields
        WENN_EINER_GEFUELLT_DANN_PFLICHT,
        ZEILEN_PFLICHTANGABE,       ///< erste: the description, zweite: the amounts
        UNVOLLSTAENDIG,             ///< erste: the fields given together
        SUMME_WEICHT_AB,            ///< erste: the parts, zweite: the total
        SUMMENFELD_WEICHT_AB,       ///< erste: the total, zweite: the parts
        UEBERTRAG_WEICHT_AB,        ///< erste and zweite: the two amounts
        RECHTSFORM_AUSGESCHLOSSEN,  ///< menge: the legal forms, erste: what they exclude
        BERECHNET_WEICHT_AB,        ///< formel, erste: its terms and then its result
    };

    /// A rule's own condition, as a lambda without captures.
    template <std::convertible_to<Funktion> F>
    constexpr Bedingung(F eigene)  // implicit: the catalogue writes the lambda in place
        : form_(Form::EIGENE), funktion_(eigene) {}
    /// Borrows the lists, which must live as long as the condition.
    constexpr Bedingung(Form form, const Felder& erste, const Felder& zweite)
        : form_(form), erste_(&erste), zweite_(&zweite) {}
    constexpr Bedingung(Form form, const Felder& erste) : form_(form), erste_(&erste) {}
    constexpr Bedingung(Menge menge, const Felder& angabe)
        : form_(Form::RECHTSFORM_AUSGESCHLOSSEN), erste_(&angabe), menge_(menge) {}
    /// `beteiligte` holds the formula's terms and then its result.
    constexpr Bedingung(const Formel& formel, const Felder& beteiligte)
        : form_(Form::BERECHNET_WEICHT_AB), erste_(&beteiligte), formel_(&formel) {}

    /// True where the row violates the rule. Asks its questions in the order that the shape states them.
    bool operator()(Pruefung& p) const;

private:
    Form form_;
    const Felder* erste_ = nullptr;
    /// No shape reads more than one of these; a frame holds its rule's condition, so it stays small.
    union {
        const Felder* zweite_ = nullptr;
        Funktion funktion_;
        Menge menge_;
        const Formel* formel_;
    };
};

}  // namespace tarvik_77_2014::katalog
