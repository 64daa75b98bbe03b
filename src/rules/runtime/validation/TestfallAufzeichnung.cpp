/*
 * Turns one validation call into a single debug message: a heading built from the metadata, then
 * XML with the call's arguments, the fields that the data wrapper iterates over and the messages
 * that the result wrapper holds. The destructor starts the work, and the helpers append to one
 * string in document order. The objects passed to the constructor by reference or pointer are read
 * only at that point, so they must outlive the recording. The logger receives the finished text,
 * and also a warning if a display setting is tied to a single field.
 */
#include "rules/runtime/validation/TestfallAufzeichnung.h"

#include <boost/date_time/gregorian/greg_calendar.hpp>

#include "rules/base/MetaAbfragen.h"
#include "rules/base/Texte.h"

namespace vaduravozu_22_0 {
namespace {

std::string attribut(std::string_view name, std::string_view wert) {
    // The leading space lets calls be strung together straight after an element's name. Only the
    // value is escaped, so the name must already be a valid XML attribute name.
    return concat(' ', name, "=\"", escapeXml(wert), '"');
}

std::string testfallKopf(const IMetaDataValidierung& meta) {
    return concat("Validierungsergebnis (", meta.getAnwendung(), '_', meta.getDatenart(), '_',
                  vzOderAppVersion(meta), ' ', meta.getVersion(), "): ");
}

std::string_view name(Pruefungsart art) {
    switch (art) {
        case Pruefungsart::nurFormalOhnePflichtFeldPruefung: return "nurFormalOhnePflichtFeldPruefung";
        case Pruefungsart::gesamtPruefungMitAbbruchBeiFormalenFehlern:
            return "gesamtPruefungMitAbbruchBeiFormalenFehlern";
        case Pruefungsart::gesamtPruefung: return "gesamtPruefung";
    }
    // Reached only by a value outside the enumerators, which then shows up as an empty attribute.
    // The switch has no default, so a compiler can warn when a new enumerator is not handled.
    return {};
}

std::string_view name(Regelart art) {
    switch (art) {
        case Regelart::FEHLER: return "FEHLER";
        case Regelart::HINWEIS: return "HINWEIS";
        case Regelart::ALLE: return "ALLE";
    }
    return {};
}

std::string datumText(Tageszahl tag) {
    // Day and month become int through the parameter and get a leading zero below 10, so 7 March
    // 2024 reads 07.03.2024. The day number must be counted as Boost's Gregorian calendar counts
    // it.
    const auto zweistellig = [](int zahl) { return concat(zahl < 10 ? "0" : "", zahl); };
    const auto datum = boost::gregorian::gregorian_calendar::from_day_number(tag);
    return concat(zweistellig(datum.day), '.', zweistellig(datum.month), '.', static_cast<int>(datum.year));
}

void schreibeFeld(const IIdentifier& feld, std::string& xml) {
    xml += concat("<Feld", attribut("name", identifierPfad(feld)), "/>");
}

void schreibeDarstellungsInfo(ILogger& logger, const ValidierungsModus& modus, std::string& xml) {
    const auto& eintraege = modus.darstellungsInformation.getEintraege();
    if (eintraege.empty()) {
        return;
    }
    xml += "<DarstellungsInfo";
    for (const auto& [schluessel, wert] : eintraege) {
        const auto& [einstellung, feld] = schluessel;
        // The warning does not hold the entry back: it is written like the others, but without the
        // field's name. As the text is built only while debug is enabled, this warning depends on
        // that level too.
        if (!feld.empty()) {
            logger.warn(
                concat("Die DarstellungsInformation '", einstellung, "' wurde für das Feld '"_latin9, feld,
                       "' definiert. Es wird nicht erwartet, dass eine Darstellungsinformation für nur "
                       "ein Feld definiert ist."_latin9));
        }
        xml += attribut(einstellung, wert);
    }
    xml += " />";
}

void schreibeModus(const ValidierungsModus& modus, std::string& xml) {
    xml += concat("<Modus", attribut("pruefungsart", name(modus.pruefungsart)),
                  attribut("regelart", name(modus.regelart)),
                  attribut("aktuellesDatumFuerTest", datumText(modus.aktuellesDatumFuerTest)), "/>");
}

void schreibeMeldung(const AufgezeichneteMeldung& meldung, const DatenWrapper& daten, std::string& xml) {
    // Both flags are two-way choices: whatever is not FEHLER is written as a hint, and whatever is
    // not WERT_FEHLER as an omission.
    const bool istFehler = meldung.art == ErgebnisFacade::Art::FEHLER;
    const bool istWertFehler = meldung.kategorie == Fehlerkategorie::WERT_FEHLER;
    xml += concat("<Fehler", attribut("name", identifierPfad(meldung.feld)),
                  attribut("meldungsart", istFehler ? "Fehler" : "Hinweis"), attribut("id", meldung.fehlerId),
                  attribut("regel", meldung.regelName),
                  attribut("kategory", istWertFehler ? "WERT_FEHLER" : "AUSLASSUNGS_FEHLER"),
                  attribut("fehlerText", daten.ersetzeFeldBezeichner(meldung.text)), "/>");
}

}  // namespace

TestfallAufzeichnung::~TestfallAufzeichnung() {
    // A destructor is noexcept by default, so an exception leaving it would end the program, even
    // where the validation itself succeeded.
    try {
        schreibeTestfall();
    } catch (...) {
        // The logger itself fails, so there is nobody to tell, and the validation's outcome stands.
    }
}

void TestfallAufzeichnung::schreibeTestfall() const {
    if (!logger_.isDebugEnabled()) {
        return;
    }
    // Built before the try block because the handler needs it as well. If this line throws,
    // nothing is logged and the destructor swallows the exception.
    const std::string kopf = testfallKopf(meta_);
    try {
        logger_.debug(kopf + erzeugeTestfallText());
    } catch (...) {
        logger_.debug(kopf + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ");
    }
}

std::string TestfallAufzeichnung::erzeugeTestfallText() const {
    // A null list and an empty one differ: null gives checkAll, while an empty list gives check
    // without a field element after it.
    std::string xml = concat(R"(<Testfall aktiv="ja" nr="0" beschreibung="")",
                             attribut("methodName", relevanteFelder_ == nullptr ? "checkAll" : "check"), '>');
    if (relevanteFelder_ != nullptr) {
        for (const IIdentifier* feld : *relevanteFelder_) {
            schreibeFeld(*feld, xml);
        }
    }
    for (const auto& bedingung : bedingungen_) {
        xml += concat("<ApplBed", attribut("appl", bedingung.first), "/>");
    }
    schreibeDarstellungsInfo(logger_, modus_, xml);
    schreibeModus(modus_, xml);

    xml += "<Daten>";
    // The iterator stands on an element while hasNext() is true, so the identifier is read before
    // next() moves on.
    for (const auto eintrag = daten_.createIterator(); eintrag->hasNext(); eintrag->next()) {
        schreibeFeld(eintrag->getIdentifier(), xml);
    }
    xml += "</Daten><Ergebnis>";
    for (const AufgezeichneteMeldung& meldung : ergebnis_.getMeldungen()) {
        schreibeMeldung(meldung, daten_, xml);
    }
    return xml + "</Ergebnis></Testfall>";
}

}  // namespace vaduravozu_22_0
