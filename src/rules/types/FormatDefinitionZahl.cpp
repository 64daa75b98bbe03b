#include "rules/types/FormatDefinitionZahl.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "rules/base/MetaAbfragen.h"
#include "rules/base/Texte.h"
#include "rules/base/meta/MetaSchluessel.h"
#include "rules/types/KonvertierungsInformation.h"

namespace vaduravozu_22_0 {

namespace {

using Befund = ZahlBefund;

std::string_view feldtyp(const FormatParameterZahl& format) {
    if (!format.geldbetrag) {
        return "Zahl";
    }
    return format.nachkommastellen == 0 ? "GeldBetragOhneCent" : "GeldBetragMitCent";
}

std::optional<ZahlText> liesGrenze(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const std::optional<ZahlText> grenze = ZahlText::lies(text, contains(text, ",") ? ',' : '.');
    if (!grenze) {
        throw std::runtime_error(concat("Der Grenzwert '", text, "' ist keine Zahl."));
    }
    return grenze;
}

Befund pruefeMinus(const ZahlText& zahl, const FormatParameterZahl& format) {
    if (!zahl.minus) {
        return std::nullopt;
    }
    if (format.vorzeichen) {
        return zahl.istNull && format.nullErlaubt ? Befund(ZahlFehler::NULL_ENTHAELT_VORZEICHEN)
                                                  : std::nullopt;
    }
    return zahl.istNull && !format.nullErlaubt && format.geldbetrag ? ZahlFehler::IST_NULL
                                                                    : ZahlFehler::MIT_VORZEICHEN;
}

Befund pruefeNachkommastellen(const ZahlText& zahl, const FormatParameterZahl& format) {
    const auto stellen = std::ssize(zahl.nachkomma);
    const int min = format.nachkommastellen;
    const int max = format.maxNachkommastellen;
    if (min == 0 && max <= 0 && stellen > 0) {
        return ZahlFehler::HAT_DEZIMAL_TRENNER;
    }
    if (min > 0 && stellen == 0) {
        return ZahlFehler::OHNE_DEZIMAL_TRENNER;
    }
    if ((min > 0 && max == UNBEGRENZT && stellen != min) || (max > 0 && (stellen < min || stellen > max))) {
        return ZahlFehler::FALSCHE_ANZAHL_NACHKOMMASTELLEN;
    }
    return std::nullopt;
}

Befund pruefeVorkommastellen(const ZahlText& zahl, const FormatParameterZahl& format) {
    // The lone 0 of "0,5" has to be written even where the format allows no digit there.
    if (format.vorkommastellen >= 0 && std::ssize(zahl.vorkomma) > format.vorkommastellen
        && zahl.vorkomma != "0") {
        return ZahlFehler::ZUVIELE_VORKOMMASTELLEN;
    }
    return std::nullopt;
}

Befund pruefeNullen(const ZahlText& zahl, const FormatParameterZahl& format) {
    if (zahl.istNull && !format.nullErlaubt) {
        return ZahlFehler::IST_NULL;
    }
    if (!format.fuehrendeNullen && zahl.vorkomma.size() > 1 && zahl.vorkomma.front() == '0') {
        return ZahlFehler::FUEHRENDE_NULLEN;
    }
    return std::nullopt;
}

Befund pruefeSchreibweise(const ZahlText& zahl, const FormatParameterZahl& format) {
    if (zahl.plus) {
        return ZahlFehler::MIT_PLUS;
    }
    if (format.maxLaenge == UNBEGRENZT
        && std::ssize(zahl.vorkomma) + std::ssize(zahl.nachkomma) > MAX_STELLIGKEIT) {
        return ZahlFehler::STELLIGKEIT_ZU_LANG;
    }
    if (const Befund befund = pruefeMinus(zahl, format)) {
        return befund;
    }
    if (const Befund befund = pruefeNachkommastellen(zahl, format)) {
        return befund;
    }
    if (const Befund befund = pruefeVorkommastellen(zahl, format)) {
        return befund;
    }
    return pruefeNullen(zahl, format);
}

}  // namespace

FormatDefinitionZahl::FormatDefinitionZahl(const FormatParameterZahl& parameter)
    : FormatDefinitionBasis(FormatTyp::ZAHL, feldtyp(parameter)),
      parameter_(parameter),
      minWert_(liesGrenze(parameter.minWert)),
      maxWert_(liesGrenze(parameter.maxWert)) {
    const int min = std::max(parameter.nachkommastellen, 0);
    const int max = parameter.maxNachkommastellen;
    if (max > 0) {
        if (min > max) {
            throw std::runtime_error(
                concat("Ein Zahlformat verlangt ", min, " bis ", max, " Nachkommastellen."));
        }
        parameter_.nachkommastellen = min;
    }

    if (parameter.vorkommastellen != UNBEGRENZT) {
        setEigenschaft(KEY_Vorkommastellen, parameter.vorkommastellen);
    }
    setEigenschaft(KEY_Nachkommastellen, min);
    setEigenschaft(KEY_MaxNachkommastellen, max == UNBEGRENZT ? min : max);
    setLaengen(parameter.textMinLaenge, parameter.textMaxLaenge);
    setEigenschaft(KEY_Vorzeichen, parameter.vorzeichen);
    setEigenschaft(KEY_NullErlaubt, parameter.nullErlaubt);
    setEigenschaft(KEY_FuehrendeNullen, parameter.fuehrendeNullen);
}

Pruefergebnis FormatDefinitionZahl::validiere(const PruefKontext& kontext,
                                              const IMetaDataValidierung& /*meta*/) const {
    const Befund befund =
        findeFehler(kontext.wert, kontext.konvertierungsInformation.getDezimalTrennerDarstellung());
    return befund ? meldeZahlFehler(*befund, parameter_, kontext) : Pruefergebnis::KORREKT;
}

ZahlBefund FormatDefinitionZahl::findeFehler(std::string_view wert, char trenner) const {
    const std::optional<ZahlText> zahl = ZahlText::lies(wert, trenner);
    if (!zahl) {
        return ZahlFehler::UNGUELTIGE_ZEICHEN;
    }
    if (const Befund befund = pruefeSchreibweise(*zahl, parameter_)) {
        return befund;
    }
    if (std::ssize(wert) < parameter_.minLaenge) {
        return ZahlFehler::ZU_KURZ;
    }
    if (parameter_.maxLaenge != UNBEGRENZT && std::ssize(wert) > parameter_.maxLaenge) {
        return ZahlFehler::ZU_LANG;
    }
    if (minWert_ && zahl->istKleinerAls(*minWert_)) {
        return ZahlFehler::ZU_KLEIN;
    }
    if (maxWert_ && maxWert_->istKleinerAls(*zahl)) {
        return ZahlFehler::ZU_GROSS;
    }
    return std::nullopt;
}

std::string FormatDefinitionZahl::konvertiere(std::string_view wert, const KonvertierungsInformation& info,
                                              bool zurDarstellung,
                                              const IDefdatenSteuernummer* /*defdaten*/) const {
    if (!info.isDezimalTrennerGesetzt()) {
        return std::string(wert);
    }
    const char gespeichert = info.getDezimalTrennerSpeicherform();
    const char dargestellt = info.getDezimalTrennerDarstellung();
    return zurDarstellung ? replaceChar(std::string(wert), gespeichert, dargestellt)
                          : replaceChar(std::string(wert), dargestellt, gespeichert);
}

std::string FormatDefinitionZahl::getVorbelegung(const IMetaDataValidierung& meta,
                                                 const DarstellungsInformation* darstellung) const {
    const std::string nullen = nachkommaNullen(parameter_);
    if (nullen.empty()) {
        return "0";
    }
    const DarstellungsInformation keine;
    const KonvertierungsInformation info(meta.getDezimaltrenner(),
                                         darstellung != nullptr ? *darstellung : keine,
                                         meta.getVZFuerDatumsErgaenzung());
    return concat('0', info.getDezimalTrennerDarstellung(), nullen);
}

bool istZahlFeld(std::string_view name, const IMetaDataValidierung& meta) {
    return getFormatDefinition(name, meta).getTyp() == FormatTyp::ZAHL;
}

}  // namespace vaduravozu_22_0
