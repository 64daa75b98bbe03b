/*
 * Records the findings of a run and passes them to the XML writer, which fetches each description
 * through a callback. Every entry keeps a pointer to the block that was current when it was added,
 * so the block has to be set first. Errors pass the limit check and then nimmAuf, which keeps the
 * counters in step with the list; hints bypass both.
 */
#include "pomu2/xml/PomuErgebnis.h"

#include <algorithm>

#include "platform/plugin2/Log.h"
#include "pomu2/data/FeldNamen.h"
#include "pomu2/data/POMUErklDaten.h"
#include "pomu2/xml/ErgebnisXml.h"
#include "util/Strings.h"

namespace tarvik::pomu2 {
namespace {

/// Every finding repeats the ticket, so a long one is cut where the copies would fill the memory.
std::size_t maxTicketLaenge(std::size_t anzahlFehler) {
    constexpr std::size_t ALLE_KOPIEN = 16 * 1024 * 1024;
    constexpr std::size_t NIE_GEKUERZT = 256;
    // With 1000 findings each ticket may have 16777 bytes. From 65536 findings on the share would
    // be 256 or less, so the lower bound takes over. The count must not be zero.
    return std::max(NIE_GEKUERZT, ALLE_KOPIEN / anzahlFehler);
}

std::size_t leseMaxFehler(const iface::IEinstellungen* einstellungen, iface::ILogger* logger) {
    constexpr std::string_view SCHLUESSEL = "validieren.fehler_max";
    int wert = 0;
    // An unreadable or negative setting is logged and gives 0, which istVoll takes as no limit.
    // Without a settings object the result is also 0, but nothing is logged.
    if (einstellungen != nullptr && (einstellungen->leseZahl(SCHLUESSEL, wert) != 0 || wert < 0)) {
        iface::logFehler(logger, "Fehler beim Auslesen der Einstellung \"", SCHLUESSEL, '"');
        return 0;
    }
    return static_cast<std::size_t>(wert);
}

void beschreibeFeld(const ErgebnisEintrag& fehler, std::vector<ErgebnisElement::Angabe>& angaben) {
    const POMUIdentifier& feld = fehler.feld;
    angaben.push_back({"Feldidentifikator", ermittleFeldName(feld)});
    angaben.push_back({"Mehrfachzeilenindex", std::to_string(feld.getIndices().back())});
    angaben.push_back({"LfdNrVordruck", std::to_string(feld.getIndices().front())});
    // Without a sub-area number the text stored with the finding is used, which is empty unless
    // addFehlerMitUntersachbereich supplied one.
    angaben.push_back({"Untersachbereich", feld.getUsb() == KEIN_USB
                                               ? fehler.untersachbereich
                                               : std::to_string(gelieferterUsb(feld.getUsb()))});
    // Other kinds of block have no such number, and the entry is then left out rather than written
    // empty.
    if (const auto* erklDaten = dynamic_cast<const POMUErklDaten*>(fehler.nutzdaten)) {
        angaben.push_back({"PrivateKennnummer", erklDaten->getPrivateKennnummer(feld)});
    }
}

ErgebnisElement beschreibeFehler(const ErgebnisEintrag& fehler, std::size_t ticketLaenge) {
    // Checked here and not on recording, so a finding added before any block was set is accepted
    // and only stops the writing.
    if (fehler.nutzdaten == nullptr) {
        throw PomuErgebnis::XmlError(
            "Fehler kann zum Fehlerrueckgabe-XML nicht hinzugefuegt werden, da er einen keinen gueltigen "
            "Verweis auf Nutzdaten enthaelt.");
    }
    const std::string& ticket = fehler.nutzdaten->getNutzdatenTicket();
    ErgebnisElement element;
    element.angaben.push_back({"Nutzdatenticket", ticket.empty() ? "-" : ticket.substr(0, ticketLaenge)});
    if (!fehler.feld.getName().empty()) {
        beschreibeFeld(fehler, element.angaben);
    }
    element.angaben.push_back({"RegelName", fehler.regelName});
    element.angaben.push_back({"FachlicheFehlerId", fehler.fehlerId});
    element.angaben.push_back({"Text", fehler.text});
    return element;
}

ErgebnisElement beschreibeErfolg(const POMUErklDaten& daten) {
    // The tax number is given only for this kind, compared after trimming; otherwise the entry
    // stays, with an empty value.
    const bool neuaufnahme = util::trimView(daten.getOrdNrArt()) == "O";
    return {{{"Telenummer", daten.getTeleNummer()}, {"Ordnungsbegriff", neuaufnahme ? daten.getStNr() : ""}}};
}

}  // namespace

PomuErgebnis::PomuErgebnis(iface::ILogger* logger, const iface::IVerarbeitungsKontext* anfrage,
                           const iface::IFehlertexte* fehlerTexte, const iface::IEinstellungen* einstellungen)
    : fehlerTexte_(fehlerTexte), anfrage_(anfrage), maxFehler_(leseMaxFehler(einstellungen, logger)) {}

void PomuErgebnis::addHinweis(std::string_view regelName, std::string_view fehlerId, const IIdentifier& feld,
                              const IIdentifier& feldIntern, std::string_view text,
                              Fehlerkategorie kategorie) {
    // Goes straight into its own list, so hints neither use up the error limit nor change the
    // counts of getAnzahl.
    hinweise_.push_back({aktuelleNutzdaten_, std::string(regelName), std::string(fehlerId),
                         POMUIdentifier(feld), POMUIdentifier(feldIntern), std::string(text), kategorie});
}

void PomuErgebnis::addFehler(std::string_view regelName, std::string_view fehlerId, const IIdentifier& feld,
                             const IIdentifier& feldIntern, std::string_view text,
                             Fehlerkategorie kategorie) {
    addFehlerMitUntersachbereich(regelName, fehlerId, feld, feldIntern, text, kategorie, {});
}

void PomuErgebnis::addFehlerMitUntersachbereich(std::string_view regelName, std::string_view fehlerId,
                                                const IIdentifier& feld, const IIdentifier& feldIntern,
                                                std::string_view text, Fehlerkategorie kategorie,
                                                std::string_view untersachbereich) {
    // Without a request object the exception does not apply, and the finding is recorded like
    // others. A dropped one takes no place under the limit and is not counted.
    const bool erlaubteTestnummer =
        fehlerId == "testIDNummer" && anfrage_ != nullptr && anfrage_->getOptionen().isTestIdNrErlaubt();
    if (!erlaubteTestnummer && !istVoll()) {
        nimmAuf({aktuelleNutzdaten_, std::string(regelName), std::string(fehlerId), POMUIdentifier(feld),
                 POMUIdentifier(feldIntern), std::string(text), kategorie, std::string(untersachbereich)});
    }
}

void PomuErgebnis::addFehlerMitNummer(std::string_view regelName, int regelNummer, const IIdentifier& feld,
                                      const IIdentifier& feldIntern, Fehlerkategorie kategorie) {
    addFehler(regelName, std::to_string(regelNummer), feld, feldIntern, fehlertext(regelNummer), kategorie);
}

void PomuErgebnis::addPruefFehler(int regelNummer, std::string text) {
    if (!istVoll()) {
        // The field stays without a name, so beschreibeFehler leaves out the field details. The
        // category keeps its default, so the finding counts as a WERT_FEHLER.
        nimmAuf({.nutzdaten = aktuelleNutzdaten_,
                 .fehlerId = std::to_string(regelNummer),
                 .text = text.empty() ? fehlertext(regelNummer) : std::move(text)});
    }
}

int PomuErgebnis::getAnzahl(Fehlerkategorie kategorie) const {
    switch (kategorie) {
        case Fehlerkategorie::AUSLASSUNGS_FEHLER: return anzahlAuslassungsfehler_;
        case Fehlerkategorie::WERT_FEHLER: return anzahlWertfehler_;
    }
    return 0;
}

void PomuErgebnis::writeFehlerrueckgabeXml(std::string& puffer, bool ohneErfolgsangaben) const {
    // The check for an empty list keeps maxTicketLaenge from dividing by zero. The length is
    // worked out once, as it is the same for all findings.
    const std::size_t ticketLaenge = fehler_.empty() ? 0 : maxTicketLaenge(fehler_.size());
    ErgebnisInhalt inhalt{.anzahlFehler = fehler_.size(),
                          .fehler = [&](std::size_t i) { return beschreibeFehler(fehler_[i], ticketLaenge); },
                          .maxFehler = maxFehler_};
    // The success details come from the block that is current at the time of writing, whichever
    // blocks the findings belong to. No block, or one of another type, gives none.
    const auto* erklDaten = dynamic_cast<const POMUErklDaten*>(aktuelleNutzdaten_);
    if (erklDaten != nullptr && !ohneErfolgsangaben) {
        inhalt.erfolg = beschreibeErfolg(*erklDaten);
    }
    // Assigned only once the whole document has been built, so an XmlError from the callback
    // leaves the old content in place.
    puffer = schreibeErgebnisXml(puffer, inhalt);
}

bool PomuErgebnis::istVoll() const {
    // With a limit of 3 the third error is still taken and the fourth is dropped.
    return maxFehler_ != 0 && fehler_.size() >= maxFehler_;
}

std::string PomuErgebnis::fehlertext(int regelNummer) const {
    return fehlerTexte_ == nullptr ? std::string() : fehlerTexte_->getFehlertext(regelNummer);
}

// Does not check the limit itself; callers ask istVoll first. Appending to fehler_ elsewhere would
// leave the counters behind.
void PomuErgebnis::nimmAuf(ErgebnisEintrag eintrag) {
    anzahlAuslassungsfehler_ += eintrag.kategorie == Fehlerkategorie::AUSLASSUNGS_FEHLER ? 1 : 0;
    anzahlWertfehler_ += eintrag.kategorie == Fehlerkategorie::WERT_FEHLER ? 1 : 0;
    fehler_.push_back(std::move(eintrag));
}

}  // namespace tarvik::pomu2
