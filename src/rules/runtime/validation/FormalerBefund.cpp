/*
 * Checks a field's indices, Usb and characters and answers with an error id and a German text, or
 * with nothing. The functions keep no state and report nothing themselves; FormalePruefung fills
 * in the designation and passes the finding on. It calls pruefeIndizes first, then pruefeUsb, and
 * has the characters read only if the position passed both. The order of tests inside each
 * function decides which of several errors is reported.
 */
#include "rules/runtime/validation/FormalerBefund.h"

#include <algorithm>

#include "rules/base/Texte.h"
#include "rules/base/findings/Meldungsschluessel.h"

namespace vaduravozu_22_0 {
namespace {

using namespace meldungsschluessel;

// Marks the finding for an info entry in the log, besides the report to the sink.
FormalerBefund protokolliert(std::string_view fehlerId, std::string_view text) {
    return {fehlerId, std::string(text), true};
}

FormalerBefund unprotokolliert(std::string_view fehlerId, std::string_view text) {
    return {fehlerId, std::string(text), false};
}

// Only the first half of a sentence, which the callers complete with the allowed range.
std::string instanznummer(const FeldInfo& info, std::size_t ebene, int index) {
    return concat("Die Instanznummer für Kontext '"_latin9, info.ebenen[ebene].first, "' wurde mit ", index,
                  " spezifiziert, es sind aber ");
}

FormalerBefund indexZuKlein(const FeldInfo& info, std::size_t ebene, int index) {
    // Level 0 is tested first, so a field with a single level gets the form message and not the
    // row message, although its level is also the last one.
    if (ebene == 0) {
        return unprotokolliert(
            ZU_KLEINE_LFD_NUMMER,
            "Das Feld '$<fieldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer."_latin9);
    }
    if (ebene + 1 == info.anzahlEbenen()) {
        return unprotokolliert(ZU_KLEINE_ZEILE,
                               "Das Feld '$<fieldName>$' hat eine ungültige Zeilennummer."_latin9);
    }
    return unprotokolliert(ZU_KLEINE_KONTEXTNUMMER,
                           concat(instanznummer(info, ebene, index), "nur Zahlen größer 0 erlaubt."_latin9));
}

FormalerBefund indexZuGross(const FeldInfo& info, std::size_t ebene, int index) {
    if (ebene == 0) {
        return protokolliert(ZU_GROSSE_LFD_NUMMER,
                             "Laufende Nummer für das Feld '$<fieldName>$' ist größer als die maximal "
                             "erlaubte laufende Nummer."_latin9);
    }
    if (ebene + 1 == info.anzahlEbenen()) {
        return protokolliert(ZU_GROSSE_ZEILE,
                             "Zeilenangabe für das Feld '$<fieldName>$' ist größer als die maximal "
                             "erlaubte Zeilenangabe."_latin9);
    }
    return protokolliert(ZU_GROSSE_KONTEXTNUMMER, concat(instanznummer(info, ebene, index), "maximal ",
                                                         info.ebenen[ebene].second, " erlaubt."));
}

}  // namespace

// Names the field directly instead of using the placeholder, since CheckCommand also throws this
// text without going through FormalePruefung::melde.
std::string falscheAnzahlIndices(const IdentifierSicht& feld, const FeldInfo& info) {
    return concat("Für das Feld '"_latin9, feld.name, "' wurden ", feld.indices.size(),
                  " Indices spezifiziert, aber ", info.ebenen.size(), " Indices erwartet.");
}

std::optional<FormalerBefund> pruefeIndizes(const IdentifierSicht& feld, const FeldInfo& info) {
    const std::span<const int> indices = feld.indices;
    // Must come first, because the loops below use each position as a level of the field.
    if (indices.size() != info.anzahlEbenen()) {
        return protokolliert(FALSCHE_ANZAHL_INDICES, falscheAnzahlIndices(feld, info));
    }
    for (std::size_t ebene = 0; ebene < indices.size(); ++ebene) {
        if (indices[ebene] < 1) {
            return indexZuKlein(info, ebene, indices[ebene]);
        }
    }
    // A second loop, so that an index below 1 at any level wins over one that is too large: with
    // maxima 3 and 10, indices 5 and 0 yield the row error for 0.
    for (std::size_t ebene = 0; ebene < indices.size(); ++ebene) {
        if (indices[ebene] > info.maxIndex(ebene)) {
            return indexZuGross(info, ebene, indices[ebene]);
        }
    }
    return std::nullopt;
}

std::optional<FormalerBefund> pruefeUsb(int usb, const FeldInfo& info) {
    if (!info.hatUsb()) {
        if (usb == KEIN_USB) {
            return std::nullopt;
        }
        return protokolliert(USB_ANGEGEBEN_BEI_MAX_USB_NULL,
                             "Für das Feld '$<fieldName>$' wurde ein USB angegeben, obwohl es auf einem "
                             "Vordruck ohne USB liegt."_latin9);
    }
    // Tested before the range, so that a missing Usb gets its own id whatever number KEIN_USB is.
    if (usb == KEIN_USB) {
        return protokolliert(
            KEIN_USB_ANGEGEBEN,
            "Für das Feld '$<fieldName>$' wurde kein oder ein ungültiger USB angegeben."_latin9);
    }
    if (usb < 1) {
        return unprotokolliert(ZU_KLEINER_USB, "Das Feld '$<fieldName>$' hat einen ungültigen USB."_latin9);
    }
    if (usb > info.maxUsb) {
        return protokolliert(
            ZU_GROSSER_USB,
            "Der angegebene USB für das Feld '$<fieldName>$' ist größer als der maximal erlaubte USB."_latin9);
    }
    return std::nullopt;
}

Zeichentabelle zeichentabelle(const std::vector<bool>& zeichensatz) {
    Zeichentabelle erlaubt{};
    // Entries past 255 are ignored, and bytes that the character set does not cover keep the false
    // from the initialisation.
    for (std::size_t byte = 0; byte < erlaubt.size() && byte < zeichensatz.size(); ++byte) {
        erlaubt[byte] = zeichensatz[byte];
    }
    return erlaubt;
}

std::optional<FormalerBefund> pruefeZeichen(std::string_view wert, const Zeichentabelle& erlaubt) {
    if (wert.empty()) {
        return protokolliert(FELD_LEER, "Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein.");
    }
    // The parameter type turns a negative char into its byte value, such as -28 into 228, which
    // keeps the index within the table.
    const auto istErlaubt = [&erlaubt](unsigned char byte) { return erlaubt[byte]; };
    if (!std::all_of(wert.begin(), wert.end(), istErlaubt)) {
        return protokolliert(ZEICHEN_NICHT_IM_ZEICHENSATZ,
                             "Das Feld '$<fieldName>$' enthält ein oder mehrere ungültige Zeichen."_latin9);
    }
    if (startsWithBlank(wert)) {
        return protokolliert(
            FUEHRENDES_BLANK,
            "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen beginnen.");
    }
    if (endsWithBlank(wert)) {
        return protokolliert(NACHFOLGENDES_BLANK,
                             "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen enden.");
    }
    return std::nullopt;
}

}  // namespace vaduravozu_22_0
