/*
 * Checks VAT identification numbers, with a country prefix or as the bare German digits. Both
 * checks test the form first, each with error ids of its own, and then leave the verdict to the
 * validator registered for the country.
 */
#include "rules/base/Texte.h"
#include "rules/types/vat/UstIdNrValidatorRegistry.h"
#include "rules/types/verifiers/Verifier.h"
#include "rules/types/verifiers/Zeichenklassen.h"

namespace vaduravozu_22_0 {

namespace {

constexpr std::string_view DEUTSCHLAND = "DE";
constexpr std::size_t LAENGE_LAENDERKUERZEL = 2;

// Lengths of the national part
constexpr std::size_t LAENGE_DEUTSCH = 9;
constexpr std::size_t MIN_LAENGE = 5;
constexpr std::size_t MAX_LAENGE = 12;

bool giltIn(std::string_view land, std::string_view nummer) {
    // A country without a validator makes the number invalid.
    const UstIdNrValidator* validator = UstIdNrValidatorRegistry::getValidator(land);
    return validator != nullptr && validator->isValid(nummer);
}

}  // namespace

int pruefeUStIdNr(std::string_view wert) {
    const std::string_view land = wert.substr(0, LAENGE_LAENDERKUERZEL);
    // The size is tested first because bestehtAus() accepts an empty text; it also guarantees that
    // the prefix can be cut off below.
    if (land.size() != LAENGE_LAENDERKUERZEL || !bestehtAus(land, ascii::isUpper)
        || !bestehtAus(wert, istAlphanumerisch)) {
        return ids::USTIDNR_AUFBAU;
    }
    const std::string_view nummer = wert.substr(LAENGE_LAENDERKUERZEL);
    // Comes before the general limits, so "DE123" is reported as a wrong German length and not as
    // too short.
    if (land == DEUTSCHLAND && nummer.size() != LAENGE_DEUTSCH) {
        return ids::USTIDNR_DEUTSCHE_LAENGE;
    }
    if (nummer.size() < MIN_LAENGE) {
        return ids::USTIDNR_ZU_KURZ;
    }
    if (nummer.size() > MAX_LAENGE) {
        return ids::USTIDNR_ZU_LANG;
    }
    return giltIn(land, nummer) ? ids::KEIN_FEHLER : ids::USTIDNR_UNGUELTIG;
}

int pruefeDeutscheUStIdNr(std::string_view wert) {
    if (wert.size() != LAENGE_DEUTSCH) {
        return ids::DEUTSCHE_USTIDNR_LAENGE;
    }
    if (!ascii::allDigits(wert) || wert.front() == '0') {
        return ids::DEUTSCHE_USTIDNR_AUFBAU;
    }
    return giltIn(DEUTSCHLAND, wert) ? ids::KEIN_FEHLER : ids::DEUTSCHE_USTIDNR_PRUEFZIFFER;
}

}  // namespace vaduravozu_22_0
