#include <algorithm>

#include "platform/print2/Names.h"
#include "pomu2/services/Finanzamtsdaten.h"
#include "pomu2/steps/Kopfwerte.h"
#include "print/PrintLog.h"
#include "print/fixations/BaseFixation2.h"
#include "print/fixations/Meldungen.h"
#include "util/text/Latin9.h"

namespace tarvik::print2::businesslogic {
namespace {

using Dienst = BaseFixation2::Dienst;
using AbsenderFelder = BaseFixation2::AbsenderFelder;

constexpr std::string_view KALENDERJAHR = "Kalenderjahr";
constexpr std::pair<int, std::string_view> ZEITRAEUME[] = {{1, "Januar"},
                                                           {2, "Februar"},
                                                           {3, "März"_latin9},
                                                           {4, "April"},
                                                           {5, "Mai"},
                                                           {6, "Juni"},
                                                           {7, "Juli"},
                                                           {8, "August"},
                                                           {9, "September"},
                                                           {10, "Oktober"},
                                                           {11, "November"},
                                                           {12, "Dezember"},
                                                           {19, KALENDERJAHR},
                                                           {41, "1. Kalendervierteljahr"},
                                                           {42, "2. Kalendervierteljahr"},
                                                           {43, "3. Kalendervierteljahr"},
                                                           {44, "4. Kalendervierteljahr"}};

std::string_view zeitraumText(std::string_view zeitraum) {
    if (zeitraum.empty()) {
        return KALENDERJAHR;
    }
    const int gesucht = util::parseInt(zeitraum);
    for (const auto& [nummer, text] : ZEITRAEUME) {
        if (nummer == gesucht) {
            return text;
        }
    }
    printlog::error(512).write("Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: ", zeitraum,
                               " - wird ignoriert");
    return {};
}

/// Reads the pieces of names and addresses. A field that is found counts even where its value is empty.
class Feldleser {
public:
    explicit Feldleser(const Dienst& dienst) : dienst_(dienst) {}

    bool hat(std::string_view feldId) const { return finde(feldId) != nullptr; }
    /// The value between `davor` and `danach`; empty where the field is not found.
    std::string wert(std::string_view feldId, std::string_view davor = "",
                     std::string_view danach = "") const {
        const DataField* feld = finde(feldId);
        return feld == nullptr ? std::string() : concat(davor, feld->getWert(), danach);
    }
    std::string angehaengt(std::string_view feldId) const { return wert(feldId, " "); }

private:
    const DataField* finde(std::string_view feldId) const {
        return feldId.empty() ? nullptr : dienst_.findDataField(feldId);
    }

