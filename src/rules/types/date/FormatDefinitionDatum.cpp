/*
 * Checks a date field against its format and reports the first error found. The value is read in
 * the display pattern, completed with a year where the format has none, and, if parts may be
 * unknown, tested for that before the calendar check. Errors run through meldeFehler, which puts
 * the expected pattern into the message. Conversion between stored and displayed form is left to
 * KonvertierungsInformation.
 */
#include "rules/types/date/FormatDefinitionDatum.h"

#include "rules/base/Texte.h"
#include "rules/base/findings/Meldungsschluessel.h"
#include "rules/base/logging/ValidationLogger.h"
#include "rules/base/meta/MetaSchluessel.h"
#include "rules/types/FormalFehler.h"
#include "rules/types/KonvertierungsInformation.h"
#include "rules/types/date/DatumsText.h"
#include "rules/types/date/TeilbekanntesDatum.h"

namespace vaduravozu_22_0 {

namespace {

constexpr int TEXT_DATUM_UNGUELTIG = 50;
constexpr int TEXT_DATUM_VOR_1900 = 51;
constexpr int FRUEHESTES_JAHR = 1900;

// Each result holds a std::string, not a character pointer, so a reader must cast to std::string.
// A value outside the enum gives an empty boost::any.
boost::any nameDerArt(TeilBekanntArt art) {
    switch (art) {
        case TeilBekanntArt::BEKANNT: return std::string("Bekannt");
        case TeilBekanntArt::TAG_OPTIONAL: return std::string("TagOptional");
        case TeilBekanntArt::MONAT_OPTIONAL: return std::string("MonatOptional");
        case TeilBekanntArt::JAHR_OPTIONAL: return std::string("JahrOptional");
    }
    return {};
}

// Only day and year need a new letter, since the month is 'M' in both: "dd.MM.yyyy" becomes
// "TT.MM.JJJJ".
std::string mitDeutschenBuchstaben(std::string_view format) {
    return replaceChar(replaceChar(std::string(format), TAG.buchstabe, 'T'), JAHR.buchstabe, 'J');
}

/// Messages always show day and month with two letters.
std::string formatFuerMeldung(std::string_view format) {
    return mitDeutschenBuchstaben(nullenAufgefuelltFormat(nullenOptionalFormat(format)));
}

}  // namespace

// Delegates with the date's own pattern as the whole one. The property for unknown parts is set
// here alone, so callers of the other constructor do not get it.
FormatDefinitionDatum::FormatDefinitionDatum(const FormatParameterDatum& parameter)
    : FormatDefinitionDatum(parameter, FormatTyp::DATUM, "Datum", parameter.format) {
    setEigenschaft(KEY_TeilBekanntArt, nameDerArt(teilBekanntArt_));
}

FormatDefinitionDatum::FormatDefinitionDatum(const FormatParameterDatum& parameter, FormatTyp typ,
                                             std::string_view feldtyp, std::string_view gesamtFormat)
    : FormatDefinitionBasis(typ, feldtyp),
      format_(parameter.format),
      pruefeAb1900_(parameter.pruefeAb1900),
      teilBekanntArt_(parameter.teilBekanntArt) {
    // The minimum and maximum are the length of gesamtFormat, which may differ from format_, the
    // pattern of the single date used for checking.
    setLaengen(static_cast<int>(gesamtFormat.size()), static_cast<int>(gesamtFormat.size()));
    setEigenschaft(KEY_Format, mitDeutschenBuchstaben(gesamtFormat));
}

Pruefergebnis FormatDefinitionDatum::validiere(const PruefKontext& kontext,
                                               const IMetaDataValidierung& meta) const {
    logDebug(kontext.logger, "Validiere Datum <###> .");
    WertMitFormat wert =
        bereiteWertVor(kontext.wert, kontext.konvertierungsInformation, meta.getVZFuerDatumsErgaenzung());
    if (istTeilbekannt()) {
        // Has to run before the replacement, because afterwards an unknown part could no longer be
        // told from a known one. Without the replacement, leseDatum would refuse a day "00".
        if (const Pruefergebnis ergebnis = pruefeTeilbekannt(wert, kontext);
            ergebnis != Pruefergebnis::KORREKT) {
            return ergebnis;
        }
        ersetzeUnbekannteBestandteile(wert);
    }
    const Tageszahl datum = leseDatum(wert);
    // Covers both a text that does not fit the pattern and a date the calendar lacks, such as 31
    // February; both get text 50.
    if (datum == KEIN_DATUM) {
        return meldeDatumFormatFalsch(kontext);
    }
    if (pruefeAb1900_ && liegtVor1900(datum)) {
        return meldeFehler(kontext, TEXT_DATUM_VOR_1900, meldungsschluessel::DATUM_FALSCH);
    }
    return Pruefergebnis::KORREKT;
}

Pruefergebnis FormatDefinitionDatum::pruefeTeilbekannt(const WertMitFormat& datum,
                                                       const PruefKontext& kontext) const {
    // The pattern must fit before the parts are judged, so a malformed text is reported as a
    // format error and not as a wrong date.
    if (!istParsebar(datum)) {
        return meldeDatumFormatFalsch(kontext);
    }
    // Zero means no error; any other result is itself the number of the message text.
    const int fehler = pruefeTeilbekanntesDatum(datum, teilBekanntArt_);
    return fehler == 0 ? Pruefergebnis::KORREKT
                       : meldeFehler(kontext, fehler, meldungsschluessel::DATUM_FALSCH);
}

std::string FormatDefinitionDatum::konvertiere(std::string_view wert, const KonvertierungsInformation& info,
                                               bool zurDarstellung,
                                               const IDefdatenSteuernummer* /*defdaten*/) const {
    // An empty value stays empty and never reaches the date conversion.
    if (wert.empty()) {
        return {};
    }
    return zurDarstellung ? info.datumZuDarstellung(wert, format_, istTeilbekannt())
                          : info.datumZuSpeicherform(wert, format_, istTeilbekannt());
}

bool FormatDefinitionDatum::liegtVor1900(Tageszahl datum) {
    // 31 December 1899 is too early, 1 January 1900 is not.
    return zuKalendertag(datum).jahr < FRUEHESTES_JAHR;
}

WertMitFormat FormatDefinitionDatum::bereiteWertVor(std::string_view wert,
                                                    const KonvertierungsInformation& info, int jahr) const {
    // The value is in display form, so the stored pattern must be translated first: for "yyyyMMdd"
    // the user may have typed "01.02.2024".
    WertMitFormat datum(wert, info.getDatumDarstellungsFormat(format_));
    // A final point is tolerated only where the display settings allow one; elsewhere it stays in
    // the value.
    if (info.istPunktNachTagMonat(format_)) {
        datum.gleicheEndtrennerAn();
    }
    // The year decides whether 29 February exists: it is accepted when completed with 2024 and
    // refused with 2023.
    if (istTagMonatOhneJahr(format_)) {
        datum.ergaenzeJahr(jahr);
    }
    return datum;
}

Pruefergebnis FormatDefinitionDatum::meldeFehler(const PruefKontext& kontext, int fehlerNummer,
                                                 std::string_view fehlerKey) const {
    // Shows the display pattern, not the stored one, so the message matches what the user has to
    // enter; "d.M.yyyy" appears as "TT.MM.JJJJ".
    const std::string format = formatFuerMeldung(getAnzeigeFormat(kontext.konvertierungsInformation));
    return meldeFormalFehlerFuerFeld(
        fehlerKey, formalFehlertext(fehlerNummer, kontext, {{getFormatPlatzhalter(), format}}), kontext);
}

Pruefergebnis FormatDefinitionDatum::meldeDatumFormatFalsch(const PruefKontext& kontext) const {
    return meldeFehler(kontext, TEXT_DATUM_UNGUELTIG, meldungsschluessel::DATUM_FORMAT_FALSCH);
}

void FormatDefinitionDatum::logDebug(const ValidationLogger& logger, std::string_view text) {
    if (logger.isDebugEnabled()) {
        logger.debug(text);
    }
}

std::string_view FormatDefinitionDatum::getFormatPlatzhalter() const {
    return "<dateFormat>";
}

std::string FormatDefinitionDatum::getAnzeigeFormat(const KonvertierungsInformation& info) const {
    return info.getDatumDarstellungsFormat(format_);
}

}  // namespace vaduravozu_22_0
