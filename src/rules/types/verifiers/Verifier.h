#pragma once

#include <string_view>

#include "rules/base/findings/FehlerIds.h"
#include "rules/types/verifiers/IFeldtypVordefiniert.h"

/// The verifiers of all predefined types but the tax numbers (SteuernummerVerifier.h). They have no
/// state. Every `pruefe...` function answers as IFeldtypVordefiniert::verify() does.
namespace vaduravozu_22_0 {

namespace ids = IFeldtypVordefiniertFehlerIds;

/// A verifier that judges by the value alone.
template <int (*pruefe)(std::string_view)>
class WertVerifier final : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* /*defdaten*/) const override {
        return pruefe(wert);
    }
};

/// A verifier that needs the reference data, and takes every value for valid without them.
template <int (*pruefe)(std::string_view, const IDefdatenSteuernummer&)>
class DefdatenVerifier : public IFeldtypVordefiniert {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const final {
        return defdaten == nullptr ? ids::KEIN_FEHLER : pruefe(wert, *defdaten);
    }
};

int pruefeBIC(std::string_view wert);
int pruefeIBAN(std::string_view wert);
using BICVerifier = WertVerifier<pruefeBIC>;
using IBANVerifier = WertVerifier<pruefeIBAN>;

int pruefeDatumMMJJ(std::string_view wert);
int pruefeDatumTTMMJJ(std::string_view wert);
using DatumMMJJVerifier = WertVerifier<pruefeDatumMMJJ>;
using DatumTTMMJJVerifier = WertVerifier<pruefeDatumTTMMJJ>;

int pruefeEMail(std::string_view wert);
using EMailVerifier = WertVerifier<pruefeEMail>;

/// Accepts the test numbers too, which begin with 0.
int pruefeIdNr(std::string_view wert);
int pruefeVerfahrenskennung(std::string_view wert);
int pruefeRegistrierungsnummer(std::string_view wert);
using IdNrVerifier = WertVerifier<pruefeIdNr>;
using VerfahrenskennungVerifier = WertVerifier<pruefeVerfahrenskennung>;
using RegistrierungsnummerVerifier = WertVerifier<pruefeRegistrierungsnummer>;

/// With its country prefix.
int pruefeUStIdNr(std::string_view wert);
/// The nine digits, without "DE".
int pruefeDeutscheUStIdNr(std::string_view wert);
using UStIdNrVerifier = WertVerifier<pruefeUStIdNr>;
using DeutscheUStIdNrVerifier = WertVerifier<pruefeDeutscheUStIdNr>;

int pruefeBundesfinanzamtsnummer(std::string_view wert, const IDefdatenSteuernummer& defdaten);
int pruefeLaenderkuerzel(std::string_view wert, const IDefdatenSteuernummer& defdaten);
using BundesfinanzamtsnummerVerifier = DefdatenVerifier<pruefeBundesfinanzamtsnummer>;
using LaenderkuerzelVerifier = DefdatenVerifier<pruefeLaenderkuerzel>;

}  // namespace vaduravozu_22_0
