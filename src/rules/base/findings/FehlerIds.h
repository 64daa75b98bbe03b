/*
 * Numbers the reasons for which a predefined type can be rejected. The last two digits tell the
 * reason within the block of the type, so 604 is the fourth reason of the 600 block, and
 * FehlerLookup picks a message by such a number together with an error key.
 */
#pragma once

/// What the verifier of a predefined type answers. Each type has a block of a hundred.
namespace vaduravozu_22_0::IFeldtypVordefiniertFehlerIds {

// Must stay 0: the lookup tables leave unused id places zero-initialised and compare them with
// this value.
inline constexpr int KEIN_FEHLER = 0;

inline constexpr int BIC_AUFBAU = 101;
inline constexpr int BIC_LAND = 102;

inline constexpr int BUNDESFINANZAMTSNUMMER_AUFBAU = 201;
inline constexpr int BUNDESFINANZAMTSNUMMER_UNBEKANNT = 202;

inline constexpr int BUNDESSTEUERNUMMER_UNGUELTIG = 301;
inline constexpr int DATUM_UNGUELTIG = 401;
inline constexpr int EMAIL_UNGUELTIG = 501;

inline constexpr int IBAN_AUFBAU = 601;
inline constexpr int IBAN_LAND = 602;
inline constexpr int IBAN_LANDESAUFBAU = 603;
inline constexpr int IBAN_PRUEFZIFFER = 604;

// The lookup has one text for all four of these, so the reason is lost in the message.
inline constexpr int IDNR_AUFBAU = 701;
inline constexpr int IDNR_ZIFFERNVERTEILUNG = 702;
inline constexpr int IDNR_LAENGE = 703;
inline constexpr int IDNR_PRUEFZIFFER = 704;

inline constexpr int LAENDERKUERZEL_UNGUELTIG = 801;

inline constexpr int USTIDNR_AUFBAU = 901;
inline constexpr int USTIDNR_DEUTSCHE_LAENGE = 902;
inline constexpr int USTIDNR_ZU_KURZ = 903;
inline constexpr int USTIDNR_ZU_LANG = 904;
inline constexpr int USTIDNR_UNGUELTIG = 905;

// These five also share one text in the lookup.
inline constexpr int STEUERNUMMER_AUFBAU = 1001;
inline constexpr int STEUERNUMMER_FINANZAMT = 1002;
inline constexpr int STEUERNUMMER_BEZIRK = 1003;
inline constexpr int STEUERNUMMER_NEGATIVMUSTER = 1004;
inline constexpr int STEUERNUMMER_PRUEFZIFFER = 1005;

inline constexpr int DEUTSCHE_USTIDNR_LAENGE = 1101;
inline constexpr int DEUTSCHE_USTIDNR_AUFBAU = 1102;
inline constexpr int DEUTSCHE_USTIDNR_PRUEFZIFFER = 1103;

inline constexpr int VERFAHRENSKENNUNG_LAENGE = 1201;
inline constexpr int VERFAHRENSKENNUNG_AUFBAU = 1202;
inline constexpr int VERFAHRENSKENNUNG_PRUEFZIFFER = 1203;

inline constexpr int REGISTRIERUNGSNUMMER_LAENGE = 1301;
inline constexpr int REGISTRIERUNGSNUMMER_AUFBAU = 1302;
// This and the check digit failure share one text, while the two before have their own.
inline constexpr int REGISTRIERUNGSNUMMER_LAND = 1303;
inline constexpr int REGISTRIERUNGSNUMMER_PRUEFZIFFER = 1304;

}  // namespace vaduravozu_22_0::IFeldtypVordefiniertFehlerIds
