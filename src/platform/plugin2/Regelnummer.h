#pragma once

#include "platform/plugin2/Plugin2.h"

/// The numbers under which the header checks report. The host's IFehlertexte has a sentence for each.
namespace tarvik::plugin2::iface::regelnummer {

inline constexpr int SIGNATUR_OHNE_AUTHENTIFIZIERUNG = 10441;  ///< the signature field is filled
inline constexpr int AUTHENTIFIZIERUNG_OHNE_SIGNATUR = 10442;  ///< the signature field is empty

inline constexpr int EMPFAENGER_UNZULAESSIG = 10422;  ///< empty, or of kind L

// The tax number is checked only where ordNrArt is S.
inline constexpr int STNR_LEER = 16;
inline constexpr int STNR_LAENGE = 10401;             ///< not 13 characters
inline constexpr int STNR_FREMDES_FINANZAMT = 10010;  ///< does not begin with the receiving office
inline constexpr int STNR_UNGUELTIG = 5;

inline constexpr int IDNR_NICHT_ERLAUBT = 10080;  ///< ID or IDEhefrau where the form wants none
inline constexpr int IDNR_LAENGE = 10402;         ///< not 11 characters
inline constexpr int IDNR_UNGUELTIG = 10081;
inline constexpr int IDNR_PARTNER_LAENGE = 10403;  ///< not 11 characters
inline constexpr int IDNR_PARTNER_UNGUELTIG = 10082;

inline constexpr int VERSION_LEER = 10421;
inline constexpr int VERSION_UNGUELTIG = 10432;  ///< not 2

inline constexpr int ABS_NAME_LEER = 10100;
inline constexpr int ABS_NAME_ZU_LANG = 10407;  ///< over 45 characters
inline constexpr int ABS_STR_LEER = 10110;
inline constexpr int ABS_STR_ZU_LANG = 10408;    ///< over 30 characters
inline constexpr int ABS_PLZ_UNGUELTIG = 10121;  ///< empty, or not only digits
inline constexpr int ABS_PLZ_ZU_LANG = 10409;    ///< over 5 characters
inline constexpr int ABS_ORT_LEER = 10130;
inline constexpr int ABS_ORT_ZU_LANG = 10410;  ///< over 29 characters
inline constexpr int COPYRIGHT_LEER = 6;
inline constexpr int COPYRIGHT_ZU_LANG = 10411;  ///< over 50 characters

inline constexpr int ORD_NR_ART_LEER = 10423;
inline constexpr int ORD_NR_ART_UNGUELTIG = 10009;  ///< neither O nor S
inline constexpr int UNTERFALLART_LEER = 10425;
inline constexpr int VORGANG_LEER = 10427;
inline constexpr int VORGANG_UNGUELTIG = 10072;  ///< not 01
inline constexpr int ZEITRAUM_LEER = 10426;
inline constexpr int ZEITRAUM_LAENGE = 10404;  ///< not 4 characters

inline constexpr int ERSTELLDATUM_LEER = 10428;
inline constexpr int ERSTELLDATUM_UNGUELTIG = 10405;  ///< not YYYYMMDD
inline constexpr int ERSTELLZEIT_LEER = 10429;
inline constexpr int ERSTELLZEIT_UNGUELTIG = 10406;  ///< not HHMMSS

// The return delivery of the assessment (Rueckuebermittlung).
inline constexpr int RUECK_ART_ZU_LANG = 10412;    ///< over 10 characters
inline constexpr int RUECK_ART_UNGUELTIG = 10150;  ///< not INTERNET, nor PK from manufacturer 200
inline constexpr int BESCHEID_LEER = 10151;
inline constexpr int BESCHEID_UNGUELTIG = 10152;        ///< neither ja nor nein
inline constexpr int RUECK_SCHLUESSEL_ZU_LANG = 10413;  ///< over 2997 characters
inline constexpr int RUECK_SCHLUESSEL_FEHLT = 10153;  ///< although bescheid is ja and the Vorgang send-NoSig
inline constexpr int RUECK_SCHLUESSEL_UNERWARTET = 10155;  ///< although bescheid is nein
inline constexpr int RUECK_ADRESSE_ZU_LANG = 10414;        ///< over 290 characters

}  // namespace tarvik::plugin2::iface::regelnummer
