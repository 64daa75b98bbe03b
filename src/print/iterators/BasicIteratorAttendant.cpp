#include "print/iterators/BasicIteratorAttendant.h"

#include "platform/print2/Names.h"
#include "platform/print2/data/Formatter.h"
#include "print/Exportnamen.h"
#include "print/PrintLog.h"
#include "print/iterators/Schluesseltexte.h"

namespace tarvik::print2 {
namespace {

constexpr std::string_view ERSTES_FELD_MERKER = "setzeAbstandVorErstemFeld";
constexpr std::string_view ABSTAND = "layout.pdf.zeilenabstand.erstesFeldImBlock";
constexpr std::string_view STANDARDABSTAND = "5";
constexpr std::string_view SACHBEREICH_SCHLUESSEL = "99";

FormatStateVariables* lokaleVariablen(FormatState& state) {
    FormatStateVariables* lokal = state.getVariables(Scope::LOCAL);
    if (lokal == nullptr) {
        printlog::fatal().write("Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
    }
    return lokal;
}

void setzeAbstand(FormatState& state, FormatStateVariables& lokal) {
    const auto abstand = lokal.getStringVariable(ABSTAND);
    if (!abstand) {
        printlog::warn(1024).write(
            "Abstandswert nicht als Variable '", ABSTAND,
            "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: ", STANDARDABSTAND);
    }
    lokal.setStringVariable(PRINT_OUTPUT_VAR_PLATZ_DAVOR, abstand.value_or(STANDARDABSTAND));
    // The field's own store ends with the field, so the flag is cleared where it was raised.
    state.getScopeVariables(Scope::LOCAL)->setIntVariable(ERSTES_FELD_MERKER, 0);
}

void setzeSpalte(FormatStateVariables& lokal, std::string_view name, std::string_view wert) {
    lokal.setStringVariable(name, wert);
    printlog::debug(4096).write('\t', name, "\t:\t", wert);
}

}  // namespace

void BasicIteratorAttendant::beginPrintout(FormatState& state, const Group& group, unsigned formNumber) {
    const printlog::Trace trace(ACCESS.className, "beginPrintout");
    if (FormatStateVariables* lokal = ACCESS.getVariables(state, Scope::LOCAL)) {
        lokal->setStringVariable("vordrucknr", concat(formNumber));
        lokal->setStringVariable("vordruck.name", group.getTemplate().getDefinition().getName());
    }
}

void BasicIteratorAttendant::beginBlock(FormatState& state, const Group& /*group*/) {
    const printlog::Trace trace(ACCESS.className, "beginBlock");
    if (FormatStateVariables* lokal = lokaleVariablen(state)) {
        setzeErstesFeldMerker(*lokal);
    }
}

void BasicIteratorAttendant::beginMultiBlock(FormatState& state, const Group& /*group*/, int index) {
    const printlog::Trace trace(ACCESS.className, "beginMultiBlock");
    if (FormatStateVariables* lokal = ACCESS.getVariables(state, Scope::LOCAL)) {
        lokal->setStringVariable("mzibereich.aktuellerMZI", concat(index));
        setzeErstesFeldMerker(*lokal);
    }
}

void BasicIteratorAttendant::beginSubArea(FormatState& state, const Group& /*group*/, int untersachbereich) {
    const printlog::Trace trace(ACCESS.className, "beginSubArea");
    if (FormatStateVariables* lokal = ACCESS.getVariables(state, Scope::LOCAL)) {
        lokal->setStringVariable("untersachbereich.aktuellerUSB", concat(untersachbereich));
    }
}

void BasicIteratorAttendant::beginField(FormatState& state, const Field& /*field*/, const DataField& data) {
    const printlog::Trace trace(ACCESS.className, "beginField");
    FormatStateVariables* lokal = lokaleVariablen(state);
    if (lokal == nullptr) {
        return;
    }
    printlog::debug(512).write("Befuellung des Contexts mit Context-ID=", lokal->getContextId(),
                               " mit Werten aus Feld mit Kennung=", data.getKennung());
    if (lokal->getIntVariable(ERSTES_FELD_MERKER) == 1) {
        setzeAbstand(state, *lokal);
    }
    lokal->setStringVariable(PRINT_OUTPUT_VAR_FIELD_SBKEY, SACHBEREICH_SCHLUESSEL);
    if (data.hasSachbereich()) {
        setzeSpalte(*lokal, PRINT_OUTPUT_VAR_FIELD_SB, data.getSachbereich());
    } else {
        printlog::debug(512).write("Kein Sachbereich fuer Feld mit ID=", data.getKennung(), " gesetzt");
    }
    const Druckwerte werte = formatiereWerte(state, data);
    setzeSpalte(*lokal, PRINT_OUTPUT_VAR_FIELD_VALUE, werte.wert);
    if (data.hasKennzahl()) {
        setzeSpalte(*lokal, PRINT_OUTPUT_VAR_FIELD_KZ, data.getKennzahl());
        setzeSpalte(*lokal, PRINT_OUTPUT_VAR_FIELD_KZVALUE, werte.kennzahlWert);
    } else {
        printlog::debug(512).write("Keine Kennzahl fuer Feld mit ID=", data.getKennung(), " gesetzt");
    }
}

BasicIteratorAttendant::Druckwerte BasicIteratorAttendant::formatiereWerte(FormatState& state,
                                                                           const DataField& feld) const {
    using namespace businesslogic::formatter;
    const printlog::Trace trace(ACCESS.className, "formatiereWerte");
    printlog::debug(256).write("FeldFormat Typ ID: ", feld.getFeldFormatTypId());

    FieldContext context(feld);
    context.setVZ(getVeranlagungszeitraum(state));
    context.setFormatState(&state);
    if (const auto* dienst = ACCESS.getDataSetService(state)) {
        context.setPrintDaten(dienst->getPrintDaten());
    } else {
        printlog::error().write("DataSetService nicht gefunden - wird ignoriert");
    }
    Druckwerte werte;
    werte.wert = FormatterFactory::getInstance(feld.getFeldFormatTypId()).format(context, werte.kennzahlWert);
    return werte;
}

std::string BasicIteratorAttendant::mapRechtsform(const DataField& feld) const {
    const printlog::Trace trace(ACCESS.className, "mapRechtsform");
    return std::string(rechtsformText(feld.getWert()));
}

std::string BasicIteratorAttendant::mapReligion(FormatState& state, const DataField& feld,
                                                int veranlagungszeitraum) const {
    const printlog::Trace trace(ACCESS.className, "mapReligion");
    const auto* dienst = ACCESS.getDataSetService(state);
    if (dienst == nullptr) {
        return {};
    }
    printlog::debug(512).write("Veranlagerungszeitraum fuer Religion: ", veranlagungszeitraum);
    printlog::debug().write("Religionskey wird ersetzt");
    if (feld.getWert() == SONSTIGE_RELIGION) {
        printlog::debug().write("freieReligionField gelesen.");
        if (const DataField* frei = dienst->findDataField(freieReligionFeld(fieldName(feld.getKennung())))) {
            return frei->getWert();
        }
    }
    return std::string(religionText(feld.getWert(), veranlagungszeitraum));
}

std::string_view BasicIteratorAttendant::getVeranlagungszeitraum(FormatState& state) {
    const printlog::Trace trace(ACCESS.className, "getVeranlagungszeitraum");
    const FormatStateVariables* lokal = ACCESS.getVariables(state, Scope::LOCAL);
    return lokal == nullptr ? "" : lokal->getStringVariable(exportname::VERANLAGUNGSZEITRAUM).value_or("");
}

void BasicIteratorAttendant::setzeErstesFeldMerker(FormatStateVariables& variablen) {
    const printlog::Trace trace(ACCESS.className, "setzeErstesFeldMerker");
    variablen.setIntVariable(ERSTES_FELD_MERKER, 1);
}

}  // namespace tarvik::print2
