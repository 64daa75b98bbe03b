/*
 * Checks the numbers, the recipient and the creation time in a declaration's header. The shape of
 * a value is mostly tested here, while defdaten from the shared Umgebung judges whether a tax
 * number, identification number or tax office is valid. The checks gather findings in a local
 * Befunde and carry on after one, so a single value can bring several, and then answer its code.
 * CheckErklEmpfaenger can instead leave early with a code that stops the processing.
 */
#include "pomu2/steps/IdentityChecks.h"

#include "pomu2/steps/Befunde.h"
#include "pomu2/steps/Kopfwerte.h"
#include "util/Strings.h"
#include "util/text/Ascii.h"
#include "util/text/Latin9.h"

namespace tarvik::pomu2 {
namespace {

constexpr std::size_t STNR_STELLEN = 13;
constexpr std::size_t IDNR_STELLEN = 11;
constexpr std::size_t FINANZAMT_STELLEN = 4;
constexpr std::size_t PLZ_STELLEN = 5;

/// The product whose tax numbers are checked for their shape alone.
constexpr std::string_view PRODUKT_OHNE_PRUEFZIFFER = "200";

bool istZiffernfolge(std::string_view text, std::size_t stellen) {
    // Callers rely on the exact length: it keeps their later substr calls in range and bounds the
    // number passed to toInt.
    return text.size() == stellen && ascii::allDigits(text);
}

bool istKorrektAufgebaut(std::string_view stNr, const POMUDaten& block, const iface::IDefdaten& defdaten) {
    if (block.getProduktName() == PRODUKT_OHNE_PRUEFZIFFER) {
        // The length must be tested before the index is used. The character after the four office
        // digits must be 0: "1234012345678" passes, "1234512345678" does not.
        return stNr.size() == STNR_STELLEN && util::isInteger(stNr) && stNr[FINANZAMT_STELLEN] == '0';
    }
    return defdaten.pruefeSteuernummer(stNr) == 0;
}

// Only these two exact texts turn on the flag that CheckIdNr hands to pruefeIdNr; the Testmerker
// is not trimmed.
bool erlaubtTestIdNr(std::string_view testmerker) {
    return testmerker == "700000004" || testmerker == "700000001";
}

bool istFinanzamt(std::string_view empfaenger, const iface::IDefdaten& defdaten) {
    // The digit test comes first, so toInt sees exactly four digits and its result is at most
    // 9999.
    return istZiffernfolge(empfaenger, FINANZAMT_STELLEN)
           && defdaten.istFinanzamtGueltig(util::toInt(empfaenger));
}

/// Numbers with equally many digits compare as their texts do.
bool liegtZwischen(std::string_view ziffern, std::string_view von, std::string_view bis) {
    return von <= ziffern && ziffern <= bis;
}

bool istDatum(std::string_view text) {
    // "20241301" fails because "13" is above "12", while "20240231" passes. The year may be any
    // four digits.
    return istZiffernfolge(text, 8) && liegtZwischen(text.substr(4, 2), "01", "12")
           && liegtZwischen(text.substr(6, 2), "01", "31");
}

bool istUhrzeit(std::string_view text) {
    // The highest time is "235959"; "240000" fails on the hour and "235960" on the seconds.
    return istZiffernfolge(text, 6) && liegtZwischen(text.substr(0, 2), "00", "23")
           && liegtZwischen(text.substr(2, 2), "00", "59") && liegtZwischen(text.substr(4, 2), "00", "59");
}

}  // namespace

int CheckErklStNr::process(POMUErklDaten& erklaerung, const Umgebung& umgebung) {
    // Every ordNrArt other than S skips the check, an empty one included.
    if (util::trimView(erklaerung.getOrdNrArt()) != "S") {
        iface::logInfo(logger(), "Keine Prüfung der Steuernummer, da eine Neuaufnahme vorliegt"_latin9);
        return ergebniscode::OK;
    }
    Befunde befunde(logger(), umgebung);
    const std::string_view stNr = util::trimView(erklaerung.getStNr());
    // An empty number does not end the check: it also fails the length test below, and for product
    // 200 the structure test too.
    if (stNr.empty()) {
        befunde.melde(regelnummer::STNR_LEER, "Die uebergebene Steuernummer ist leer");
    }
    if (stNr.size() != STNR_STELLEN) {
        befunde.melde(regelnummer::STNR_LAENGE, "Die uebergebene Steuernummer hat nicht genau 13 Stellen");
    }
    // For a recipient of kind F, number "1234012345678" needs recipient "1234". A number shorter
    // than four characters is harmless here, since substr from 0 just gives what there is.
    if (gehtAnFinanzamt(erklaerung)
        && stNr.substr(0, FINANZAMT_STELLEN) != util::trimView(erklaerung.getEmpfaenger())) {
        befunde.melde(regelnummer::STNR_FREMDES_FINANZAMT,
                      "Die ersten vier Stellen der Steuernummer stimmen nicht mit dem Empfaenger ueberein");
    }
    if (!istKorrektAufgebaut(stNr, erklaerung, umgebung.defdaten)) {
        befunde.melde(regelnummer::STNR_UNGUELTIG,
                      "Die uebergebene Steuernummer ist nicht korrekt aufgebaut.");
    }
    return befunde.code();
}

int CheckIdNr::process(POMUErklDaten& erklaerung, const Umgebung& umgebung) {
    const bool partner = person_ == Person::PARTNER;
    const std::string& idNr = partner ? erklaerung.getIdEhefrau() : erklaerung.getId();
    // A missing number is no finding here; whether one must be given is for other checks. A single
    // space is not empty and goes on to fail the length test.
    if (idNr.empty()) {
        return ergebniscode::OK;
    }
    Befunde befunde(logger(), umgebung);
    const std::string_view wessen = partner ? "ID des Lebenspartners" : "ID des Steuerpflichtigen";
    if (idNr.size() != IDNR_STELLEN) {
        befunde.melde(partner ? regelnummer::IDNR_PARTNER_LAENGE : regelnummer::IDNR_LAENGE, wessen,
                      " ist nicht 11 Ziffern lang");
    }
    // Runs after a wrong length as well, so one number can bring both findings.
    if (umgebung.defdaten.pruefeIdNr(idNr, erlaubtTestIdNr(umgebung.parameter.getTestmerker())) != 0) {
        befunde.melde(partner ? regelnummer::IDNR_PARTNER_UNGUELTIG : regelnummer::IDNR_UNGUELTIG, wessen,
                      " ist nicht korrekt");
    }
    return befunde.code();
}

int CheckErklEmpfaenger::process(POMUErklDaten& erklaerung, const Umgebung& umgebung) {
    Befunde befunde(logger(), umgebung);
    const std::string_view empfaenger = util::trimView(erklaerung.getEmpfaenger());
    if (empfaenger.empty() || util::trimView(erklaerung.getEmpfaengerId()) == EMPFAENGER_LAND) {
        befunde.melde(regelnummer::EMPFAENGER_UNZULAESSIG);
    }
    // Stops the processing instead of adding a finding. An empty recipient of kind F meets both
    // branches, because an empty text is not four digits.
    if (gehtAnFinanzamt(erklaerung) && !istFinanzamt(empfaenger, umgebung.defdaten)) {
        iface::logFehler(logger(), "Ungueltiger Eintrag im Empfaenger im NutzdatenHeader");
        return ergebniscode::UNGUELTIGER_EMPFAENGER;
    }
    return befunde.code();
}

int CheckAbsPlz::process(POMUErklDaten& erklaerung, const Umgebung& umgebung) {
    Befunde befunde(logger(), umgebung);
    const std::string_view plz = util::trimView(erklaerung.getAbsPlz());
    // The two tests are independent: "123456" is only too long, "12345a" is both invalid and too
    // long, and "123" passes.
    if (plz.empty() || !ascii::allDigits(plz)) {
        befunde.melde(regelnummer::ABS_PLZ_UNGUELTIG);
    }
    if (plz.size() > PLZ_STELLEN) {
        befunde.melde(regelnummer::ABS_PLZ_ZU_LANG);
    }
    return befunde.code();
}

int CheckErstellzeitpunkt::process(POMUErklDaten& erklaerung, const Umgebung& umgebung) {
    Befunde befunde(logger(), umgebung);
    // Date and time are tested separately, so that both can be reported in one run. The views
    // point into the declaration's own strings, which the getters return by reference.
    if (const std::string_view datum = util::trimView(erklaerung.getErstelldatum()); !istDatum(datum)) {
        befunde.melde(regelnummer::ERSTELLDATUM_UNGUELTIG, "Erstelldatum \"", datum,
                      "\" ist nicht Schema-Konform");
    }
    if (const std::string_view zeit = util::trimView(erklaerung.getErstellzeit()); !istUhrzeit(zeit)) {
        befunde.melde(regelnummer::ERSTELLZEIT_UNGUELTIG, "Erstellzeit \"", zeit,
                      "\" ist nicht Schema-Konform");
    }
    return befunde.code();
}

}  // namespace tarvik::pomu2
