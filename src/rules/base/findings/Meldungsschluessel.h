/*
 * Fixes the texts by which findings of the formal check are identified, grouped by the kind of
 * value they concern. Each constant is a view of a string literal, so it needs no initialisation
 * at run time, never dangles and can be passed around by value. DefaultFehlerLookup takes such a
 * key, together with an error id, to find the message of a predefined type. What counts is the
 * text and not the constant's name, so a changed letter makes a different id for whoever compares
 * or stores it.
 */
#pragma once

#include <string_view>

#include "util/text/Latin9.h"

/// The ids that the findings of the formal check carry.
namespace vaduravozu_22_0::meldungsschluessel {

// Fields and their indices
inline constexpr std::string_view FELD_LEER = "feldLeer";
inline constexpr std::string_view FUEHRENDES_BLANK = "fuehrendesBlank";
inline constexpr std::string_view NACHFOLGENDES_BLANK = "nachfolgendesBlank";
// The one key that starts with a capital letter. Comparing string views is case-sensitive, so the
// spelling has to stay as it is.
inline constexpr std::string_view ZEICHEN_NICHT_IM_ZEICHENSATZ = "ZeichenNichtImZeichensatz";
inline constexpr std::string_view FALSCHE_ANZAHL_INDICES = "falscheAnzahlIndices";
inline constexpr std::string_view ZU_KLEINE_ZEILE = "zuKleineZeile";
inline constexpr std::string_view ZU_GROSSE_ZEILE = "zuGrosseZeile";
inline constexpr std::string_view ZU_KLEINE_LFD_NUMMER = "zuKleineLfdNummer";
inline constexpr std::string_view ZU_GROSSE_LFD_NUMMER = "zuGrosseLfdNummer";
inline constexpr std::string_view ZU_KLEINE_KONTEXTNUMMER = "zuKleineKontextnummer";
inline constexpr std::string_view ZU_GROSSE_KONTEXTNUMMER = "zuGrosseKontextnummer";
// This key and the next are opposites: one for a missing Usb, the other for a Usb given where the
// maximum is zero. The constants write USB, the texts write Usb.
inline constexpr std::string_view KEIN_USB_ANGEGEBEN = "keinUsbAngegeben";
inline constexpr std::string_view USB_ANGEGEBEN_BEI_MAX_USB_NULL = "usbAngegebenBeiMaxUsbNull";
inline constexpr std::string_view ZU_KLEINER_USB = "zuKleinerUsb";
inline constexpr std::string_view ZU_GROSSER_USB = "zuGrosserUsb";

// Reserved: no check reports these
inline constexpr std::string_view PFLICHT_FELD_PRUEFUNG = "pflichtFeldPruefung";
inline constexpr std::string_view PFLICHT_FELD_NICHT_VORHANDEN = "pflichtFeldNichtVorhanden";
inline constexpr std::string_view WERT_NUR_LEERZEICHEN = "wertNurLeerzeichen";

// Numbers
inline constexpr std::string_view ZAHL_HAT_UNGUELTIGE_ZEICHEN = "zahlHatUngueltigeZeichen";
inline constexpr std::string_view ZAHL_ZU_LANG = "zahlZuLang";
inline constexpr std::string_view ZAHL_ZU_KURZ = "zahlZuKurz";
inline constexpr std::string_view ZAHL_MIT_VORZEICHEN = "zahlMitVorzeichen";
inline constexpr std::string_view ZAHL_MIT_PLUS = "zahlMitPlus";
// "Null" is the German word for zero here and in the next key, not a missing value. An empty field
// has its own key, FELD_LEER.
inline constexpr std::string_view ZAHL_IST_NULL = "zahlIstNull";
inline constexpr std::string_view ZAHL_NULL_ENTHAELT_VORZEICHEN = "zahlNullEnthaeltVorzeichen";
inline constexpr std::string_view ZAHL_HAT_FUEHRENDE_NULLEN = "zahlHatFuehrendeNullen";
// Forms a pair with the next key: a decimal separator that is present, and one that is absent.
inline constexpr std::string_view ZAHL_HAT_DEZIMAL_TRENNER = "zahlHatDezimalTrenner";
inline constexpr std::string_view ZAHL_OHNE_DEZIMAL_TRENNER = "zahlOhneDezimalTrenner";
inline constexpr std::string_view ZAHL_ZUVIELE_VORKOMMASTELLEN = "zahlZuvieleVorkommastellen";
inline constexpr std::string_view ZAHL_FALSCHE_ANZAHL_NACHKOMMASTELLEN = "zahlFalscheAnzahlNachkommastellen";
inline constexpr std::string_view ZAHL_ZU_KLEIN = "zahlZuKlein";
inline constexpr std::string_view ZAHL_ZU_GROSS = "zahlZuGross";
// Belongs to the numbers although its text lacks the prefix "zahl" that the rest of this group
// has, so a search by that prefix misses it.
inline constexpr std::string_view STELLIGKEIT_ZU_LANG = "stelligkeitZuLang";

// Texts
inline constexpr std::string_view STRING_ZU_LANG = "stringZuLang";
inline constexpr std::string_view STRING_ZU_KURZ = "stringZuKurz";
inline constexpr std::string_view STRING_FALSCHES_MUSTER = "stringFalschesMuster";
inline constexpr std::string_view STRING_MIT_NEWLINE = "stringMitNewline";

// Yes and yes/no
inline constexpr std::string_view FELD_JA_FALSCH = "feldJaFalsch";
// Separate from FELD_JA_FALSCH, so that a finding shows whether the field takes only a yes or a
// yes or no.
inline constexpr std::string_view FELD_JA_NEIN_FALSCH = "feldJaNeinFalsch";

// Dates and date ranges
inline constexpr std::string_view DATUM_FORMAT_FALSCH = "datumFormatFalsch";
// Kept apart from DATUM_FORMAT_FALSCH: that key is about how the date is written, this one about
// the date itself. The ranges repeat the distinction with their own keys, which start with
// "datumBereich".
inline constexpr std::string_view DATUM_FALSCH = "datumFalsch";
inline constexpr std::string_view DATUM_BEREICH_TRENNER_FEHLT = "datumBereichTrennerFehlt";
inline constexpr std::string_view DATUM_BEREICH_FORMAT_FALSCH = "datumBereichFormatFalsch";
inline constexpr std::string_view DATUM_BEREICH_NICHT_GUELTIG = "datumBereichNichtGueltig";
// The year is part of the id. A different limit would need a different key, or the finding would
// name the wrong year.
inline constexpr std::string_view DATUM_BEREICH_ANFANG_VOR_1960 = "datumBereichAnfangVor1960";
inline constexpr std::string_view DATUM_BEREICH_ENDE_NACH_VZ_PLUS_EINS = "datumBereichEndeNachVZPlusEins";
inline constexpr std::string_view DATUM_BEREICH_UMFASST_MEHR_ALS_EIN_JAHR =
    "datumBereichUmfasstMehrAlsEinJahr";
inline constexpr std::string_view DATUM_BEREICH_ENDE_VOR_ANFANG = "datumBereichEndeVorAnfang";
inline constexpr std::string_view DATUM_BEREICH_DATUM_FALSCH = "datumBereichDatumFalsch";

// Predefined types
inline constexpr std::string_view UNGUELTIGE_BIC = "ungueltigeBIC";
inline constexpr std::string_view UNGUELTIGE_BUNDESFINANZAMTSNUMMER = "ungueltigeBundesfinanzamtsnummer";
inline constexpr std::string_view UNGUELTIGE_BUNDESSTEUERNUMMER = "ungueltigeBundessteuernummer";
// This text ends in "MMJJ", and so does the next one, "ungueltigesDatumTTMMJJ". Compare whole
// keys, since a test of the ending alone would take one for the other.
inline constexpr std::string_view UNGUELTIGES_DATUM_MMJJ = "ungueltigesDatumMMJJ";
inline constexpr std::string_view UNGUELTIGES_DATUM_TTMMJJ = "ungueltigesDatumTTMMJJ";
inline constexpr std::string_view UNGUELTIGE_EMAIL = "ungueltigeEmail";
inline constexpr std::string_view UNGUELTIGE_IBAN = "ungueltigeIBAN";
inline constexpr std::string_view UNGUELTIGE_ID_NUMMER = "ungueltigeIDNummer";
// The only key with umlauts, hence the only one that passes through _latin9. Keys are compared
// byte by byte, so a plain literal of the same word, in another encoding, would not be equal to
// it.
inline constexpr std::string_view UNGUELTIGES_LAENDERKUERZEL = "ungueltigesLänderkürzel"_latin9;
inline constexpr std::string_view UNGUELTIGE_USTIDNR = "ungueltigeUStIDNr";
inline constexpr std::string_view UNGUELTIGE_STEUERNUMMER = "ungueltigeSteuernummer";
// Not a variant spelling of UNGUELTIGE_USTIDNR but a key of its own, for the German number alone.
inline constexpr std::string_view UNGUELTIGE_DEUTSCHE_USTIDNR = "ungueltigeDeutscheUStIDNr";
inline constexpr std::string_view UNGUELTIGE_VERFAHRENSKENNUNG = "ungueltigeVerfahrenskennung";
inline constexpr std::string_view UNGUELTIGE_REGISTRIERUNGSNUMMER = "ungueltigeRegistrierungsnummer";
// The only key in this group that does not start with "ungueltige", so that prefix does not find
// all predefined types.
inline constexpr std::string_view TEST_ID_NUMMER = "testIDNummer";

}  // namespace vaduravozu_22_0::meldungsschluessel
