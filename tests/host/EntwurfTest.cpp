// What was read, checked or not, prints as a draft and writes as payload XML however little it holds, or the
// host says with a code of its own, and in its own words, why it cannot.

#include <gmock/gmock.h>

#include "host/Beispiele.h"
#include "host/Host.h"
#include "platform/print2/Druckauftrag.h"
#include "support/Pdf.h"

namespace tarvik::host {
namespace {

using namespace iface::ergebniscode;
using testing::HasSubstr;

/// Whether `grund` holds the words of a standard library's exception, which name none of our faults.
bool klingtNachBibliothek(std::string_view grund) {
    // Matched as plain substrings, with case, so a message of the host's own that holds one of
    // these words fails too.
    constexpr std::string_view WORTE[] = {
        "basic_string", "__pos", "__size",       "std::",    "substr",    "vector",          "stoi",
        "stol",         "stod",  "out_of_range", "bad_cast", "bad_alloc", "invalid_argument"};
    return std::any_of(std::begin(WORTE), std::end(WORTE),
                       [&](std::string_view wort) { return grund.find(wort) != std::string_view::npos; });
}

// Puts `inhalt` between the first `<element>` and the first closing tag, as it stands, without
// escaping. The start tag must have no attributes; the 2 skips its angle brackets.
std::string mitInhalt(std::string_view xml, std::string_view element, std::string_view inhalt) {
    const std::size_t anfang = xml.find(concat('<', element, '>'));
    const std::size_t ende = xml.find(concat("</", element, '>'));
    EXPECT_TRUE(anfang != std::string_view::npos && ende != std::string_view::npos) << element;
    return concat(xml.substr(0, anfang + element.size() + 2), inhalt, xml.substr(ende));
}

// Replaces the first `wert` after the field's `nr`, so `nr` must come first in the element, or the
// next field's value would change. The quotes in the search keep a number from matching a longer
// one that begins with it; 6 is the length of wert=" with its quote.
std::string mitWert(std::string_view xml, std::string_view nr, std::string_view wert) {
    const std::size_t feld = xml.find(concat("nr=\"", nr, '"'));
    const std::size_t anfang = xml.find("wert=\"", feld) + 6;
    EXPECT_NE(feld, std::string_view::npos) << nr;
    return concat(xml.substr(0, anfang), wert, xml.substr(xml.find('"', anfang)));
}

// One document with what print and write must answer. The two codes are independent: a date of
// letters prints but does not write, and an overlong tax number writes but does not print.
struct Fall {
    std::string wie;
    std::string xml;
    Dialekt dialekt;
    /// The printout's name; empty where print answers a code.
    std::string datei;
    int druckCode = OK;
    int schreibCode = OK;
};

// Builds the same cases for both dialects. A printout's name is the year, the tax number and
// _Preview.pdf, with nothing in the place of what is missing: 2014 and 9181081508155 give
// 20149181081508155_Preview.pdf, and without a number 2014_Preview.pdf. A new case puts its StNr
// there too, so K and the year 4 give 4K_Preview.pdf.
std::vector<Fall> faelle() {
    std::vector<Fall> liste;
    // With the year and the suffix of 12 characters, 300 digits make a name of 316 bytes.
    const std::string lang(300, '7');
    for (const auto& [beispielname, dialekt] :
         {std::pair("typical.xml", Dialekt::ENTRY), std::pair("typical-payload.xml", Dialekt::PAYLOAD)}) {
        const std::string typisch = beispiel(beispielname);
        // Turns the filing into a new case, for the rows below that then empty or shorten its
        // StNr.
        const std::string neu = ersetze(typisch, "ordNrArt=\"S\"", "ordNrArt=\"O\"");
        const std::vector<Fall> eigene = {
            {"no block", "<a/>", dialekt, "_Preview.pdf"},
            {"an empty block", "<DatenTeil><Nutzdatenblock/></DatenTeil>", dialekt, "_Preview.pdf"},
            {"an empty header and Vorsatz",
             ersetze(
                 ersetze(typisch, "<Vorsatz ordNrArt=\"S\" unterfallart=\"77\" vorgang=\"01\">", "<Vorsatz>"),
                 "<NutzdatenHeader version=\"11\">", "<NutzdatenHeader>"),
             dialekt, "20149181081508155_Preview.pdf"},
            {"no year", mitInhalt(typisch, "Zeitraum", ""), dialekt, "9181081508155_Preview.pdf"},
            {"a year of one digit", mitInhalt(typisch, "Zeitraum", "4"), dialekt,
             "49181081508155_Preview.pdf"},
            {"a year of two digits", mitInhalt(typisch, "Zeitraum", "14"), dialekt,
             "149181081508155_Preview.pdf"},
            {"no tax number", mitInhalt(typisch, "StNr", ""), dialekt, "2014_Preview.pdf"},
            {"a tax number of one digit", mitInhalt(typisch, "StNr", "9"), dialekt, "20149_Preview.pdf"},
            {"a new case without number or year", mitInhalt(mitInhalt(neu, "StNr", ""), "Zeitraum", ""),
             dialekt, "_Preview.pdf"},
            {"a new case of one character each",
             ersetze(mitInhalt(mitInhalt(neu, "StNr", "K"), "Zeitraum", "4"), ">9181<", ">9<"), dialekt,
             "4K_Preview.pdf"},
            {"no recipient", ersetze(typisch, ">9181</Empfaenger>", "></Empfaenger>"), dialekt,
             "20149181081508155_Preview.pdf"},
            {"empty names", mitWert(mitWert(typisch, "6000016", ""), "6000011", ""), dialekt,
             "20149181081508155_Preview.pdf"},
            {"empty and short amounts", mitWert(mitWert(typisch, "6000401", ""), "6001201", "1"), dialekt,
             "20149181081508155_Preview.pdf"},
            {"a date of letters", mitInhalt(typisch, "Erstelldatum", "Mai"), dialekt,
             "20149181081508155_Preview.pdf", OK, SCHREIBFEHLER},
            // No file system takes a name of more than 255 bytes.
            {"a tax number too long to name a file", mitInhalt(typisch, "StNr", lang), dialekt, "",
             print2::druckfehler::AUSGABE},
        };
        liste.insert(liste.end(), eigene.begin(), eigene.end());
    }
    return liste;
}

TEST(Entwurf, WhatWasReadPrintsAsADraftOrSaysInItsOwnWordsWhyNot) {
    // One host serves all the cases, so nothing that one leaves in it may change the answer to the
    // next.
    Host host;
    for (const Fall& fall : faelle()) {
        SCOPED_TRACE(concat(fall.wie, fall.dialekt == Dialekt::PAYLOAD ? " (payload)" : ""));
        Anfrage anfrage(fall.xml);
        // Everything below works on what was read, so a failed read ends the whole test, not just
        // this case.
        ASSERT_EQ(host.read(anfrage, fall.dialekt).code, OK);
        const test::TempOrdner ordner;
        print2::Druckauftrag auftrag;
        auftrag.ordner = ordner.pfad;
        const Antwort druck = host.print(anfrage, auftrag);
        EXPECT_EQ(druck.code, fall.druckCode) << druck.grund;
        EXPECT_FALSE(klingtNachBibliothek(druck.grund)) << druck.grund;
        if (fall.druckCode == OK) {
            // The folder is new for each case, so this also proves that print left no other file
            // in it.
            EXPECT_THAT(ordner.dateien(), testing::ElementsAre(fall.datei));
            // A failed EXPECT does not stop the test, so the index is guarded by the check for an
            // empty list before it.
            EXPECT_TRUE(!auftrag.dateien.empty() && istEntwurf(auftrag.dateien[0]));
        } else {
            // These are the system's words for a name that is too long, the only print failure in
            // the table. A case that fails for another reason needs its own text here.
            EXPECT_THAT(druck.grund, HasSubstr("File name too long"));
            EXPECT_TRUE(ordner.dateien().empty());
        }
        // Writing comes after the print, failed or not, and must not depend on how that ended.
        const Antwort schreiben = host.write(anfrage);
        EXPECT_EQ(schreiben.code, fall.schreibCode) << schreiben.grund;
        EXPECT_FALSE(klingtNachBibliothek(schreiben.grund)) << schreiben.grund;
        if (schreiben.code == OK) {
            // Holds even for <a/>, which has no block: the output still ends with the closing tag
            // of one.
            EXPECT_THAT(anfrage.getAusgabeXml(), testing::EndsWith("</Nutzdatenblock>"));
        }

        // None passes a check, which leaves what it enriched to print as a draft again.
        const Antwort pruefung = host.process(anfrage);
        // Which code the check answers is left open, since it differs with what the document
        // lacks; it just may not be OK.
        EXPECT_NE(pruefung.code, OK);
        EXPECT_FALSE(klingtNachBibliothek(pruefung.grund)) << pruefung.grund;
        const test::TempOrdner danach;
        // Clears the list of files from the first print, so that the size of 1 below counts the
        // second print alone. The folder is cleared with it, and has to be set again afterwards.
        auftrag = {};
        auftrag.ordner = danach.pfad;
        const Antwort geprueft = host.print(anfrage, auftrag);
        EXPECT_EQ(geprueft.code, fall.druckCode) << geprueft.grund;
        EXPECT_FALSE(klingtNachBibliothek(geprueft.grund)) << geprueft.grund;
        // Claims something only where a printout is due. The size is tested before the index, as a
        // print that failed against expectation may leave the list empty.
        EXPECT_TRUE(fall.druckCode != OK || (auftrag.dateien.size() == 1 && istEntwurf(auftrag.dateien[0])));
    }
}

}  // namespace
}  // namespace tarvik::host
