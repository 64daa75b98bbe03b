/*
 * Checks, converts and describes a value made of two dates with a separator between them.
 * validiere cuts the value at the separator, has the base class prepare each half and reads both
 * as dates, then applies either the business-year rules or the general limits. The first rule that
 * fails decides the message. It goes through meldeFehler of the base class, which puts the display
 * pattern built here in the place of the placeholder named here.
 */
#include "rules/types/date/FormatDefinitionDatumBereich.h"

#include <stdexcept>

#include "rules/base/MetaAbfragen.h"
#include "rules/base/Texte.h"
#include "rules/base/findings/Meldungsschluessel.h"
#include "rules/types/KonvertierungsInformation.h"
#include "rules/types/date/DatumsMuster.h"
#include "rules/types/date/DatumsText.h"

namespace vaduravozu_22_0 {

namespace {

namespace key = meldungsschluessel;

// 62 serves both a missing separator and an unreadable date; the message key tells the two apart.
constexpr int TEXT_BEREICH_UNGUELTIG = 62;
constexpr int TEXT_ENDE_VOR_ANFANG = 63;
constexpr int TEXT_BEREICH_VOR_1900 = 64;
constexpr int TEXT_WIRTSCHAFTSJAHR_ZU_FRUEH = 65;
constexpr int TEXT_WIRTSCHAFTSJAHR_ZU_SPAET = 66;
constexpr int TEXT_WIRTSCHAFTSJAHR_ZU_LANG = 67;
constexpr int TEXT_WIRTSCHAFTSJAHR_VERKEHRT = 68;

constexpr int ERSTES_WIRTSCHAFTSJAHR = 1960;

std::string bereichFormat(std::string_view format, std::string_view trenner) {
    return concat(format, trenner, format);
}

}  // namespace

FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const FormatParameterDatumBereich& parameter)
    : FormatDefinitionDatum({.format = parameter.format, .pruefeAb1900 = parameter.pruefeAb1900},
                            FormatTyp::DATUM_BEREICH, "DatumBereich",
                            bereichFormat(parameter.format, parameter.bereichTrenner)),
      bereichTrenner_(parameter.bereichTrenner) {}

Pruefergebnis FormatDefinitionDatumBereich::validiere(const PruefKontext& kontext,
                                                      const IMetaDataValidierung& meta) const {
    const KonvertierungsInformation& info = kontext.konvertierungsInformation;
    const std::string trenner = info.getDatumBereichTrenner(bereichTrenner_);
    // Has to come before the split: splitDatumBereich returns the whole text twice where the
    // separator is missing, so a single date would pass as a range from itself to itself.
    if (!contains(kontext.wert, trenner)) {
        return meldeBereichTrennerFehlt(kontext);
    }
    const DatumBereichTeile teile = splitDatumBereich(kontext.wert, trenner);
    // Both halves get the same year where they have only day and month, so 01.10 to 31.03 reads as
    // an end before its start.
    const int vz = meta.getVZFuerDatumsErgaenzung();
    const Tageszahl anfang = leseDatum(bereiteWertVor(teile.anfang, info, vz));
    const Tageszahl ende = leseDatum(bereiteWertVor(teile.ende, info, vz));
    if (anfang == KEIN_DATUM || ende == KEIN_DATUM) {
        return meldeBereichFormatFalsch(kontext);
    }
    // Without this switch a readable range is enough: the limits, the business-year rules and the
    // order of the dates are not looked at.
    if (!isPruefeAb1900()) {
        return Pruefergebnis::KORREKT;
    }
    // Stands before the general checks because two bare years have their own lower limit and their
    // own texts.
    if (meta.isVZZahl() && getDatumFormat() == JAHRESMUSTER) {
        return pruefeWirtschaftsjahr(kontext, zuKalendertag(anfang).jahr, zuKalendertag(ende).jahr, vz);
    }
    if (liegtVor1900(anfang) || liegtVor1900(ende)) {
        return meldeFehler(kontext, TEXT_BEREICH_VOR_1900, key::DATUM_BEREICH_DATUM_FALSCH);
    }
    if (ende < anfang) {
        return meldeFehler(kontext, TEXT_ENDE_VOR_ANFANG, key::DATUM_BEREICH_NICHT_GUELTIG);
    }
    return Pruefergebnis::KORREKT;
}

