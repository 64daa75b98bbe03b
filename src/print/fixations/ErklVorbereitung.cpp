#include "print/fixations/ErklVorbereitung.h"

#include "pomu2/steps/Kopfwerte.h"
#include "print/Exportnamen.h"
#include "print/PrintLog.h"
#include "print/fixations/BaseFixation2.h"
#include "print/fixations/Meldungen.h"
#include "util/text/Latin9.h"

namespace tarvik::print2 {
namespace {

using businesslogic::BaseFixation2;
using businesslogic::textOf;
using pomu2::POMUErklDaten;
using Dienst = DataSetServiceTarvikDataImpl;

constexpr std::string_view CLASS = "ErklVorbereitung";
/// Processing sets it to 1 where the assessment is to be delivered back electronically.
constexpr std::string_view FELD_BESCHEIDWUNSCH = "0100076";

bool istLangform(const Dienst& dienst, const POMUErklDaten& erklaerung) {
    const DataField* wunsch = dienst.findDataField(FELD_BESCHEIDWUNSCH);
    return erklaerung.getBescheid() == "ja" || (wunsch != nullptr && wunsch->getWert() == "1");
}

void exportHerstellerID(std::string_view id, const SimplyTypedMap& parameter, SimplyTypedMap& exporte) {
    const printlog::Trace trace(CLASS, "exportHerstellerID");
    exporte.setStringVariable(
        "export.schluesselbereich.herstellerid",
        id.empty() ? " " : concat(textOf(parameter, "schluesselbereich.prefixFuerSteuerIds"), id));
}

void exportSteuernummerOderOrdnungsbegriff(const POMUErklDaten& erklaerung, const iface::IDefdaten& defdaten,
                                           const SimplyTypedMap& parameter, SimplyTypedMap& exporte) {
    const printlog::Trace trace(CLASS, "exportSteuernummerOderOrdnungsbegriff");
    const auto exportiere = [&](std::string_view seite1, std::string_view schluesselbereich,
                                std::string_view folgeseiten) {
        exporte.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1", seite1);
        exporte.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1_sb", schluesselbereich);
        exporte.setStringVariable("steuernummer_oder_ordnungsbegriff_seite2ff", folgeseiten);
    };
    if (util::trimView(erklaerung.getOrdNrArt()) == "S") {
        std::string druckform;
        defdaten.ermittleDrucksteuernummer(util::trimView(erklaerung.getStNr()), druckform);
        const std::string text = concat(textOf(parameter, "prefix.steuernummer"), util::trimView(druckform));
        exportiere(text, text, text);
    } else if (pomu2::istNeuaufnahme(erklaerung)) {
        const std::string_view praefix = textOf(parameter, "prefix.ordnungsbegriff");
        const std::string_view ersatz = textOf(parameter, "ordnungsbegriff.text.stb_erste_seite_druck");
        const std::string text = concat(praefix, erklaerung.getStNr());
        exportiere(ersatz.empty() ? text : concat(praefix, ersatz), " ", text);
    } else {
        printlog::error().write("Weder Steuernummer noch Ordnungsbegriff sind verfuegbar!");
    }
}

void exportVeranlagungszeitraum(std::string_view zeitraum, SimplyTypedMap& exporte) {
    const printlog::Trace trace(CLASS, "exportVeranlagungszeitraum");
    exporte.setStringVariable(exportname::VERANLAGUNGSZEITRAUM, zeitraum);
    exporte.setStringVariable("export.meta.veranlagungszeitraum.kurzform", pomu2::ohneJahrhundert(zeitraum));
}

void exportMitwirkungTelefon(const Dienst& dienst, const SimplyTypedMap& parameter, SimplyTypedMap& exporte) {
    const auto feldId = parameter.getStringVariable("mitwirkung.telefon.feldid");
    const DataField* feld = feldId ? dienst.findDataField(*feldId) : nullptr;
    if (feld == nullptr) {
        printlog::debug(512).write("Daten für das Feld "_latin9, feldId.value_or(""),
                                   " (Telefonnummer im Bereich Mitwirkung) wurden nicht gefunden.");
        return;
    }
    const std::string_view praefix =
        util::isInteger(feld->getWert()) ? textOf(parameter, "mitwirkung.telefon.prefixWennNumerisch") : "";
    exporte.setStringVariable("export.mitwirkung.aufbereiteteTelefonNr", concat(praefix, feld->getWert()));
}

void exportAusgabedateiname(const iface::IVerarbeitungsParameter& anfrage, const POMUErklDaten& erklaerung,
                            SimplyTypedMap& exporte) {
    const auto anhang = [](const std::string& id) { return id.empty() ? id : concat('_', id); };
    const std::string name =
        erklaerung.getStNr() + anhang(erklaerung.getId()) + anhang(erklaerung.getIdEhefrau());
    BaseFixation2::exportDateiname(anfrage, erklaerung.getZeitraum(), name, exporte);
}

/// Null, with a fatal line, where the service has none.
const POMUErklDaten* gedruckteErklaerung(const Dienst& dienst) {
    const iface::IPrintDaten* daten = dienst.getPrintDaten();
    if (daten == nullptr) {
        printlog::fatal().write(meldung::KEINE_DATEN, '!');
        return nullptr;
    }
    const auto* erklaerung = dynamic_cast<const POMUErklDaten*>(daten->getNutzdatenblock());
    if (erklaerung == nullptr) {
        printlog::fatal().write("Steuerfalldaten liegen in einem unbekannten Format vor");
    }
    return erklaerung;
}

}  // namespace

void ErklVorbereitung::evaluate(FormatState& state, const std::list<std::string>& exportvariablen,
                                const SimplyTypedMap& parameter, SimplyTypedMap& exporte) {
    const Dienst* dienst = getDataSetService(state);
    const POMUErklDaten* erklaerung = dienst == nullptr ? nullptr : gedruckteErklaerung(*dienst);
    if (erklaerung == nullptr) {
        return;
    }
    const iface::IPrintDaten& daten = *dienst->getPrintDaten();
    const iface::IVerarbeitungsParameter& anfrage = daten.getVerarbeitungsParameter();

    BaseFixation2().evaluate(state, exportvariablen, parameter, exporte);
    BaseFixation2::exportFinanzamtname(&daten, exporte);
    BaseFixation2::exportNamenSteuerpflichtige(*dienst, parameter, exporte);
    BaseFixation2::exportUnterfallart(erklaerung->getUnterfallart(), exporte);
    BaseFixation2::istSteuerfallSigniert(anfrage.isAuthentifiziert(), istLangform(*dienst, *erklaerung),
                                         "1031_lang", "1031_kurz", "1030_lang", "1030_kurz",
                                         "1030_unterschriftlinie", parameter, exporte);
    exportHerstellerID(anfrage.getHerstellerId(), parameter, exporte);
    exportSteuernummerOderOrdnungsbegriff(*erklaerung, daten.getDefdaten(), parameter, exporte);
    exporte.setStringVariable("export.meta.telenummer", erklaerung->getTeleNummer());
    exporte.setStringVariable("export.meta.vorgang", erklaerung->getVorgang());
    exportVeranlagungszeitraum(erklaerung->getZeitraum(), exporte);
    exportMitwirkungTelefon(*dienst, parameter, exporte);
    exporte.setStringVariable(exportname::COPYRIGHT, erklaerung->getCopyright());
    exportAusgabedateiname(anfrage, *erklaerung, exporte);
}

}  // namespace tarvik::print2
