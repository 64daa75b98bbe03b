/*
 * Turns the single data block of a request into payload XML and hands the text back to the
 * request. write first checks the list and the block and returns without output if they do not
 * fit. Header, Vorsatz and grouped fields then go in this order through one XmlStreamWriter into a
 * local string. A std::runtime_error from the Vorsatz or the fields becomes a result code, while
 * the text written so far is still closed and delivered.
 */
#include "pomu2/xml/ErklSteuerWriter.h"

#include <stdexcept>

#include "platform/plugin2/Ergebniscode.h"
#include "pomu2/data/POMUErklDaten.h"
#include "pomu2/data/POMUNutzdatenListe.h"
#include "pomu2/xml/Namensraeume.h"
#include "pomu2/xml/VordruckGruppen.h"
#include "util/Strings.h"
#include "util/TarvikDate.h"
#include "util/text/Ascii.h"
#include "util/text/Concat.h"
#include "util/xml/Transcoding.h"
#include "util/xml/XmlStreamWriter.h"

namespace tarvik::pomu2 {
namespace {

using util::xml::XmlStreamWriter;

constexpr std::string_view NS = ERKL_SCHEMA_NAMESPACE;

// Returns the code it was given, so that a caller can log and answer in one statement.
int melde(iface::ILogger* logger, std::string_view text, int code) {
    if (logger != nullptr) {
        logger->error(text);
    }
    return code;
}

void schreibeNutzdatenHeader(const POMUDaten& daten, XmlStreamWriter& xml) {
    xml.writeStartElementNS(NS, "NutzdatenHeader");
    // An attribute goes to the start tag written last, so it must precede any text or child
    // element.
    xml.writeAttribute("version", daten.getNutzdatenHeaderVersion());
    xml.writeTextElementNS(NS, "NutzdatenTicket", daten.getNutzdatenTicket());
    xml.writeStartElementNS(NS, "Empfaenger");
    xml.writeAttribute("id", daten.getEmpfaengerId());
    xml.writeCharacters(daten.getEmpfaenger());
    xml.writeEndElement();
    xml.writeStartElementNS(NS, "Hersteller");
    xml.writeTextElementNS(NS, "ProduktName", daten.getProduktName());
    xml.writeTextElementNS(NS, "ProduktVersion", daten.getProduktVersion());
    xml.writeEndElement();
    xml.writeTextElementNS(NS, "DatenLieferant", daten.getDatenLieferant());
    xml.writeEndElement();
}

/// Now, where the block names no date.
util::TarvikDate ermittleErstellzeitpunkt(const POMUErklDaten& daten) {
    util::TarvikDate zeitpunkt;
    // Only a truly empty date means now, and an Erstellzeit beside it is ignored. A date of mere
    // blanks passes this test, is trimmed to nothing below and is refused.
    if (daten.getErstelldatum().empty()) {
        return zeitpunkt;
    }
    const std::string_view datum = util::trimView(daten.getErstelldatum());
    // Joined into one run of digits, so that a single check covers both: 20240131 and 093000 give
    // 20240131093000.
    const std::string text = concat(datum, util::trimView(daten.getErstellzeit()));
    // parseTimestamp would make zeros of whatever follows a character that is no digit.
    if (datum.empty() || !ascii::allDigits(text) || !util::parseTimestamp(text, zeitpunkt)) {
        throw std::runtime_error("Erstellzeit ist falsch und kann im ErklSteuerWriter nicht geparst werden");
    }
    return zeitpunkt;
}

void schreibeVorsatz(const POMUErklDaten& daten, XmlStreamWriter& xml) {
    xml.writeStartElementNS(NS, "Vorsatz");
    xml.writeAttribute("ordNrArt", daten.getOrdNrArt());
    xml.writeAttribute("unterfallart", daten.getUnterfallart());
    xml.writeAttribute("vorgang", daten.getVorgang());
    xml.writeOptionalTextElementNS(NS, "StNr", daten.getStNr());
    xml.writeOptionalTextElementNS(NS, "ID", daten.getId());
    xml.writeOptionalTextElementNS(NS, "IDEhefrau", daten.getIdEhefrau());
    xml.writeTextElementNS(NS, "Zeitraum", daten.getZeitraum());
    // Read once, so that date and time name the same moment. If it throws, the text breaks off
    // after Zeitraum with Vorsatz still open, and write closes it.
    const util::TarvikDate erstellt = ermittleErstellzeitpunkt(daten);
    xml.writeTextElementNS(NS, "Erstelldatum", erstellt.format("%Y%m%d"));
    xml.writeTextElementNS(NS, "Erstellzeit", erstellt.format("%H%M%S"));
    xml.writeTextElementNS(NS, "AbsName", daten.getAbsName());
    xml.writeTextElementNS(NS, "AbsStr", daten.getAbsStr());
    xml.writeTextElementNS(NS, "AbsPlz", daten.getAbsPlz());
    xml.writeTextElementNS(NS, "AbsOrt", daten.getAbsOrt());
    xml.writeTextElementNS(NS, "Copyright", daten.getCopyright());
    xml.writeTextElementNS(NS, "TeleNummer", daten.getTeleNummer());
    xml.writeEndElement();
}

void schreibeFeld(const FeldEintrag& feld, int usb, XmlStreamWriter& xml) {
    // Without a usb the Feld has no child and is written as an empty element, which needs no end
    // call. With one it must stay open for the Kz, hence the matching test below.
    if (usb == KEIN_USB) {
        xml.writeEmptyElementNS(NS, "Feld");
    } else {
        xml.writeStartElementNS(NS, "Feld");
    }
    xml.writeAttribute("format", feld.format);
    // Pads to two digits: 3 becomes 03, and 12 stays as it is.
    xml.writeAttribute("index", util::padLeft(std::to_string(feld.index), 2, '0'));
    xml.writeAttribute("nr", feld.nr);
    xml.writeAttribute("wert", feld.wert);
    if (usb != KEIN_USB) {
        xml.writeEmptyElementNS(NS, "Kz");
        // The stored number can differ from the delivered one: FeldAblage keeps a delivered usb
        // equal to KEIN_USB as USB_MINUS_ZWEI, since KEIN_USB marks a field without any.
        xml.writeAttribute("usb", std::to_string(gelieferterUsb(usb)));
        xml.writeEndElement();
    }
}

// The usb is part of what identifies a group, so all fields within one Vordruck element share it,
// although it is written at each Feld and not at the Vordruck.
void schreibeVordrucke(const VordruckGruppen& gruppen, XmlStreamWriter& xml) {
    for (const auto& [vordruck, felder] : gruppen) {
        xml.writeStartElementNS(NS, "Vordruck");
        xml.writeAttribute("lfdNr", std::to_string(vordruck.lfdNr));
        xml.writeAttribute("name", vordruck.name);
        for (const FeldEintrag& feld : felder) {
            schreibeFeld(feld, vordruck.usb, xml);
        }
        xml.writeEndElement();
    }
}

void setzeNamensraum(std::string_view praefix, XmlStreamWriter& xml) {
    // Must be settled before the first element is written, because the prefix shows in each tag of
    // NS. An empty prefix makes NS the default, and the names stand bare.
    if (praefix.empty()) {
        xml.setDefaultNamespace(NS);
    } else {
        xml.setPrefix(praefix, NS);
    }
    // The host puts the text into an envelope that declares the namespace.
    xml.setNamespacesWritten(true);
}

}  // namespace

int ErklSteuerWriter::write(iface::IVerarbeitungsKontext& anfrage,
                            const vaduravozu_22_0::IMetaDatenartVZApp& meta, iface::ILogger* logger,
                            const VordruckNamen& vordruckNamen) {
    using namespace iface::ergebniscode;
    constexpr std::string_view FALSCHER_TYP = "Nutzdatenliste entspricht nicht dem richtigen Typ";

    // The cast of a null pointer gives null, so a request without any list gets the same answer as
    // one with a list of another type.
    const auto* liste = dynamic_cast<const POMUNutzdatenListe*>(anfrage.getNutzdaten());
    if (liste == nullptr) {
        return melde(logger, FALSCHER_TYP, ALLGEMEINER_FEHLER);
    }
    if (liste->getAnzahl() != 1) {
        return melde(logger, "Falsche Anzahl an Nutzdaten Elementen in der Nutzdatenliste",
                     ALLGEMEINER_FEHLER);
    }
    const auto* daten = dynamic_cast<const POMUErklDaten*>(liste->getNutzdatenblock(0));
    if (daten == nullptr) {
        return melde(logger, FALSCHER_TYP, ALLGEMEINER_FEHLER);
    }

    std::string text;
    XmlStreamWriter xml(text, util::xml::ENCODING_NAME, true);
    setzeNamensraum(anfrage.getParameter().getNamespacePraefix(), xml);
    xml.writeStartElementNS(NS, "Nutzdatenblock");
    schreibeNutzdatenHeader(*daten, xml);
    xml.writeStartElement("Nutzdaten");
    int code = OK;
    try {
        xml.writeStartElementNS(NS, "Jahressteuererklaerung");
        xml.writeAttribute("version", "1");
        schreibeVorsatz(*daten, xml);
        // The grouping is complete before the first Vordruck is written. If it throws, the text
        // holds the Vorsatz but no form.
        schreibeVordrucke(gruppiereFelder(*daten, meta, vordruckNamen), xml);
    } catch (const std::runtime_error& fehler) {
        code = melde(logger, concat("Fehler beim Schreiben der NDS-XML: ", fehler.what()), SCHREIBFEHLER);
    }
    // Runs after a failure too. It closes whatever is still open, on success the three outer
    // elements that have no end call of their own, so the text is well-formed either way.
    xml.writeEndDocument();
    // The writer fills this string, so it may be moved away only once the document has ended.
    anfrage.setAusgabeXml(std::move(text));
    return code;
}

}  // namespace tarvik::pomu2