    const Dienst& dienst_;
};

struct Anschrift {
    std::string strasse;
    std::string plzOrt;
};

Anschrift leseAnschrift(const Feldleser& leser, const AbsenderFelder& felder) {
    const std::string hausnummer =
        leser.hat(felder.hausnummer) ? concat(' ', util::normalizeNumber(leser.wert(felder.hausnummer))) : "";
    const std::string strasse =
        leser.wert(felder.strasse) + hausnummer + leser.angehaengt(felder.hausnummerZusatz);
    const std::string ort = leser.angehaengt(felder.ort);
    const std::string postort = leser.hat(felder.postfachOrt) ? leser.angehaengt(felder.postfachOrt) : ort;
    if (leser.hat(felder.plz)) {
        return {strasse, leser.wert(felder.plz) + ort};
    }
    if (leser.hat(felder.auslandsPlz)) {
        return {strasse, leser.wert(felder.auslandsPlz) + ort + leser.angehaengt(felder.land)};
    }
    if (leser.hat(felder.grosskundenPlz)) {
        return {strasse, leser.wert(felder.grosskundenPlz) + postort};
    }
    if (leser.hat(felder.postfach)) {
        return {leser.wert(felder.postfach, "Postfach "), leser.wert(felder.postfachPlz) + postort};
    }
    return {strasse, ""};
}

bool istImDateinamenVerboten(unsigned char zeichen) {
    constexpr unsigned char DEL = 0x7F;
    constexpr unsigned char LETZTES_STEUERZEICHEN = 0x9F;
    return zeichen == '/' || zeichen == '\\' || zeichen < ' '
           || (zeichen >= DEL && zeichen <= LETZTES_STEUERZEICHEN);
}

std::optional<std::string> finanzamtname(const pomu2::POMUDaten& block, const iface::IDefdaten& defdaten) {
    pomu2::Finanzamtsdaten amt;
    if (!pomu2::gehtAnFinanzamt(block) || defdaten.getFinanzamtsdaten(block.getEmpfaenger(), amt, 0) != 0) {
        return std::nullopt;
    }
    return amt.getNamenszusatz().empty() ? amt.getName() : concat(amt.getName(), ' ', amt.getNamenszusatz());
}

}  // namespace

void BaseFixation2::exportNamenSteuerpflichtige(const Dienst& dienst, const SimplyTypedMap& parameter,
                                                SimplyTypedMap& exporte) {
    const printlog::Trace trace(CLASS, "exportNamenSteuerpflichtige");
    const std::string_view nachname = textOf(parameter, "feldid.stpfl1.nachname");
    const std::string_view vorname = textOf(parameter, "feldid.stpfl1.vorname");
    if (nachname.empty() && vorname.empty()) {
        return;
    }
    const Feldleser leser(dienst);
    const std::string erster = util::trim(leser.wert(nachname) + leser.angehaengt(vorname));
    if (!erster.empty()) {
        const std::string zweiter = leser.angehaengt(textOf(parameter, "feldid.stpfl2.nachname"))
                                    + leser.angehaengt(textOf(parameter, "feldid.stpfl2.vorname"));
        exporte.setStringVariable("export.steuernamen",
                                  zweiter.empty() ? erster : util::trim(concat(erster, " und", zweiter)));
    } else if (textOf(parameter, "stpfl.name.optional") != "ja") {
        printlog::error(512).write("Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >",
                                   nachname, "< oder >", vorname, "< muss im Nutzdatensatz vorhanden sein.");
    }
}

void BaseFixation2::istSteuerfallSigniert(bool authentifiziert, bool langform, std::string_view name1031Lang,
                                          std::string_view name1031Kurz, std::string_view name1030Lang,
                                          std::string_view name1030Kurz,
                                          std::string_view nameUnterschriftlinie,
                                          const SimplyTypedMap& parameter, SimplyTypedMap& exporte) {
    const printlog::Trace trace(CLASS, "istSteuerfallSigniert");
    const std::string_view lang = authentifiziert ? name1031Lang : name1030Lang;
    const std::string_view kurz = authentifiziert ? name1031Kurz : name1030Kurz;
    exporte.setStringVariable("export.block103031.beschreibung", textOf(parameter, langform ? lang : kurz));
    if (!authentifiziert) {
        exporte.setStringVariable("export.block1030.unterschriftlinie",
                                  textOf(parameter, nameUnterschriftlinie));
    }
}

void BaseFixation2::exportFinanzamtname(const iface::IPrintDaten* daten, SimplyTypedMap& exporte) {
    if (daten == nullptr) {
        printlog::error().write(meldung::KEIN_STEUERFALL);
        return;
    }
    const auto* block = dynamic_cast<const pomu2::POMUDaten*>(daten->getNutzdatenblock());
    if (block == nullptr) {
        printlog::error().write("Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    const auto name = finanzamtname(*block, daten->getDefdaten());
    if (!name) {
        printlog::error(128).write("Kann Namen fuer Finanzamt mit Nr=", block->getEmpfaenger(),
                                   " nicht ermitteln - vermerke Nummer");
    }
    exporte.setStringVariable("export.meta.finanzamtname", name.value_or(block->getEmpfaenger()));
}

void BaseFixation2::exportUnterfallart(std::string_view unterfallart, SimplyTypedMap& exporte) {
    exporte.setStringVariable("export.meta.unterfallart", unterfallart);
}

void BaseFixation2::exportDateiname(const iface::IVerarbeitungsParameter& anfrage, std::string_view zeitraum,
                                    std::string_view name, SimplyTypedMap& exporte) {
    std::string datei =
        concat(zeitraum, anfrage.getDateinamenteil(), name, anfrage.isVorschau() ? "_Preview" : "", ".pdf");
    std::replace_if(datei.begin(), datei.end(), istImDateinamenVerboten, '_');
    exporte.setStringVariable(PRINT_OUTPUT_VAR_FILENAME, datei);
}

bool BaseFixation2::exportSteuernummer(const iface::IDefdaten& defdaten, std::string_view steuernummer,
                                       const SimplyTypedMap& parameter, SimplyTypedMap& exporte,
                                       std::string_view variable) {
    const printlog::Trace trace(CLASS, "exportSteuernummer");
    std::string druckform;
    if (defdaten.ermittleDrucksteuernummer(steuernummer, druckform) != 0) {
        printlog::error().write("Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
        return false;
    }
    exporte.setStringVariable(variable, concat(textOf(parameter, "prefix.steuernummer"), druckform));
    return true;
}

bool BaseFixation2::exportAbsender(FormatState& state, const SimplyTypedMap& parameter,
                                   SimplyTypedMap& exporte, int nummer, std::string_view ueberschrift,
                                   const AbsenderFelder& felder) {
    const printlog::Trace trace(CLASS, "exportAbsender");
    const Dienst* dienst = getDataSetService(state);
    if (dienst == nullptr) {
        printlog::error().write(
            "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
        return false;
    }
    const Feldleser leser(*dienst);
    if (!leser.hat(felder.vorname) && !leser.hat(felder.nachname)) {
        return false;
    }
    const auto variable = [&](std::string_view teil) {
        return concat("export.absender.", nummer, '.', teil);
    };
    const std::string name =
        leser.wert(felder.titel, "", " ") + leser.wert(felder.vorname) + leser.angehaengt(felder.nachname);
    exporte.setStringVariable(variable("name"), leser.hat(felder.nachname) ? util::trim(name) : name);
    exporte.setStringVariable(variable("ueberschrift"), ueberschrift);

    const Anschrift anschrift = leseAnschrift(leser, felder);
    if (!anschrift.strasse.empty()) {
        exporte.setStringVariable(variable("strasseMitHausNr"), anschrift.strasse);
    }
    exporte.setStringVariable(variable("plzort"), anschrift.plzOrt);
    exportDataField(state, felder.telefon, exporte, variable("telefonnr"), true,
                    textOf(parameter, "absender.prefix.telefonnr"));
    if (!felder.email.empty()) {
        exportDataField(state, felder.email, exporte, variable("email"), true,
                        textOf(parameter, "absender.prefix.email"));
    }
    return true;
}

bool BaseFixation2::exportiereVeranlagungszeitraumMonatQuartalJahr(SimplyTypedMap& exporte,
                                                                   std::string_view variable,
                                                                   std::string_view jahr,
                                                                   std::string_view zeitraum) {
    const printlog::Trace trace(CLASS, "exportiereVeranlagungszeitraumMonatQuartalJahr");
    exporte.setStringVariable(variable, concat(zeitraumText(zeitraum), ' ', jahr));
    return true;
}

}  // namespace tarvik::print2::businesslogic
