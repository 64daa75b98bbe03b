/*
 * Checks how findings are collected and merged into an XML result that may already hold something.
 * The fixture makes a collector tied to its own block, settings and texts; a test adds findings,
 * writes them into a copy of a buffer and compares the XML, mostly with its layout stripped.
 * Beyond the plain output, the tests pin down three promises: the error limit counts what the
 * buffer already holds, a failed write leaves the buffer untouched, and parsing the buffer gives
 * the same bytes as starting from nothing.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "pomu2/data/POMUErklDaten.h"
#include "pomu2/xml/Namensraeume.h"
#include "pomu2/xml/PomuErgebnis.h"
#include "support/FakeHost.h"
#include "util/Strings.h"
#include "util/text/Latin9.h"

/// Null without the leak sanitizer.
extern "C" [[gnu::weak]] void __lsan_disable();
// Both hooks are weak, so the program links without the sanitizer; each must be compared with null
// before it is called.
extern "C" [[gnu::weak]] void __lsan_enable();

namespace tarvik::pomu2 {
namespace {

using testing::HasSubstr;

constexpr auto WERT = Fehlerkategorie::WERT_FEHLER;
constexpr auto AUSLASSUNG = Fehlerkategorie::AUSLASSUNGS_FEHLER;

struct Ergebnis : testing::Test {
    test::FakeLogger logger;
    test::FakeAnfrage anfrage;
    test::FakeFehlertexte texte;
    test::FakeEinstellungen einstellungen;
    POMUErklDaten daten;
    // The path and the indices come apart in the output: "/A/7" with {2, 3} is written as
    // Feldidentifikator 7, LfdNrVordruck 2 and Mehrfachzeilenindex 3.
    POMUIdentifier feld{"/A/7", {2, 3}};

    // The limit must be in the settings before the collector is constructed. Zero sets no limit:
    // the first test keeps all three of its errors with it.
    PomuErgebnis sammler(int maxFehler = 0) {
        einstellungen.zahlen["validieren.fehler_max"] = maxFehler;
        PomuErgebnis ergebnis(&logger, &anfrage, &texte, &einstellungen);
        ergebnis.setAktuelleNutzdaten(&daten);
        return ergebnis;
    }

    static std::string dokument(std::string_view inhalt) {
        return concat("<TarvikBearbeiteVorgang xmlns=\"", ERGEBNIS_NAMESPACE, "\">", inhalt,
                      "</TarvikBearbeiteVorgang>");
    }

    // The buffer is taken by value, so one constant can serve several calls. With ohneAngaben,
    // Erfolg is written without Telenummer and Ordnungsbegriff.
    static std::string schreibe(const PomuErgebnis& ergebnis, std::string puffer = {},
                                bool ohneAngaben = false) {
        ergebnis.writeFehlerrueckgabeXml(puffer, ohneAngaben);
        return puffer;
    }

    /// Without declaration and layout.
    static std::string kompakt(const std::string& xml) {
        // Cuts everything before the first line break, which is the declaration, then removes
        // pairs of spaces and line breaks. A text with two spaces in a row would lose them too,
        // and XML without a line break makes substr throw.
        return util::eraseAll(util::replaceAll(xml.substr(xml.find('\n')), "  ", ""), '\n');
    }
};

TEST_F(Ergebnis, WritesEachErrorWithWhatIsKnownOfIt) {
    PomuErgebnis ergebnis = sammler();
    const POMUIdentifier mitUsb("8", {1, 1}, USB_MINUS_ZWEI);
    daten.addPrivateKennnummer(feld, "K");
    // Of the two identifiers, the first one names the field in the output: feld gives 7 here,
    // mitUsb gives 8 in the next call. The text passed in is kept, and its "<" comes out escaped.
    ergebnis.addFehlerMitUntersachbereich("R", "1", feld, mitUsb, "ä<€"_latin9, AUSLASSUNG, "a");
    ergebnis.addFehlerMitNummer("", 2, mitUsb, feld, WERT);
    // A hint is neither counted nor written, so the result holds three entries after four calls.
    ergebnis.addHinweis("R", "3", feld, feld, "", WERT);
    // Counts as WERT_FEHLER, which makes that count 2 together with the numbered error above. It
    // has no field, so the field elements are left out, and its text is looked up by number.
    ergebnis.addPruefFehler(4);

    EXPECT_EQ(ergebnis.getAnzahl(AUSLASSUNG), 1);
    EXPECT_EQ(ergebnis.getAnzahl(WERT), 2);
    EXPECT_EQ(
        kompakt(schreibe(ergebnis)),
        dokument("<FehlerRegelpruefung><Nutzdatenticket>-</Nutzdatenticket>"
                 "<Feldidentifikator>7</Feldidentifikator><Mehrfachzeilenindex>3</Mehrfachzeilenindex>"
                 "<LfdNrVordruck>2</LfdNrVordruck><Untersachbereich>a</Untersachbereich>"
                 "<PrivateKennnummer>K</PrivateKennnummer><RegelName>R</RegelName>"
                 "<FachlicheFehlerId>1</FachlicheFehlerId><Text>ä&lt;€</Text></FehlerRegelpruefung>"
                 "<FehlerRegelpruefung><Nutzdatenticket>-</Nutzdatenticket>"
                 "<Feldidentifikator>8</Feldidentifikator><Mehrfachzeilenindex>1</Mehrfachzeilenindex>"
                 "<LfdNrVordruck>1</LfdNrVordruck><Untersachbereich>-2</Untersachbereich>"
                 "<FachlicheFehlerId>2</FachlicheFehlerId><Text>Text 2</Text></FehlerRegelpruefung>"
                 "<FehlerRegelpruefung><Nutzdatenticket>-</Nutzdatenticket>"
                 "<FachlicheFehlerId>4</FachlicheFehlerId><Text>Text 4</Text></FehlerRegelpruefung>"_latin9));
}

TEST_F(Ergebnis, GivesTheSortKeyOfANewCaseOnly) {
    daten.setTeleNummer("T");
    daten.setStNr("9181");
    // With "S" the Ordnungsbegriff is held back; with "O" it is written, even when blanks and a
    // line break surround the letter.
    daten.setOrdNrArt("S");
    EXPECT_EQ(kompakt(schreibe(sammler())), dokument("<Erfolg><Telenummer>T</Telenummer></Erfolg>"));
    daten.setOrdNrArt(" O\n");
    EXPECT_EQ(kompakt(schreibe(sammler())),
              dokument("<Erfolg><Telenummer>T</Telenummer><Ordnungsbegriff>9181</Ordnungsbegriff></Erfolg>"));
    EXPECT_EQ(kompakt(schreibe(sammler(), "", true)), dokument("<Erfolg/>"));
}

TEST_F(Ergebnis, WritesTheSameBytesWithAndWithoutADom) {
    // A buffer with nothing but an old Erfolg has to be parsed, yet that Erfolg is replaced, so
    // the outcome must equal a write into an empty buffer.
    const std::string nurErfolg = dokument("<Erfolg/>");
    EXPECT_EQ(schreibe(sammler()), schreibe(sammler(), nurErfolg));
    std::string druckbar;
    // Runs from 0x20 to 0x7E, then jumps to 0xA0 and on to 0xFF, which gives 95 + 96 = 191
    // characters. The counter is an int because a char could not pass 0xFF and end the loop.
    for (int byte = ' '; byte <= 0xFF; byte = byte == '~' ? 0xA0 : byte + 1) {
        druckbar += static_cast<char>(byte);
    }
    // The further texts are those where escaping easily differs: "]]>" may not stand literally in
    // XML text, a bare carriage return is read back as a line feed, and the last one holds the
    // control bytes that the loop above skips.
    for (const std::string& text : std::vector<std::string>{druckbar, " ]]> ", " ", "a\r\n\tb", "\x7F\x85"}) {
        PomuErgebnis ergebnis = sammler();
        daten.setTeleNummer(text);
        // Without findings the text reaches the output as Telenummer; after the calls below it
        // does so as the text of a finding.
        EXPECT_EQ(schreibe(ergebnis), schreibe(ergebnis, nurErfolg));
        ergebnis.addPruefFehler(1, text);
        ergebnis.addPruefFehler(2);
        EXPECT_EQ(schreibe(ergebnis), schreibe(ergebnis, nurErfolg));
    }
    // Here the text with the tab comes second, after an ordinary finding.
    PomuErgebnis spaeter = sammler();
    spaeter.addPruefFehler(1);
    spaeter.addPruefFehler(2, "a\tb");
    EXPECT_EQ(schreibe(spaeter), schreibe(spaeter, nurErfolg));
}

TEST_F(Ergebnis, KeepsToTheLimitTogetherWithTheBuffer) {
    const std::string alt = "<FehlerRegelpruefung/>";
    // Errors already in the buffer rule out success: no Erfolg is added although the collector is
    // empty. In the next line an old Erfolg is removed even though the limit leaves no room for
    // more.
    EXPECT_EQ(kompakt(schreibe(sammler(), dokument(alt))), dokument(alt));
    EXPECT_EQ(kompakt(schreibe(sammler(1), dokument(alt + "<Erfolg/>"))), dokument(alt));

    // Six findings are offered and two are kept, the first of each kind. The buffer already holds
    // one error, nested in another element, so only 2 - 1 = 1 finding is written, and both old
    // Erfolg elements go.
    PomuErgebnis ergebnis = sammler(2);
    for (int nummer = 1; nummer <= 3; ++nummer) {
        ergebnis.addPruefFehler(nummer);
        ergebnis.addFehler("", "", feld, feld, "", WERT);
    }
    EXPECT_EQ(ergebnis.getAnzahl(WERT), 2);
    EXPECT_EQ(
        kompakt(schreibe(ergebnis, dokument("<Erfolg/><a>" + alt + "</a><Erfolg/>"))),
        dokument("<a>" + alt
                 + "</a><FehlerRegelpruefung><Nutzdatenticket>-</Nutzdatenticket>"
                   "<FachlicheFehlerId>1</FachlicheFehlerId><Text>Text 1</Text></FehlerRegelpruefung>"));

    // A negative limit is reported in the log as a setting that could not be read; making the
    // collector is enough to trigger it.
    sammler(-1);
    EXPECT_THAT(logger.zeilen,
                testing::ElementsAre(
                    "error: FEHLER: Fehler beim Auslesen der Einstellung \"validieren.fehler_max\""));
}

TEST_F(Ergebnis, DropsTestNumbersWhereTheyAreAllowed) {
    PomuErgebnis ergebnis = sammler();
    // Counted, because test numbers are not allowed yet. The same call after the switch is
    // dropped, while "testIDNummer2" counts again since the name must match exactly: 1 + 0 + 1 =
    // 2.
    ergebnis.addFehler("", "testIDNummer", feld, feld, "", WERT);
    anfrage.testIdNrErlaubt = true;
    ergebnis.addFehler("", "testIDNummer", feld, feld, "", WERT);
    ergebnis.addFehler("", "testIDNummer2", feld, feld, "", WERT);
    EXPECT_EQ(ergebnis.getAnzahl(WERT), 2);
}

TEST_F(Ergebnis, LeavesTheBufferAsItWasOnFailure) {
    const auto erwarteFehler = [](const PomuErgebnis& ergebnis, const std::string& vorher,
                                  const char* meldung) {
        std::string puffer = vorher;
        EXPECT_THAT([&] { ergebnis.writeFehlerrueckgabeXml(puffer, true); },
                    testing::ThrowsMessage<PomuErgebnis::XmlError>(HasSubstr(meldung)));
        EXPECT_EQ(puffer, vorher);
    };
    PomuErgebnis ergebnis = sammler();
    erwarteFehler(ergebnis, "<a/>", "Root-Element hat nicht den Tag-Namen \"TarvikBearbeiteVorgang\"");
    erwarteFehler(ergebnis, "<a>", "Fehler beim Parsen des Fehlerrueckgabe-XMLs: ");
    erwarteFehler(ergebnis, "<!DOCTYPE a [<!ENTITY e SYSTEM '/dev/null'>]>" + dokument("&e;"),
                  "external entity");
    erwarteFehler(ergebnis, dokument(" &#x10000;<a/>"), "invalid character reference");
    // The character 0x01 is not allowed in XML 1.0, so this write fails on output, with no buffer
    // to parse.
    ergebnis.addPruefFehler(1, "\x01");
    erwarteFehler(ergebnis, "", "DOM-Dokument kann nicht in Fehlerrueckgabe-XML umgewandelt werden");
    ergebnis.setAktuelleNutzdaten(nullptr);
    // The finding with 0x01 is still in the collector, so the missing block has to be reported
    // before its text is written.
    ergebnis.addPruefFehler(2);
    erwarteFehler(ergebnis, "", "keinen gueltigen Verweis auf Nutzdaten");
}

TEST_F(Ergebnis, LooksAtTheBufferBeforeItNeedsTheBlockOfAFinding) {
    PomuErgebnis ergebnis = sammler(1);
    ergebnis.setAktuelleNutzdaten(nullptr);
    ergebnis.addPruefFehler(1);
    // The limit of 1 is used up by the buffer, so the finding is not written and its missing block
    // does no harm.
    const std::string voll = dokument("<FehlerRegelpruefung/>");
    EXPECT_EQ(kompakt(schreibe(ergebnis, voll)), voll);

    std::string puffer = "<a/>";
    EXPECT_THAT([&] { ergebnis.writeFehlerrueckgabeXml(puffer, true); },
                testing::ThrowsMessage<PomuErgebnis::XmlError>(HasSubstr("Root-Element hat nicht")));
    // Now there is room for the finding, and only now does the missing block count. In the case
    // before, the wrong root element was reported first.
    puffer = dokument("");
    EXPECT_THAT([&] { ergebnis.writeFehlerrueckgabeXml(puffer, true); },
                testing::ThrowsMessage<PomuErgebnis::XmlError>(HasSubstr("keinen gueltigen Verweis")));
}

/// Lets Xerces run out of memory at the allocation that is asked for.
class KnapperSpeicher final : public xercesc::MemoryManager {
public:
    xercesc::MemoryManager* getExceptionMemoryManager() override { return this; }
    void* allocate(XMLSize_t groesse) override {
        // Counts down and fails exactly once: after endeNach(3) two allocations succeed and the
        // third throws. The counter then rests at zero, so cleaning up and reporting the error can
        // allocate again.
        if (bisZumEnde_ > 0 && --bisZumEnde_ == 0) {
            throw xercesc::OutOfMemoryException();
        }
        return ::operator new(groesse);
    }
    void deallocate(void* p) override { ::operator delete(p); }

    /// Zero for no end.
    void endeNach(std::size_t allokationen) { bisZumEnde_ = allokationen; }

private:
    std::size_t bisZumEnde_ = 0;
};

TEST_F(Ergebnis, ReportsALackOfMemoryInXercesAsAnError) {
    PomuErgebnis ergebnis = sammler();
    ergebnis.addPruefFehler(1);
    const std::string bisher = dokument("<Erfolg/><a b='c'>d<!--e--></a>");
    // Written with the usual memory manager, before the exchange. It also fits the runs below,
    // which pass ohneAngaben, because a finding leaves no Erfolg to hold those details.
    const std::string erwartet = schreibe(ergebnis, bisher);
    // Never freed: what Xerces keeps for later holds on to it.
    static KnapperSpeicher* const speicher = new KnapperSpeicher;
    xercesc::MemoryManager* const vorher =
        std::exchange(xercesc::XMLPlatformUtils::fgMemoryManager, speicher);
    // Xerces and ICU leak a little of what they hold when they run out, which nothing here can give back.
    if (__lsan_disable != nullptr) {
        __lsan_disable();
    }
    std::size_t fehlschlaege = 0;
    // Each run fails one allocation later, until one needs no more than it was given.
    for (std::size_t ende = 1; fehlschlaege + 1 == ende; ++ende) {
        speicher->endeNach(ende);
        std::string puffer = bisher;
        try {
            ergebnis.writeFehlerrueckgabeXml(puffer, true);
            EXPECT_EQ(puffer, erwartet);
        } catch (const PomuErgebnis::XmlError&) {
            ++fehlschlaege;
            EXPECT_EQ(puffer, bisher);
        }
    }
    // The last run may leave a count behind, and what Xerces still holds could use this manager
    // later, so the countdown is switched off before the old manager returns.
    speicher->endeNach(0);
    xercesc::XMLPlatformUtils::fgMemoryManager = vorher;
    if (__lsan_enable != nullptr) {
        __lsan_enable();
    }
    // Without this the test would also pass if Xerces never allocated through speicher and the
    // first run succeeded.
    EXPECT_GT(fehlschlaege, 10U);
}

}  // namespace
}  // namespace tarvik::pomu2
