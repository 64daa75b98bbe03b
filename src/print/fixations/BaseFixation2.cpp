#include "print/fixations/BaseFixation2.h"

#include "platform/print2/Names.h"
#include "platform/print2/PrintException.h"
#include "platform/print2/PrintUtil.h"
#include "pomu2/steps/Kopfwerte.h"
#include "print/Exportnamen.h"
#include "print/PrintLog.h"
#include "print/StateAccess.h"
#include "print/fixations/Meldungen.h"
#include "util/TarvikDate.h"
#include "util/TarvikVersion.h"
#include "util/text/Latin9.h"

namespace tarvik::print2::businesslogic {
namespace {

using namespace exportname;

struct Druckmodustexte {
    std::string_view name;
    std::string_view hinweis;
    bool istFehler = false;
};

/// By the number of the Druckmodus.
constexpr Druckmodustexte DRUCKMODI[] = {
    {"UNKNOWN", "Unbekannter Druckmodus", true},
    {"PREVIEW", "*** Entwurf ***"},
    {"LIVE", " "},
    {"DEBUG", "*** Debugversion ***"},
};
constexpr Druckmodustexte UNGUELTIGER_DRUCKMODUS{"UNGUELTIG", "Ungueltiger Druckmodus", true};

[[noreturn]] void brichAb(std::string_view grund, std::string_view operation, int zeile = __builtin_LINE()) {
    throw PrintException(concat(grund, " - ", operation, " wird abgebrochen"), __FILE__, zeile);
}

/// Nothing unless the text begins with a whole YYYYMMDDhhmmss that calendar and clock have.
std::optional<util::TarvikDate> leseZeitpunkt(std::string_view text) {
    constexpr std::string_view MUSTER = "%Y%m%d%H%M%S";
    constexpr std::size_t LAENGE = 14;
    const std::string_view ziffern = util::trimView(text).substr(0, LAENGE);
    util::TarvikDate zeitpunkt;
    if (ziffern.size() != LAENGE || !util::parseTimestamp(ziffern, zeitpunkt)) {
        return std::nullopt;
    }
    // Going through a count of milliseconds changes whatever is out of range.
    const std::int64_t millisekunden = zeitpunkt.toMilliseconds();
    zeitpunkt.SimpleDate::setFromMilliseconds(millisekunden);
    zeitpunkt.SimpleTime::setFromMilliseconds(
        static_cast<unsigned>(millisekunden % util::SimpleTime::MILLISECONDS_PER_DAY));
    return zeitpunkt.format(MUSTER) == ziffern ? std::optional(zeitpunkt) : std::nullopt;
}

void exportDebugVariable(const DataField& feld, std::string_view eigenschaft, SimplyTypedMap& exporte) {
    const AbstractDataItem* item = dataItemOf(feld);
    if (item == nullptr) {
        return;
    }
    if (const auto variable = item->getStringProperty(eigenschaft)) {
        exporte.setStringVariable(*variable, feld.getWert());
    } else {
        printlog::error(256).write("Bei Feld mit ID >", item->getId(), "< ist die Eigenschaft >", eigenschaft,
                                   "< nicht gesetzt. Konnte Wert nicht laden - Feld wird ignoriert");
    }
}

}  // namespace

void BaseFixation2::evaluate(FormatState& state, const std::list<std::string>& /*exportvariablen*/,
                             const SimplyTypedMap& parameter, SimplyTypedMap& exporte) {
    const printlog::Trace trace(CLASS, "evaluate");
    const Dienst* dienst = getDataSetService(state);
    if (dienst == nullptr) {
        brichAb("DataSetService nicht vorhanden", "BaseFixation");
    }
    const iface::IPrintDaten* daten = dienst->getPrintDaten();
    if (daten == nullptr) {
        brichAb(meldung::KEINE_DATEN, "BaseFixation");
    }
    FormatStateVariables* global = getVariables(state, Scope::GLOBAL);
    if (global == nullptr) {
        brichAb("Keine globalen Variablen gefunden", "BaseFixation");
    }
    const iface::IVerarbeitungsParameter& anfrage = daten->getVerarbeitungsParameter();

    exportIstSigniert(*global, daten);
    exportTestfall(*daten, exporte);
    exportOperatingMode(state, *global);
    exportFusszeile(*daten, parameter, exporte);
    exportHashcode(anfrage.getHashcode(), exporte);
    exportDatenuebermittlung(daten, exporte);
    exportFeldVariablen(state, parameter, exporte, "feldvariablen.feldids", false);
    exportFeldVariablen(state, parameter, exporte, "feldvariablen.feldids.optional", true);
    createDebugVariables(state, exporte, "TarvikPrintDebugVariable");
    exportDruckmodus(global->getIntVariable(TARVIKPRINT2_CONTEXT_PRINT_MODE).value_or(0), exporte);
    exporte.setStringVariable("export.ist_erste_seite_druck", anfrage.isErsteSeiteValidierung() ? "1" : "0");
    exporte.setStringVariable(COPYRIGHT, "");
}

bool BaseFixation2::istSteuerfallSigniert(const iface::IPrintDaten* daten) {
    const printlog::Trace trace(CLASS, "istSteuerfallSigniert");
    if (daten == nullptr) {
        constexpr std::string_view GRUND = "Kein Steuerfall übergeben!"_latin9;
        printlog::fatal().write(GRUND);
        throw PrintException(concat(GRUND, " - Abbruch."), __FILE__, __LINE__);
    }
    printlog::debug(256).write("Steuerfall Versandart: ", daten->getVerarbeitungsParameter().getVorgang());
    return daten->getVerarbeitungsParameter().isAuthentifiziert();
}

void BaseFixation2::exportIstSigniert(FormatStateVariables& global, const iface::IPrintDaten* daten) {
    const printlog::Trace trace(CLASS, "exportIstSigniert");
    const bool signiert = istSteuerfallSigniert(daten);
    if (global.hasVariable(IST_SIGNIERT)) {
        printlog::info(1024).write("Ausdruck gilt bereits als signiert: ", textOf(global, IST_SIGNIERT));
        return;
    }
    printlog::info(256).write("Steuerfall Versandart: ", daten->getVerarbeitungsParameter().getVorgang());
    global.setStringVariable(IST_SIGNIERT, signiert ? JA : NEIN);
    printlog::info().write(signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

void BaseFixation2::exportOperatingMode(FormatState& state, FormatStateVariables& global) {
    const printlog::Trace trace(CLASS, "exportOperatingMode");
    if (getDataSetService(state) == nullptr) {
        brichAb("DataSetService nicht vorhanden", "exportOperatingMode");
    }
    if (global.hasVariable(BETRIEBSMODUS)) {
        return;
    }
    const auto angabe = global.getStringVariable(CONTEXT_KEY_BETRIEBSMODUS);
    if (!angabe) {
        printlog::error(1024).write("Betriebsmodus per Variable ", CONTEXT_KEY_BETRIEBSMODUS,
                                    " NICHT angegeben - Annahme: Client-Betrieb");
        global.setStringVariable(BETRIEBSMODUS, CLIENT);
        setupClientMode(global);
        return;
    }
    const int nummer = pomu2::alsZahl(*angabe).value_or(0);
    if (nummer == static_cast<int>(Betriebsmodus::SERVER)) {
        global.setStringVariable(BETRIEBSMODUS, SERVER);
        setupServerMode(global);
    } else if (nummer == static_cast<int>(Betriebsmodus::CLIENT)) {
        global.setStringVariable(BETRIEBSMODUS, CLIENT);
        setupClientMode(global);
    } else {
        global.setStringVariable(BETRIEBSMODUS, UNBEKANNT);
        printlog::error(256).write("Unbekannter Betriebsmodus von tarvikprint: ", nummer);
    }
    printlog::info(1024).write("TarvikPrint Betriebsmodus: ", textOf(global, BETRIEBSMODUS));
}

void BaseFixation2::setupClientMode(FormatStateVariables& /*global*/) {
    const printlog::Trace trace(CLASS, "setupClientMode");
}

void BaseFixation2::setupServerMode(FormatStateVariables& /*global*/) {
    const printlog::Trace trace(CLASS, "setupServerMode");
}

void BaseFixation2::exportTestfall(const iface::IPrintDaten& daten, SimplyTypedMap& exporte) {
    const printlog::Trace trace(CLASS, "exportTestfall");
    const iface::IVerarbeitungsParameter& anfrage = daten.getVerarbeitungsParameter();
    exporte.setStringVariable("datensatz.testmerker", anfrage.getTestmerker());
    printlog::debug(512).write("Testmerker: ", anfrage.getTestmerker());
    printlog::debug(512).write("Hersteller: ", anfrage.getHerstellerId());
    printlog::debug().write(anfrage.isTestfall() ? "Steuerfall ist ein Testfall"
                                                 : "Steuerfall ist kein Testfall");
    exporte.setStringVariable("export.steuerfall.istTestfall", anfrage.isTestfall() ? JA : NEIN);
}

void BaseFixation2::exportFusszeile(const iface::IPrintDaten& daten, const SimplyTypedMap& parameter,
                                    SimplyTypedMap& exporte) {
    const printlog::Trace trace(CLASS, "exportFusszeile");
    if (const std::string& text = daten.getVerarbeitungsParameter().getFusstext(); !text.empty()) {
        exporte.setStringVariable("export.meta.fusstext", text);
    }
    exporte.setStringVariable(
        "export.meta.programmversion",
        concat(textOf(parameter, "prefix.programmversion"), formatiereVersion(util::PRODUCT_VERSION)));
}

std::string BaseFixation2::formatiereVersion(std::string_view version) {
    return util::eraseAll(util::replaceAll(version, ",", "."), ' ');
}

void BaseFixation2::exportHashcode(std::string_view hashcode, SimplyTypedMap& exporte) {
    if (!hashcode.empty()) {
        exporte.setStringVariable("export.hashcode", hashcode);
    }
}

void BaseFixation2::exportDatenuebermittlung(const iface::IPrintDaten* daten, SimplyTypedMap& exporte) {
    if (daten == nullptr) {
        printlog::error().write(meldung::KEIN_STEUERFALL);
        return;
    }
    const auto zeitpunkt = leseZeitpunkt(daten->getVerarbeitungsParameter().getUebermittlungszeitpunkt());
    if (!zeitpunkt) {
        printlog::debug().write("Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    exporte.setStringVariable(UEBERMITTLUNGSDATUM, zeitpunkt->format("%d.%m.%Y"));
    exporte.setStringVariable("export.meta.datenuebermittlung.zeit", zeitpunkt->format("%H:%M:%S"));
}

void BaseFixation2::exportFeldVariablen(FormatState& state, const SimplyTypedMap& parameter,
                                        SimplyTypedMap& exporte, std::string_view listenVariable,
                                        bool optional) {
    const printlog::Trace trace(CLASS, "exportFeldVariablen");
    const std::string_view praefix = textOf(parameter, "prefix.feldvariablen");
    for (const std::string& feldId : PrintUtil_splitStringX(textOf(parameter, listenVariable), ",")) {
        exportDataField(state, feldId, exporte, concat(praefix, feldId), optional, "");
    }
}

void BaseFixation2::createDebugVariables(FormatState& state, SimplyTypedMap& exporte,
                                         std::string_view praefix) {
    const printlog::Trace trace(CLASS, "createDebugVariables");
    const Dienst* dienst = getDataSetService(state);
    if (dienst != nullptr && dienst->getPrintDaten() == nullptr) {
        printlog::fatal().write(meldung::KEINE_DATEN, '!');
        return;
    }
    const FormatStateVariables* global = getVariables(state, Scope::GLOBAL);
    if (dienst == nullptr || global == nullptr) {
        return;
    }
    if (global->getIntVariable(TARVIKPRINT2_CONTEXT_PRINT_MODE) != static_cast<int>(Druckmodus::DEBUG)) {
        printlog::debug().write(
            "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< "
            "moeglich ist!");
        return;
    }
    for (int i = 1; const DataField* feld = dienst->findDataField(concat(praefix, '.', i)); ++i) {
        exportDebugVariable(*feld, praefix, exporte);
    }
}

void BaseFixation2::exportDruckmodus(int druckmodus, SimplyTypedMap& exporte) {
    const bool gueltig = druckmodus >= 0 && druckmodus < std::ssize(DRUCKMODI);
    const Druckmodustexte& texte = gueltig ? DRUCKMODI[druckmodus] : UNGUELTIGER_DRUCKMODUS;
    if (texte.istFehler) {
        printlog::error().write(texte.hinweis);
    }
    exporte.setStringVariable("export.druckmodus", texte.name);
    exporte.setStringVariable("export.druckmodus.hinweis", texte.hinweis);
}

}  // namespace tarvik::print2::businesslogic