Pruefergebnis FormatDefinitionDatumBereich::meldeBereichFormatFalsch(const PruefKontext& kontext) const {
    return meldeFehler(kontext, TEXT_BEREICH_UNGUELTIG, key::DATUM_BEREICH_FORMAT_FALSCH);
}

Pruefergebnis FormatDefinitionDatumBereich::meldeBereichTrennerFehlt(const PruefKontext& kontext) const {
    return meldeFehler(kontext, TEXT_BEREICH_UNGUELTIG, key::DATUM_BEREICH_TRENNER_FEHLT);
}

// Accepts an end equal to the start or one year after it. With `vz` 2015, 2015 to 2016 passes and
// 2013 to 2015 is too long, but 2014 to 2017 is reported as too late, since that rule comes first.
Pruefergebnis FormatDefinitionDatumBereich::pruefeWirtschaftsjahr(const PruefKontext& kontext, int anfang,
                                                                  int ende, int vz) const {
    if (anfang < ERSTES_WIRTSCHAFTSJAHR) {
        return meldeFehler(kontext, TEXT_WIRTSCHAFTSJAHR_ZU_FRUEH, key::DATUM_BEREICH_ANFANG_VOR_1960);
    }
    // A `vz` of 0 switches the upper limit off.
    if (vz != 0 && ende > vz + 1) {
        return meldeFehler(kontext, TEXT_WIRTSCHAFTSJAHR_ZU_SPAET, key::DATUM_BEREICH_ENDE_NACH_VZ_PLUS_EINS);
    }
    if (ende > anfang + 1) {
        return meldeFehler(kontext, TEXT_WIRTSCHAFTSJAHR_ZU_LANG,
                           key::DATUM_BEREICH_UMFASST_MEHR_ALS_EIN_JAHR);
    }
    if (ende < anfang) {
        return meldeFehler(kontext, TEXT_WIRTSCHAFTSJAHR_VERKEHRT, key::DATUM_BEREICH_ENDE_VOR_ANFANG);
    }
    return Pruefergebnis::KORREKT;
}

std::string FormatDefinitionDatumBereich::konvertiere(std::string_view wert,
                                                      const KonvertierungsInformation& info,
                                                      bool zurDarstellung,
                                                      const IDefdatenSteuernummer* /*defdaten*/) const {
    if (wert.empty()) {
        return {};
    }
    return zurDarstellung ? info.datumBereichZuDarstellung(wert, getDatumFormat(), bereichTrenner_)
                          : info.datumBereichZuSpeicherform(wert, getDatumFormat(), bereichTrenner_);
}

std::string_view FormatDefinitionDatumBereich::getFormatPlatzhalter() const {
    return "<timeIntervalFormat>";
}

// Asks for the separator in the same way as validiere, so the message shows the one the check
// looked for.
std::string FormatDefinitionDatumBereich::getAnzeigeFormat(const KonvertierungsInformation& info) const {
    return bereichFormat(info.getDatumDarstellungsFormat(getDatumFormat()),
                         info.getDatumBereichTrenner(bereichTrenner_));
}

std::string createDatumBereichFormat(const IMetaDataValidierung& meta, std::string_view feldName) {
    // The cast is on a pointer, so another format gives null and ends in the explanatory exception
    // below instead of std::bad_cast.
    const auto* bereich =
        dynamic_cast<const FormatDefinitionDatumBereich*>(&getFormatDefinition(feldName, meta));
    if (bereich == nullptr) {
        throw std::runtime_error(
            "Methode createDatumBereichFormat darf nur mit einer IFormatDefinition vom Typ DatumBereich "
            "aufgerufen werden.");
    }
    return bereichFormat(bereich->getDatumFormat(), bereich->getBereichTrenner());
}

}  // namespace vaduravozu_22_0
