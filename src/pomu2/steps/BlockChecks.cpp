/*
 * Checks the blocks of a request before they are used further. Two steps look at the list as a
 * whole and first make sure that it exists and is not empty; the others look at one block at a
 * time. Findings that belong to a rule or a field go into the shared result of the call and are
 * answered with BEFUNDE, whereas structural problems are only logged and returned as a code of
 * their own.
 */
#include "pomu2/steps/BlockChecks.h"

#include <set>
#include <stdexcept>

#include "pomu2/steps/Befunde.h"
#include "pomu2/steps/Bloecke.h"
#include "rules/base/meta/IMetaFeld.h"
#include "util/Strings.h"
#include "util/text/Latin9.h"

namespace tarvik::pomu2 {
namespace {

// Keeps two failures apart: a null list means foreign or incomplete data, an empty one means that
// nothing was delivered. Callers may dereference the list only after OK.
int pruefeVorhanden(const POMUNutzdatenListe* bloecke, iface::ILogger* logger) {
    if (bloecke == nullptr) {
        iface::logFehler(logger, FREMDE_NUTZDATEN);
        return ergebniscode::INKONSISTENTER_ZUSTAND;
    }
    if (bloecke->getAnzahl() == 0) {
        iface::logFehler(logger, "Interner Fehler: Es liegen keine Nutzdaten vor");
        return ergebniscode::INTERNER_FEHLER;
    }
    return ergebniscode::OK;
}

}  // namespace

int NoSammeldatenAllowed::process(iface::IVerarbeitungsKontext& anfrage, const Umgebung& /*umgebung*/) {
    const POMUNutzdatenListe* bloecke = bloeckeVon(anfrage);
    if (const int code = pruefeVorhanden(bloecke, logger()); code != ergebniscode::OK) {
        return code;
    }
    if (bloecke->getAnzahl() > 1) {
        iface::logFehler(logger(), "Mehr als ein Nutzdatenblock gefunden. "
                                   "Sammeldaten sind bei dieser Datenart nicht erlaubt.");
        return ergebniscode::SAMMELDATEN_NICHT_ERLAUBT;
    }
    return ergebniscode::OK;
}

int CheckNutzdatenTickets::process(iface::IVerarbeitungsKontext& anfrage, const Umgebung& /*umgebung*/) {
    const POMUNutzdatenListe* bloecke = bloeckeVon(anfrage);
    if (const int code = pruefeVorhanden(bloecke, logger()); code != ergebniscode::OK) {
        return code;
    }
    iface::logDebug(logger(), "NutzdatenTickets-Checks");
    // The set holds views, not copies, so the ticket texts must stay unchanged until the loop
    // ends.
    std::set<std::string_view> tickets;
    for (int i = 0; i < bloecke->getAnzahl(); ++i) {
        const std::string& ticket = bloecke->getNutzdatenblock(i)->getNutzdatenTicket();
        // insert reports false in `second` if the ticket is already there. With the tickets A, B,
        // A the third block ends the check, and later duplicates are not logged.
        if (!tickets.insert(ticket).second) {
            iface::logFehler(logger(), "Nutzdatenticket ", ticket, " kommt mehrfach vor");
            return ergebniscode::DOPPELTES_NUTZDATENTICKET;
        }
    }
    return ergebniscode::OK;
}

int CheckAuthentification::process(POMUDaten& block, const Umgebung& umgebung) {
    // A field holding only blanks counts as not signed.
    const bool signiert = !util::trimView(block.getWert(feld_)).empty();
    Befunde befunde(logger(), umgebung);
    // Either mismatch is a finding, each with its own rule number: a signature without
    // authentication, or authentication without a signature. No text is passed, so melde writes no
    // log line.
    if (signiert != umgebung.parameter.isAuthentifiziert()) {
        befunde.melde(signiert ? regelnummer::SIGNATUR_OHNE_AUTHENTIFIZIERUNG
                               : regelnummer::AUTHENTIFIZIERUNG_OHNE_SIGNATUR);
    }
    return befunde.code();
}

int CheckNotParsableUntersachbereiche::process(POMUDaten& block, const Umgebung& umgebung) {
    const auto* erklaerung = dynamic_cast<const POMUErklDaten*>(&block);
    if (erklaerung == nullptr) {
        return ergebniscode::INTERNER_FEHLER;
    }
    const auto& felder = erklaerung->getNotParsableUntersachbereiche();
    // Every affected field gets its own error before the step answers, so the user sees all of
    // them in one run.
    for (const auto& [feld, usbText] : felder) {
        const std::string text = concat("Für das Feld '$"_latin9, block.getFeldBezeichner(feld), '@', usbText,
                                        "$' wurde kein oder ein ungültiger USB angegeben."_latin9);
        umgebung.ergebnis.addFehlerMitUntersachbereich(vaduravozu_22_0::FORMALE_PRUEFUNG, "keinUsbAngegeben",
                                                       feld, feld, text, Fehlerkategorie::WERT_FEHLER,
                                                       usbText);
    }
    return felder.empty() ? ergebniscode::OK : ergebniscode::BEFUNDE;
}

int CheckEingefuegtKennzeichen::process(POMUDaten& block, const Umgebung& /*umgebung*/) {
    int code = ergebniscode::OK;
    for (const FeldWerte::Spalte* spalte : block.getWerte().getSpalten()) {
        const FeldWerte::Spalte& werte = *spalte;
        const std::string& name = werte.name();
        // The record and the verdict stored with a column count only if they come from this very
        // metadata object, which is compared by address. Otherwise the field is looked up by its
        // name.
        const bool gemerkt = werte.quelle == &meta_;
        // A stored JA saves the lookup and the test of the mark; any other stored verdict still
        // goes through beanstandung.
        if (gemerkt && werte.lieferbar == Lieferbar::JA) {
            continue;
        }
        std::string grund;
        try {
            grund = beanstandung(name, gemerkt ? werte.feld : meta_.getMetaFeld(name));
        } catch (const std::runtime_error& fehler) {
            // A failing lookup ends the check at once and replaces the code of objections already
            // logged.
            iface::logFehler(logger(), "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"",
                             name, "\" : ", fehler.what());
            return ergebniscode::INTERNER_FEHLER;
        }
        if (!grund.empty()) {
            code = ergebniscode::UNERWARTETE_ELEMENTE;
            // One line is logged for each value, so an objectionable field that occurs three times
            // appears three times. The loop over the columns goes on, so that further fields are
            // reported too.
            for (std::size_t i = 0; i < werte.size(); ++i) {
                iface::logFehler(logger(), grund);
            }
        }
    }
    return code;
}

std::string CheckEingefuegtKennzeichen::beanstandung(std::string_view name,
                                                     const vaduravozu_22_0::IMetaFeld* feld) {
    if (feld == nullptr) {
        return concat("Unbekanntes Feld \"", name,
                      "\" - Meta-Informationen nicht gefunden, "
                      "evtl. ist der XML-Datensatz nicht korrekt aufgebaut.");
    }
    // Only the marks J and P bar a field from delivery; with any other value the reason stays
    // empty.
    const std::string_view kennzeichen =
        vaduravozu_22_0::metaWert<std::string>(*feld, vaduravozu_22_0::KEY_EingefuegtKennzeichen);
    if (kennzeichen == "J" || kennzeichen == "P") {
        return concat("Nutzdaten enthalten das Feld \"", name,
                      R"(" mit dem Eingefuegt-Kennzeichen "J" oder "P")");
    }
    return {};
}

}  // namespace tarvik::pomu2
