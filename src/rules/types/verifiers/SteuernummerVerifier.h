#pragma once

#include <cstddef>
#include <string_view>

#include "rules/types/verifiers/Verifier.h"

/// A tax number is stored as 13 digits: the office (whose first two digits are the state number), a 0,
/// the district, a serial number and the check digit. It is displayed as its state prints it, followed
/// by "@" and the state number: 9181081508155 is "181/815/08155@91".
namespace vaduravozu_22_0 {

inline constexpr std::size_t LAENGE_STEUERNUMMER = 13;
inline constexpr std::size_t LAENGE_FINANZAMTSNUMMER = 4;
inline constexpr std::size_t LAENGE_BUNDESLANDNUMMER = 2;
inline constexpr char TRENNER_BUNDESLANDNUMMER = '@';

/// Check the stored form and answer as IFeldtypVordefiniert::verify() does. They throw std::runtime_error
/// for faulty reference data: a malformed negative pattern, or other than twelve factors or summands.
int pruefeSteuernummer(std::string_view wert, const IDefdatenSteuernummer& defdaten);
int pruefeBundessteuernummer(std::string_view wert, const IDefdatenSteuernummer& defdaten);

/// Both conversions throw std::runtime_error without reference data.
class SteuernummerVerifier final : public DefdatenVerifier<pruefeSteuernummer> {
public:
    /// Goes by the layout alone, so the result is yet to be verified. Throws std::runtime_error for a
    /// value without "@".
    KonvertierungsErgebnis convert(std::string_view wert,
                                   const IDefdatenSteuernummer* defdaten) const override;
    /// Converts valid numbers only.
    KonvertierungsErgebnis convertBack(std::string_view wert,
                                       const IDefdatenSteuernummer* defdaten) const override;

    /// The message template for an invalid number; empty for a valid one.
    std::string_view ermittleFehlertext(std::string_view wert, const IDefdatenSteuernummer* defdaten) const;
};

using BundessteuernummerVerifier = DefdatenVerifier<pruefeBundessteuernummer>;

}  // namespace vaduravozu_22_0
