#include "pomu2/services/PrintUtils.h"

#include <new>

#include <zlib.h>

#include "platform/plugin2/Ergebniscode.h"
#include "platform/plugin2/Log.h"
#include "pomu2/data/POMUErklDaten.h"
#include "pomu2/data/POMUNutzdatenListe.h"
#include "pomu2/services/PrintDaten.h"

namespace tarvik::pomu2 {
namespace {

using namespace iface::ergebniscode;

constexpr std::string_view EINSTELLUNG = "test.druckvorlage";

void logSchritt(iface::ILogger* logger, std::string_view operation, std::string_view text) {
    if (logger != nullptr) {
        logger->info(concat("tarvik::pomu2::PrintUtils::", operation), iface::KEINE_NUMMER, text,
                     iface::KEINE_NUMMER);
    }
}

/// Empty where the file cannot be read.
std::string leseVorlagendatei(std::string_view pfad, iface::ILogger* logger) {
    const auto datei = iface::erzeugeHostObjekt<iface::IFileSystemObject>();
    if (!datei) {
        iface::logError(logger,
                        "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        return {};
    }
    datei->setPfad(pfad);
    if (datei->pruefePfad() == iface::IFileSystemObject::IST_DATEI) {
        iface::logInfo(logger, concat("Die Einstellung \"", EINSTELLUNG,
                                      "\" enthaelt keine XML-Praeambel. Interpretiere sie als Dateipfad."));
        if (std::string inhalt; datei->leseDatei(inhalt)) {
            return inhalt;
        }
    } else if (pfad.empty()) {
        return {};
    }
    iface::logError(logger, "Die Datei aus der Einstellung \"", EINSTELLUNG,
                    "\" konnte nicht gelesen werden");
    return {};
}

/// Empty where the settings give none.
std::string externeVorlage(const iface::IEinstellungen& einstellungen, iface::ILogger* logger) {
    std::string text;
    if (einstellungen.leseText(EINSTELLUNG, text) != 0) {
        iface::logError(logger, "Die Einstellung \"", EINSTELLUNG, "\" konnte nicht ausgelesen werden");
    }
    return text.find("<?xml") != std::string::npos ? text : leseVorlagendatei(text, logger);
}

int keineNutzdaten(iface::ILogger* logger) {
    iface::logError(logger, "Keine Nutzdaten vorhanden");
    return ALLGEMEINER_FEHLER;
}

/// The block holds no value for a field with an unreadable sub-area, so a printout would silently lack it.
bool istVollstaendig(const POMUDaten& block) {
    const auto* erklaerung = dynamic_cast<const POMUErklDaten*>(&block);
    return erklaerung == nullptr || erklaerung->getNotParsableUntersachbereiche().empty();
}

}  // namespace

std::string PrintUtils::getDruckvorlageInformation(const DruckvorlageBeschreibung& beschreibung) {
    return concat(beschreibung.datei, '*', beschreibung.label);
}

bool PrintUtils::getPageDescription(std::span<const unsigned char> druckvorlage,
                                    const DruckvorlageBeschreibung& beschreibung, std::string& text,
                                    const iface::IEinstellungen* einstellungen, iface::ILogger* logger) {
    text = einstellungen != nullptr ? externeVorlage(*einstellungen, logger) : std::string();
    if (!text.empty()) {
        logSchritt(logger, "getPageDescription",
                   concat("Externe Druckvorlage aus Einstellung \"", EINSTELLUNG, "\" verwendet"));
        return true;
    }
    text.resize(beschreibung.groesse);
    uLongf groesse = beschreibung.groesse;
    const int antwort =
        uncompress(reinterpret_cast<Bytef*>(text.data()), &groesse, druckvorlage.data(), druckvorlage.size());
    // A lack of memory is none of the template's faults.
    if (antwort == Z_MEM_ERROR) {
        throw std::bad_alloc();
    }
    return antwort == Z_OK;
}

int PrintUtils::doPrinting(iface::IVerarbeitungsKontext& anfrage, print2::IPrintEngine& engine,
                           const iface::IDefdaten& defdaten, iface::IHostObjekt* druckArgument,
                           std::string_view druckvorlage, vaduravozu_22_0::IVRValidator& validator,
                           iface::ILogger* logger) {
    const auto* bloecke = dynamic_cast<const POMUNutzdatenListe*>(anfrage.getNutzdaten());
    if (bloecke == nullptr) {
        return keineNutzdaten(logger);
    }
    const int anzahl = bloecke->getAnzahl();
    try {
        for (int i = 0; i < anzahl; ++i) {
            const POMUDaten* block = bloecke->getNutzdatenblock(i);
            if (block == nullptr) {
                return keineNutzdaten(logger);
            }
            if (!istVollstaendig(*block)) {
                iface::logError(logger, "Ein Feld mit nicht numerischem Untersachbereich ist nicht druckbar");
                return ALLGEMEINER_FEHLER;
            }
            const PrintDaten daten(block, validator, anfrage.getParameter(), defdaten, logger);
            logSchritt(logger, "doPrinting", "Beginn PDF-Erstellung");
            const int code = engine.erstellePdf(anfrage, daten, druckvorlage, anzahl > 1, druckArgument);
            if (code != OK) {
                iface::logError(logger, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ", code);
                return code;
            }
            // The file is written, and a line without memory does not undo it.
            try {
                logSchritt(logger, "doPrinting", "Ende PDF-Erstellung: Kein Fehler");
            } catch (const std::bad_alloc&) {
            }
        }
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& fehler) {
        iface::logError(logger, "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", fehler.what());
        return ALLGEMEINER_FEHLER;
    }
    return OK;
}

}  // namespace tarvik::pomu2
