/*
 * Finds the VAT number check of a member state by its two-letter prefix. The table pairs each
 * prefix with a plain function, and the lookup returns a pointer into that table, so nothing is
 * allocated and the caller must not delete the result.
 */
#include "rules/types/vat/UstIdNrValidatorRegistry.h"

#include "rules/types/vat/Laenderregeln.h"

namespace vaduravozu_22_0 {

namespace {

// Built at compile time, so there is no order of initialisation to respect.
constexpr UstIdNrValidator VALIDATOREN[] = {
    {"AT", laenderregeln::austria},      {"BE", laenderregeln::belgien},
    {"BG", laenderregeln::bulgarien},    {"CY", laenderregeln::zypern},
    {"CZ", laenderregeln::tschechien},   {"DE", laenderregeln::deutschland},
    {"DK", laenderregeln::daenemark},    {"EE", laenderregeln::estland},
    {"EL", laenderregeln::griechenland}, {"ES", laenderregeln::spanien},
    {"FI", laenderregeln::finnland},     {"FR", laenderregeln::frankreich},
    {"GB", laenderregeln::britannien},   {"HR", laenderregeln::kroatien},
    {"HU", laenderregeln::ungarn},       {"IE", laenderregeln::irland},
    {"IT", laenderregeln::italien},      {"LT", laenderregeln::litauen},
    {"LU", laenderregeln::luxemburg},    {"LV", laenderregeln::lettland},
    {"MT", laenderregeln::malta},        {"NL", laenderregeln::niederlande},
    {"PL", laenderregeln::polen},        {"PT", laenderregeln::portugal},
    {"RO", laenderregeln::rumaenien},    {"SE", laenderregeln::schweden},
    {"SI", laenderregeln::slowenien},    {"SK", laenderregeln::slowakei},
};

}  // namespace

// Compares exactly: "at" and "GR" give null, which the caller must test before calling isValid.
const UstIdNrValidator* UstIdNrValidatorRegistry::getValidator(std::string_view laenderkuerzel) {
    for (const UstIdNrValidator& validator : VALIDATOREN) {
        if (validator.getLaenderkuerzel() == laenderkuerzel) {
            return &validator;
        }
    }
    return nullptr;
}

}  // namespace vaduravozu_22_0
