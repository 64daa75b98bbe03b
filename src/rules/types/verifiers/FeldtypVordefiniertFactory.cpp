/*
 * Hands out the verifier object for a predefined type name. The table maps each name to a function
 * that creates its verifier on first use and then returns the same object, so callers share one
 * instance and need not free it.
 */
#include <stdexcept>
#include <string>

#include "rules/types/verifiers/IFeldtypVordefiniert.h"
#include "rules/types/verifiers/SteuernummerVerifier.h"
#include "rules/types/verifiers/Verifier.h"
#include "util/text/Latin9.h"
#include "util/text/ProcessWide.h"

namespace vaduravozu_22_0 {

namespace {

template <typename Verifier>
const IFeldtypVordefiniert& instanz() {
    // A static local is initialised once, even when several threads make the first call together.
    static const tarvik::util::ProcessWide<Verifier> verifier;
    return *verifier;
}

struct Feldtyp {
    std::string_view name;
    const IFeldtypVordefiniert& (*verifier)();
};

// Holds functions, not objects, so that the table itself can be constexpr.
constexpr Feldtyp FELDTYPEN[] = {
    {"Steuernummer", instanz<SteuernummerVerifier>},
    {"Bundessteuernummer", instanz<BundessteuernummerVerifier>},
    {"Bundesfinanzamtsnummer", instanz<BundesfinanzamtsnummerVerifier>},
    {"Laenderkuerzel", instanz<LaenderkuerzelVerifier>},
    {"IDNr", instanz<IdNrVerifier>},
    {"Verfahrenskennung", instanz<VerfahrenskennungVerifier>},
    {"Registrierungsnummer", instanz<RegistrierungsnummerVerifier>},
    {"UStIdNr", instanz<UStIdNrVerifier>},
    {"deutscheUStIdNr", instanz<DeutscheUStIdNrVerifier>},
    {"BIC", instanz<BICVerifier>},
    {"IBAN", instanz<IBANVerifier>},
    {"EMail", instanz<EMailVerifier>},
    {"DATUM_MMJJ", instanz<DatumMMJJVerifier>},
    {"DATUM_TTMMJJ", instanz<DatumTTMMJJVerifier>},
};

}  // namespace

const IFeldtypVordefiniert& FeldtypVordefiniertFactory::getFeldtypVerifier(std::string_view typName) {
    // The comparison is case-sensitive: "iban" ends in the exception.
    for (const Feldtyp& typ : FELDTYPEN) {
        if (typ.name == typName) {
            return typ.verifier();
        }
    }
    throw std::runtime_error(std::string("Ungültiger Vordefinierter Typ"_latin9));
}

}  // namespace vaduravozu_22_0
