/*
 * Checks what the declaration reader takes from a document in the dialects EDS and NDS, what it
 * warns of, and where and with which code it refuses. A test hands a document to lies and then
 * looks at daten() for the values, at logger for the messages and at anfrage for what was handed
 * over. After a refusal anfrage.nutzdaten must be null, and the log must hold a single error line.
 * Many expectations are exact columns and message orders, so a change to a sample document or to
 * the order of the reader's steps shows up here.
 */
#include <gmock/gmock.h>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "pomu2/steps/BlockChecks.h"
#include "pomu2/xml/LeseFixture.h"
#include "rules/base/meta/IMetaFeld.h"
#include "support/Einheiten.h"
#include "util/Strings.h"
#include "util/Utf8.h"
#include "util/text/Latin9.h"

namespace tarvik::pomu2 {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr auto EDS = Dialekt::EDS;
constexpr auto NDS = Dialekt::NDS;
// The path under which the reader stores field number 0100070. The documents give the number,
// while the tests look the value up by this path.
constexpr const char* PFAD = "/ESt1A/Allgemeine_Angaben/0100070";

struct Reader : LeseFixture {
    /// Each without its position; those without one begin with "warn: ".
    std::vector<std::string> warnungen() const {
        std::vector<std::string> texte;
        for (const std::string& zeile : logger.zeilen) {
            if (zeile.starts_with("info: WARNUNG: Zeile 1 (Spalte ")) {
                // Cuts behind the first "): ", which closes the position. From "info: WARNUNG:
                // Zeile 1 (Spalte 12): Feld 9 unbekannt" there remains "Feld 9 unbekannt".
                texte.push_back(zeile.substr(zeile.find("): ") + 3));
            } else if (zeile.starts_with("warn: ")) {
                // Lines written through warn carry no position and keep their prefix, so that an
                // expectation also tells by which way a warning was logged.
                texte.push_back(zeile);
            }
        }
        return texte;
    }
};

TEST_F(Reader, ReadsTheExamplesInBothDialectsAlike) {
    ASSERT_EQ(lies(EDS, beispiel("largest.xml")), 0);
    EXPECT_EQ(daten().getWerte().size(), 8551U);

    ASSERT_EQ(lies(EDS, beispiel("typical.xml")), 0);
    // The two scopes must close in the reverse order of opening. The list is exact, so reading
    // this example may add no other info line, which also means no warning with a position.
    EXPECT_THAT(logger.texte("info"),
                ElementsAre("{{ Einstieg >>tarvik::pomu2::ErklaerungssteuerReader::readEds<< ",
                            "{{ Einstieg >>tarvik::pomu2::ErklaerungssteuerReader::readErklXmlDaten<< ",
                            "}} Ausstieg >>tarvik::pomu2::ErklaerungssteuerReader::readErklXmlDaten<<",
                            "}} Ausstieg >>tarvik::pomu2::ErklaerungssteuerReader::readEds<<"));
    EXPECT_EQ(daten().getWerte().size(), 116U);
    EXPECT_EQ(daten().getAbsOrt(), "München"_latin9);

    // The same declaration in the payload dialect, read straight into an object without a request.
    // Comparing whole objects means that a member filled by just one of the dialects would show up
    // here.
    POMUErklDaten payload;
    ASSERT_EQ(ErklaerungssteuerReader().readErklXmlDaten(payload, NDS, beispiel("typical-payload.xml"),
                                                         felder, nullptr),
              0);
    EXPECT_TRUE(payload == daten());
}

TEST_F(Reader, KeepsTheLastTextOfAnElementUntrimmedInAnyNamespace) {
    ASSERT_EQ(
        lies(NDS, "<n:Nutzdatenblock xmlns:n='u' xmlns:s='http://www.w3.org/2001/XMLSchema-instance' "
                  "s:schemaLocation='u /dev/zero'><Nutzdaten><n:Jahressteuererklaerung version='2'><Vorsatz>"
                  "<StNr>1</StNr><StNr> &#x20AC;&amp;<![CDATA[<]]> </StNr><TeleNummer>T</TeleNummer>"
                  "<Rueckuebermittlung bescheid='ja'><ArtRueckuebermittlung>a</ArtRueckuebermittlung>"
                  "<SchluesselRueckuebermittlung>s</SchluesselRueckuebermittlung>"
                  "<AdresseRueckuebermittlung>d</AdresseRueckuebermittlung><ID>1</ID></Rueckuebermittlung>"
                  "</Vorsatz></n:Jahressteuererklaerung></Nutzdaten></n:Nutzdatenblock>"),
        0);
    EXPECT_THAT(warnungen(), testing::IsEmpty());
    const POMUErklDaten& d = daten();
    // The second StNr replaces the first, and its text is put together from blank, reference,
    // entity, CDATA section and blank without trimming. The ID inside Rueckuebermittlung does not
    // become the declaration's own, hence the empty string. TeleNummer is kept in this dialect,
    // while EDS drops it. The schemaLocation names a device without end, so the test would hang if
    // the parser followed it.
    EXPECT_THAT((std::vector{d.getVersion(), d.getStNr(), d.getTeleNummer(), d.getBescheid(), d.getId(),
                             d.getArtRueckuebermittlung(), d.getSchluesselRueckuebermittlung(),
                             d.getAdresseRueckuebermittlung()}),
                ElementsAre("2", " €&< "_latin9, "T", "ja", "", "a", "s", "d"));
}

TEST_F(Reader, KeepsEachValueAndPositionAsTheFieldGivesThem) {
    struct Fall {
        std::string lfdNr;
        std::string index;
        std::string wert;
        std::vector<int> position;
        std::string gelesen;
    };
    // Values of 64, 65 and more characters, with and without a character outside ASCII and with
    // that character at the front or at the end, so that a value cut or converted in pieces would
    // show.
    const std::string lang(64, 'a');
    // Positions are read as decimal numbers with an optional sign: "0000000012" is 12 and "-3"
    // stays -3. The first column is the text in the document, the fourth the two numbers under
    // which the value must be found.
    const Fall faelle[] = {
        {"999999999", "1", lang, {999'999'999, 1}, lang},
        {"0000000012", "2", lang + "b", {12, 2}, lang + "b"},
        {"-3", "3", lang + "&#xFC;", {-3, 3}, concat(lang, "ü"_latin9)},
        {"1", "4", "&#x20AC;" + lang + lang, {1, 4}, concat("€"_latin9, lang, lang)},
    };
    // This local name hides the felder that other tests pass to the reader; here it is the text of
    // the Feld elements.
    std::string felder;
    for (const Fall& fall : faelle) {
        felder += concat("<Feld nr='0100070' lfdNr='", fall.lfdNr, "' index='", fall.index, "' wert='",
                         fall.wert, "'/>");
    }
    ASSERT_EQ(lies(EDS, erklaerung(felder)), 0);
    for (const Fall& fall : faelle) {
        EXPECT_EQ(daten().getWert(POMUIdentifier(PFAD, fall.position)), fall.gelesen) << fall.lfdNr;
    }
}

TEST_F(Reader, TakesSubAreaAndAliasInTheEntryDialect) {
    // The sign and the leading zero make no difference: "+2" and "03" are the position {2, 3} that
    // the lookups below use, and that the first Feld writes as 2 and 3.
    const std::string feld = "<Feld nr='0100070' lfdNr='+2' index='03' wert='x'/>";
    ASSERT_EQ(
        lies(EDS, erklaerung("<Usb nr='3'><Feld nr='0100070' lfdNr='2' index='3' wert='' alias='K'/></Usb>"
                             + feld + "<Usb nr='-2'>" + feld + "</Usb><Usb nr='b'>" + feld
                             + "</Usb><Usb nr='-2147483648'>" + feld
                             + "</Usb>"
                               "<Usb nr='a'><Feld nr='9' lfdNr='1' index='1' wert='' alias='L'/></Usb>")),
        0);
    const POMUIdentifier ohneUsb(PFAD, {2, 3});
    // One column with three values: sub-area 3, none, and -2. The fields under "b" and
    // "-2147483648" are not stored as values, and neither is field 9 under "a", or there would be
    // a second column. That is also why the repeated position raises no complaint of a duplicate.
    EXPECT_EQ(daten().getWerte().getSpalten().size(), 1U);
    EXPECT_EQ(daten().getWerte().size(), 3U);
    EXPECT_EQ(daten().getWert(ohneUsb), "x");
    EXPECT_EQ(daten().getWert(POMUIdentifier(PFAD, {2, 3}, USB_MINUS_ZWEI)), "x");
    EXPECT_EQ(daten().getPrivateKennnummer(POMUIdentifier(PFAD, {2, 3}, 3)), "K");
    // The alias is kept even though the field's sub-area cannot be read and its value is not
    // stored. The lookup gives no position, which stands for lfdNr 1 and index 1.
    EXPECT_EQ(daten().getPrivateKennnummer(POMUIdentifier("9")), "L");
    EXPECT_EQ(daten().getPrivateKennnummer(ohneUsb), "");
    // Keyed by the identifier without a sub-area, with the text of the Usb as it stood. The same
    // key may occur more than once, as the two entries for {2, 3} show. The lowest int counts as
    // unreadable too, although it would fit the type.
    EXPECT_THAT(daten().getNotParsableUntersachbereiche(),
                ElementsAre(testing::Pair(ohneUsb, "b"), testing::Pair(ohneUsb, "-2147483648"),
                            testing::Pair(POMUIdentifier("9"), "a")));
}

TEST_F(Reader, WarnsOfWhatItIgnores) {
    ASSERT_EQ(
        lies(EDS,
             "<U a=''><V/><Nutzdatenblock a=''><X/><NutzdatenHeader a=''><SigUser a=''/><RC/><Zusatz/><X/>"
             "<Empfaenger a=''/><Hersteller><RC/></Hersteller></NutzdatenHeader><Nutzdaten><X/>"
             "<Jahressteuererklaerung><Vorsatz><TeleNummer>1</TeleNummer><Rueckuebermittlung><X/>"
             "</Rueckuebermittlung></Vorsatz><Vordruck/><Usb a=''/>"
             "<Feld nr='9' lfdNr='1' index='1' wert='' format=''><Kz/></Feld>"
             "<Feld nr='9' lfdNr='1' index='2' wert=''/>"
             "</Jahressteuererklaerung></Nutzdaten></Nutzdatenblock></U>"),
        0);
    // In EDS the text of TeleNummer is dropped after two warnings. An unknown field number, by
    // contrast, draws a warning but its value is still stored, as the next check shows.
    EXPECT_EQ(daten().getTeleNummer(), "");
    EXPECT_TRUE(daten().hasWert(POMUIdentifier("9")));
    // The order is that in which the reader meets the items. Some items draw two warnings: X in
    // Nutzdaten and TeleNummer in Vorsatz. The attribute of U and the element V draw none, since
    // they lie outside the Nutzdatenblock, and neither does SigUser. The two lines for field 9
    // come last, after the warnings about the first one's attribute and child.
    const std::string_view erwartet[] = {
        "Unbekanntes Attribut a in Nutzdatenblock wird ignoriert",
        "Unbekanntes Element X in Nutzdatenblock wird ignoriert",
        "Unbekanntes Attribut a in Element Nutzdatenheader",
        "Element RC soll nicht gesetzt werden - wird ignoriert",
        "Element Zusatz wird ignoriert",
        "Unbekanntes Element X Nutzdatenheader wird ignoriert",
        "Unbekanntes Attribut a in Element Empfaenger",
        "Unbekanntes Element RC in Hersteller wird ignoriert",
        "Unbekanntes Element : X wird ignoriert",
        "Unbekanntes Element X in Nutzdaten wird ignoriert",
        "Unbekanntes Element TeleNummer in Vorsatz wird ignoriert",
        "Element TeleNummer wird von Tarvik gebildet und darf nicht übergeben werden. "
        "Wert 1 wird nicht verwendet."_latin9,
        "Unbekanntes Element X in Rückübermittlung wird ignoriert"_latin9,
        "Unbekanntes Element Vordruck wird ignoriert",
        "Unbekanntes Attribut a in Element Usb",
        "Unbekanntes Feldattribut format  wird ignoriert",
        "Unbekanntes Element Kz in Feld wird ignoriert",
        "Feld 9 unbekannt",
        "Feld 9 unbekannt"};
    EXPECT_THAT(warnungen(), testing::ElementsAreArray(erwartet));

    // In NDS the roles are turned round: Vordruck is known and Usb is not, and format is accepted
    // on a Feld while alias is ignored. The warnings about attributes come through warn without a
    // position here, those about elements as info lines with one.
    ASSERT_EQ(lies(NDS, erklaerung("<Usb/><Vordruck lfdNr='1' name='' a=''><X/>"
                                   "<Feld nr='0100070' index='1' wert='' format='' alias='K'><X/>"
                                   "<Kz nr='' sb='' wert='' a=''><X/></Kz></Feld></Vordruck>")),
              0);
    EXPECT_THAT(warnungen(), ElementsAre("Unbekanntes Element Usb in Jahressteuer wird ignoriert",
                                         "warn: Unbekanntes Attribut a in Vordruck wird ignoriert",
                                         "Unbekanntes Element X in Vordruck wird ignoriert",
                                         "warn: Unbekanntes Feldattribut alias wird ignoriert",
                                         "Unbekanntes Element X in Feld wird ignoriert",
                                         "warn: Unbekanntes Attribut a in Kennzahl wird ignoriert",
                                         "Unbekanntes Element X in Kennzahl wird ignoriert"));
}

// Its start tag is ignored, and its end tag stores a field without the Vordruck's lfdNr, under the number of
// the field read last.
TEST_F(Reader, RefusesAFieldOutsideAVordruckInThePayloadDialect) {
    // The first message has two blanks because no field was read before and the number is empty.
    // The second names 0100070 although the refused field is 6000012.
    const std::pair<std::string, std::string> faelle[] = {
        {"", "lfdNr in Feld  nicht numerisch"},
        {"<Vordruck lfdNr='1'><Feld nr='0100070' index='1' wert='x'/></Vordruck>",
         "lfdNr in Feld 0100070 nicht numerisch"},
    };
    for (const auto& [davor, meldung] : faelle) {
        EXPECT_EQ(lies(NDS, erklaerung(davor + "<Feld nr='6000012' index='1' wert='x'/>")), 610301006);
        EXPECT_THAT(warnungen(), ElementsAre("Unbekanntes Element Feld in Jahressteuer wird ignoriert"));
        EXPECT_THAT(logger.texte("error"), ElementsAre(testing::EndsWith(meldung)));
    }
}

TEST_F(Reader, HandsEachFieldsRecordToTheChecksAfterIt) {
    ASSERT_EQ(
        lies(NDS, erklaerung("<Vordruck lfdNr='1' name=''><Feld nr='6000016' index='1' wert='x'/>"
                             "<Feld nr='0100070' index='1' wert='x'/><Feld nr='6000027' index='1' wert='x'/>"
                             "<Feld nr='6000027' index='2' wert='x'/><Feld nr='4711' index='1' wert='x'/>"
                             "</Vordruck>")),
        0);
    const FeldWerte::Spalte* pfad = daten().getWerte().findeSpalte(PFAD);
    const FeldWerte::Spalte* unbekannt = daten().getWerte().findeSpalte("4711");
    ASSERT_NE(pfad, nullptr);
    ASSERT_NE(unbekannt, nullptr);
    // A number that the metadata know is resolved to the path and its record, so the column is
    // found under PFAD. The unknown 4711 keeps its number as the column's name and has neither
    // record nor info.
    EXPECT_EQ(pfad->feld, meta.getMetaFeld("0100070"));
    EXPECT_EQ(unbekannt->feld, nullptr);
    // The record comes with the column, so that the formal check needs not read the field's entity for it.
    ASSERT_NE(pfad->info, nullptr);
    EXPECT_EQ(pfad->info, pfad->feld->getFeldInfo());
    EXPECT_EQ(unbekannt->info, nullptr);
    // Only a column named by its record's path vouches for it, so that the formal check may skip the names.
    EXPECT_TRUE(pfad->nachPfad);
    EXPECT_FALSE(unbekannt->nachPfad);

    // The warnings and errors of the reading are dropped, so that the list below holds just what
    // the check logs.
    logger.zeilen.clear();
    test::FakeDefdaten defdaten;
    PomuErgebnis ergebnis{nullptr, nullptr, nullptr, nullptr};
    EXPECT_EQ(CheckEingefuegtKennzeichen(&logger, meta)
                  .process(daten(), Umgebung{anfrage.parameter, defdaten, ergebnis}),
              ergebniscode::UNERWARTETE_ELEMENTE);
    // One line for each value and not for each column, so 6000027 appears twice, for index 1 and
    // index 2. Field 6000016 passes without a line.
    EXPECT_THAT(logger.texte("error"),
                ElementsAre(testing::HasSubstr(PFAD), testing::HasSubstr("6000027"),
                            testing::HasSubstr("6000027"), testing::HasSubstr("Unbekanntes Feld \"4711\"")));
}

TEST_F(Reader, RefusesADocumentAndHandsNothingOver) {
    struct Fall {
        Dialekt dialekt;
        std::string xml;
        std::string_view meldung;
        // The code that most refusals give. The cases with a repeated Nutzdatenblock or Nutzdaten
        // name their own.
        int code = 610301006;
    };
    const std::string feld = "<Feld nr='7' lfdNr='1' index='01' wert='' alias='K'/>";
    const std::string ndsFeld = "<Feld nr='7' index='1' wert=''/>";
    std::string vieleFelder;
    // Fields under an unreadable Usb are recorded together with its text. Twenty fields under a
    // text of 1,000,000 characters would add up to 20 million from a document of little more than
    // one million, and the reader refuses that as too long.
    for (int i = 0; i < 20; ++i) {
        vieleFelder += "<Feld nr='7' lfdNr='1' index='1' wert=''/>";
    }
    // The column is where the parser stands when the fault is found. In the second case <a> takes
    // 3 columns and each Nutzdatenblock tag 17, so the second tag ends at column 37 and 38 is
    // reported. Several documents break off without their end tags: the expected message shows
    // that the reader refuses at once, before the parser can complain of the missing end.
    const Fall faelle[] = {
        {EDS, "\n<a></b>", "FEHLER: XML Reader: Zeile 2 (Spalte 6) : "},
        {EDS, "<a><Nutzdatenblock/><Nutzdatenblock/></a>",
         "FEHLER: XML Reader: Zeile 1 (Spalte 38): Mehr als ein Nutzdatenblock gefunden.", 610301110},
        {EDS, "<Nutzdatenblock><Nutzdaten/><Nutzdaten/>", "Zu Viele Nutzdaten Elemente gefunden", 610301109},
        {EDS, erklaerung("<Nutzdatenblock/>"), "Element Nutzdatenblock darf nicht verschachtelt werden"},
        {EDS, erklaerung("<Vorsatz/><Vorsatz/>"), "Zu Viele Vorsatz Elemente gefunden"},
        {EDS, erklaerung(feld + "<Feld wert=''/>"), "Feld 7 hat kein Attribut index."},
        {EDS, erklaerung(ndsFeld), "Feld 7 hat kein Attribut lfdNr."},
        {EDS, erklaerung("<Feld lfdNr='1' index='1'/>"), "Feld hat kein Attribut nr."},
        {EDS, erklaerung("<Feld nr='7' lfdNr='1' index='1'/>"), "Feld 7 hat kein Attribut wert."},
        {EDS, erklaerung("<Feld nr='7' lfdNr=' 1' index='1' wert=''/>"), "lfdNr in Feld 7 nicht numerisch"},
        {EDS, erklaerung("<Feld nr='7' lfdNr='1' index='2147483648' wert=''/>"),
         "Index in Feld 7 nicht numerisch"},
        {EDS, erklaerung(feld + "<Vorsatz>" + feld + "</Vorsatz>"), "lfdNr in Feld 7 nicht numerisch"},
        {EDS, erklaerung("<Usb nr='3'>" + feld + feld + "</Usb>"),
         "Feld 7Usb 3 lfdNr 1 Index 01 doppelt vorhanden"},
        {EDS, erklaerung(feld + "<Usb nr='a'>" + feld + "</Usb>"),
         "XML Reader: Unter 7 ist bereits eine private Kennnummer hinterlegt worden"},
        {EDS, erklaerung("<Usb nr='" + std::string(1'000'000, 'a') + "'>" + vieleFelder + "</Usb>"),
         "zu lang"},
        {EDS, erklaerung("<Vorsatz><StNr>&#x3A9;</StNr></Vorsatz>"), "): Fehler beim Transkodieren"},
        {EDS, "<?xml version='1.1'?>" + erklaerung("<Vorsatz><StNr>&#1;</StNr></Vorsatz>"),
         "Steuerzeichen 1"},
        {EDS, "<?xml version='1.1'?>" + erklaerung("<Feld wert='&#31;'/>"), "Steuerzeichen 31"},
        // A text that is not kept is checked all the same.
        {EDS, erklaerung(feld + "<Usb>&#x3A9;</Usb>"), "): Fehler beim Transkodieren"},
        {NDS, "<?xml version='1.1'?>" + erklaerung("<Vordruck lfdNr='1'>\n&#2;" + ndsFeld),
         "Steuerzeichen 2"},
        {EDS, "<!DOCTYPE a [<!ENTITY e SYSTEM '/dev/null'>]><a>&e;</a>", "external entity"},
        {NDS, erklaerung("<Vordruck lfdNr='1'/><Vordruck>" + ndsFeld), "lfdNr in Feld 7 nicht numerisch"},
        {NDS, erklaerung("<Vordruck lfdNr='1'><Feld nr='7' index='1' wert=''><Kz/><Kz/>"),
         "Zu Viele Kz Elemente"},
        {EDS, "<Nutzdatenblock><NutzdatenHeader/><NutzdatenHeader/>", "Zu Viele NutzdatenHeader Elemente"},
        {EDS, "<Nutzdatenblock><NutzdatenHeader><Hersteller/><Hersteller/>", "Zu Viele Hersteller Elemente"},
        {EDS, "<Nutzdatenblock><Nutzdaten><Jahressteuererklaerung/><Jahressteuererklaerung/>",
         "Zu Viele Jahressteuererklaerung Elemente"},
        {EDS, erklaerung("<Vorsatz><Rueckuebermittlung/><Rueckuebermittlung/></Vorsatz>"),
         "Zu Viele Rueckuebermittlung Elemente"},
        // An element within a text would cut off the text before it.
        {EDS, erklaerung("<Vorsatz><StNr>9181081508155<x/>1</StNr></Vorsatz>"),
         "Element x darf nicht in StNr stehen"},
        {NDS, erklaerung("", "<NutzdatenHeader><Hersteller><ProduktName>a<!---->b<Feld/>"),
         "Element Feld darf nicht in ProduktName stehen"},
        {NDS, erklaerung("<Vorsatz><TeleNummer><TeleNummer/>"),
         "Element TeleNummer darf nicht in TeleNummer"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        EXPECT_EQ(lies(fall.dialekt, fall.xml), fall.code);
        EXPECT_THAT(logger.texte("error"), ElementsAre(testing::HasSubstr(fall.meldung)));
        // Whatever was read before the fault, such as a first valid Feld, must not reach the
        // request.
        EXPECT_EQ(anfrage.nutzdaten, nullptr);
    }
}

/// `text` in UTF-16, little-endian where `little` is set, with `bom` in front: a char16_t of `text` stands
/// for itself, so that a lone surrogate can be written.
std::string utf16(std::u16string_view text, bool little, std::string_view bom) {
    std::string bytes(bom);
    for (const char16_t einheit : text) {
        // The unit 0xD83D gives hoch 0xD8 and tief 0x3D, written as 3D D8 in little-endian order
        // and as D8 3D otherwise.
        const auto hoch = static_cast<char>(einheit >> 8U);
        const auto tief = static_cast<char>(einheit & 0xFFU);
        bytes += little ? tief : hoch;
        bytes += little ? hoch : tief;
    }
    return bytes;
}

TEST_F(Reader, NamesTheFirstFaultAtItsPlaceInTheParsersWordsOrInOurs) {
    struct Fall {
        std::string xml;
        /// What the log's line holds after "FEHLER: XML Reader: ".
        std::string_view ort;
        std::string_view worte;
    };
    // Still declared as UTF-8.
    const std::string latin1 = util::fromUtf8(beispiel("typical.xml")).value();
    std::string einByte = beispiel("largest.xml");
    // Six bytes replace the six of "Anlage", so the columns stay as they were. 0xE4 opens a
    // sequence of three bytes, and the "g" after it cannot continue one.
    einByte.replace(einByte.find("Anlagegut 10-6"), 6, "Anlag\xE4");
    // More than the parser decodes before it meets the end tag, and less than it decodes at all.
    std::string zeilen;
    for (int zeile = 0; zeile < 500; ++zeile) {
        zeilen += std::string(39, 'y') + "\n";
    }
    const std::u16string prolog16 = u"<?xml version='1.0' encoding='UTF-16'?>\n<a>\n  <b>";
    // Columns count characters from 1 and point at the fault. In the first case <b> takes 3
    // columns, the text 12 and "</" two more, so the wrong name c stands at 18. The spelling of
    // ort matters: faults of markup and decoding are logged with ") : ", while characters that
    // decode but are refused afterwards have "): ".
    const Fall faelle[] = {
        // A fault of the markup before a byte that the parser has not yet decoded stays its own.
        {concat("<a>\n<b>xxxxxxxxxxxx</c>\n", zeilen, "\xFC\n</a>"),
         "Zeile 2 (Spalte 18) : ", "expected end of tag 'b'"},
        {concat("<a>\n</b>", std::string(100'000, ' '), "\xE4"),
         "Zeile 2 (Spalte 3) : ", "expected end of tag"},
        {"<a>\n</b>\xFC</a>", "Zeile 2 (Spalte 3) : ", "expected end of tag 'a'"},
        // Where the parser has decoded the byte first, it tells of that ahead of where it stands; the place
        // is
        // the byte's, and a fault of the markup before the byte comes first all the same.
        {concat("<a>\n<b>xxxxxxxxxxxx</b>\n", zeilen, "\xFC\n</a>"),
         "Zeile 503 (Spalte 1) : ", "6-byte sequence"},
        {concat("<a>\n<b></c>\n", util::replaceAll(zeilen, std::string(39, 'y'), "y"), "\xFC\n</a>"),
         "Zeile 2 (Spalte 6) : ", "expected end of tag 'b'"},
        {"<a>\n<b\xFC>x</b></a>", "Zeile 2 (Spalte 3) : ", "6-byte sequence"},
        {"<a>\xE4\n</b>", "Zeile 1 (Spalte 4) : ", "invalid byte"},
        {latin1, "Zeile 17 (Spalte 30) : ", "exceeded byte limit"},
        {einByte, "Zeile 3385 (Spalte 57) : ", "invalid byte"},
        // The parser's words show each byte by its number.
        {"\xEF\xBB\xBF<a>\n\xE4</a>", "Zeile 2 (Spalte 1) : ", "invalid byte 0x3C at position 2 of a 3-byte"},
        {"<a>\n  <b>abc\xED\xA0\x80</b></a>",
         "Zeile 2 (Spalte 9) : ", "irregular bytes 0xED and 0xA0 of a 3-byte sequence"},
        {"<a>\n  <b>abc\xE0\x9F\xBF</b></a>",
         "Zeile 2 (Spalte 9) : ", "invalid bytes 0xE0 and 0x9F of a 3-byte sequence"},
        {"<a>\n  <b>\xF4\x90\x80\x80</b></a>",
         "Zeile 2 (Spalte 6) : ", "invalid bytes 0xF4 and 0x90 of a 4-byte sequence"},
        {"<a>\n  <b>\xC3\xC3</b></a>",
         "Zeile 2 (Spalte 6) : ", "invalid byte 0xC3 at position 2 of a 2-byte"},
        {"<a>\n  <b>\xF8\x88\x80\x80\x80</b></a>",
         "Zeile 2 (Spalte 6) : ", "exceeded byte limit at byte 0xF8 in a 5-byte sequence"},
        // The first line decodes apart, and the parser names no place for it.
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n<b>X\xF5\x80\x80\x80Y</b></a>\n",
         "Zeile 3 (Spalte 5) : ", "Das Byte 0xF5 ist kein gültiges UTF-8."_latin9},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"\xFC?>\n<a/>",
         "Zeile 1 (Spalte 37) : ", "unable to decode first line"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\" x=\"\xFC\"?>\n<a/>",
         "Zeile 1 (Spalte 39) : ", "expected version, encoding, or standalone declaration"},
        // A fault of the markup before the byte, on its line or lines before, is the first.
        {concat("<a>\n\n<a></b>\n", zeilen, zeilen, "\xFC</a>"),
         "Zeile 3 (Spalte 6) : ", "expected end of tag 'a'"},
        {"<a>\n<a></b><c>\xFC</c></a>", "Zeile 2 (Spalte 6) : ", "expected end of tag 'a'"},
        {"<a>\n<a <\n<c>\xFC</c></a>", "Zeile 2 (Spalte 4) : ", "unterminated start tag 'a'"},
        // But not one that the part before the byte only ends in.
        {"<a>\n<c>\xFC</c><a></b></a>", "Zeile 2 (Spalte 4) : ", "6-byte sequence"},
        // What the decoders drop at the end, unfinished, is undecodable all the same.
        {"<a x=\"\xFC\"/>", "Zeile 1 (Spalte 7) : ", "Das Byte 0xFC ist kein gültiges UTF-8."_latin9},
        {"\xFC<a/>", "Zeile 1 (Spalte 1) : ", "Das Byte 0xFC ist kein gültiges UTF-8."_latin9},
        {"<a>x\xFC</a>", "Zeile 1 (Spalte 5) : ", "Byte 0xFC"},
        {"<a><!-- x\xFC-->", "Zeile 1 (Spalte 10) : ", "Byte 0xFC"},
        {"<?xml version='1.0' encoding='UTF-8'?>\n<a/>\xFC", "Zeile 2 (Spalte 5) : ", "Byte 0xFC"},
        {"\xEF\xBB\xBF<a/>\n\xE4\xB8", "Zeile 2 (Spalte 1) : ", "Byte 0xE4"},
        {utf16(u"<a/>\n", true, "\xFF\xFE") + "x",
         "Zeile 2 (Spalte 1) : ", "Das Byte 0x78 ist kein gültiges UTF-16."_latin9},
        // But a fault of the markup before them stays the first.
        {"<a/>x\xFC", "Zeile 1 (Spalte 5) : ", "comment or processing instruction expected"},
        // Text in UTF-8 that names UTF-16 is read as UTF-8.
        {util::replaceAll(latin1, "UTF-8", "UTF-16"), "Zeile 17 (Spalte 30) : ", "exceeded byte limit"},
        // An encoding that the bytes belie.
        {"\xEF\xBB\xBF<?xml version='1.0' encoding='ISO-8859-1'?><a>J\xC3\xB6rg</a>",
         "Zeile 1 (Spalte 44) : ",
         "encoding 'ISO-8859-1' from XML declaration or manually set contradicts the auto-sensed encoding"},
        {utf16(u"<?xml version='1.0' encoding='UTF-8'?><a/>", true, "\xFF\xFE"),
         "Zeile 1 (Spalte 39) : ", "contradicts"},
        {utf16(u"<?xml version='1.0' encoding='ISO-8859-15'?><a/>", false, ""),
         "Zeile 1 (Spalte 45) : ", "contradicts"},
        // The other decoders tell of a byte too, at its place.
        {util::replaceAll(latin1, "UTF-8", "US-ASCII"),
         "Zeile 17 (Spalte 30) : ", "char 0xFC is not representable in 'US-ASCII' encoding"},
        {util::replaceAll(latin1, "UTF-8", "ASCII"), "Zeile 17 (Spalte 30) : ", "not representable"},
        {utf16(prolog16 + u"abcdefgh\xD800ijk</b></a>", true, "\xFF\xFE"),
         "Zeile 3 (Spalte 14) : ", "leading surrogate character is not followed by a legal second character"},
        {utf16(prolog16 + u"abc\xDC00</b></a>", false, "\xFE\xFF"),
         "Zeile 3 (Spalte 9) : ", "unexpected trailing surrogate character"},
        // A character that XML does not allow decodes all the same.
        {"<?xml version='1.0' encoding='ISO-8859-15'?>\n<a>\n  <b>abc\x01</b></a>",
         "Zeile 3 (Spalte 9) : ", "invalid character 0x1"},
        // A character that ISO-8859-15 lacks, or a control that XML 1.1 lets in, is refused at its own place:
        // in a text, a CDATA section, a name or a value, written or as a reference, in any encoding.
        {util::replaceAll(beispiel("typical.xml"), "Müller", "Mü\xF0\x9F\x98\x80ller"),
         "Zeile 17 (Spalte 31): ", "char 0x1F600 is not representable in 'ISO-8859-15' encoding"},
        {"<a>\n  <b>x\xCE\xA9y</b></a>", "Zeile 2 (Spalte 7): ", "char 0x3A9 is not representable"},
        {"<a>\r\n<b>x&lt;&#x1F600;</b></a>", "Zeile 2 (Spalte 9): ", "char 0x1F600 is not representable"},
        {"<a>\n<![CDATA[x\xCE\xA9]]></a>", "Zeile 2 (Spalte 11): ", "char 0x3A9"},
        {"<a>\n<b\xCE\xA9"
         "c/></a>",
         "Zeile 2 (Spalte 3): ", "char 0x3A9"},
        {erklaerung("\n<Feld c\xCE\xA9='1' nr='7' lfdNr='1' index='1' wert='x'/>"),
         "Zeile 2 (Spalte 8): ", "char 0x3A9"},
        {erklaerung("\r\n<Feld nr='7' lfdNr='1' index='1' wert='x&amp;&#x3A9;'/>"),
         "Zeile 2 (Spalte 46): ", "char 0x3A9"},
        {erklaerung("<Feld nr='7' lfdNr='1'\n index='1' wert='x\r\ny\xCE\xA9'/>"),
         "Zeile 3 (Spalte 2): ", "char 0x3A9"},
        {utf16(u"<a>\n  <b>x\xD83D\xDE00</b></a>", true, "\xFF\xFE"), "Zeile 2 (Spalte 7): ", "char 0x1F600"},
        // UTF-32 named by its byte order, which the parser's own decoder of UCS-4 reads unit by unit.
        {test::inEinheiten(U"<?xml version='1.0' encoding='UTF-32LE'?>\n<a>\n  <b>x\U0001F600y</b></a>", 4,
                           true),
         "Zeile 3 (Spalte 7): ", "char 0x1F600"},
        {test::inEinheiten(U"<?xml version='1.0' encoding='UTF-32BE'?>\n<a>\n <b>\U0001F600</b></a>", 4,
                           false),
         "Zeile 3 (Spalte 5): ", "char 0x1F600"},
        {"<?xml version='1.0' encoding='windows-1252'?>\n<a>ab\x85</a>",
         "Zeile 2 (Spalte 6): ", "char 0x2026"},
        {"<?xml version='1.1'?>\n<a>\n <b>x&#1;</b></a>", "Zeile 3 (Spalte 6): ", "Steuerzeichen 1 ist"},
        // A NUL that a decoder of several bytes to a character passes on comes before our refusal of what it
        // passes on for it, in a text or a value.
        {"<?xml version='1.0' encoding='UTF-7'?>\n<a>\n  <b>abc\0</b></a>"s,
         "Zeile 3 (Spalte 9) : ", "invalid character 0x0"},
        {"<?xml version='1.0' encoding='UTF-7'?>\n<a>\n  <b c='\0'/></a>"s,
         "Zeile 3 (Spalte 9) : ", "invalid character 0x0"},
    };
    for (const Fall& fall : faelle) {
        // The trace shows the expected place and words instead of the document, which may be long
        // or hold undecodable bytes.
        SCOPED_TRACE(concat(fall.ort, fall.worte));
        EXPECT_EQ(lies(EDS, fall.xml), 610301006);
        // The line must begin with the place and merely contain the words, so the position is
        // exact while the rest of the parser's message may vary. ElementsAre also demands that no
        // second error follows the first.
        EXPECT_THAT(logger.texte("error"),
                    ElementsAre(testing::AllOf(testing::StartsWith(concat("FEHLER: XML Reader: ", fall.ort)),
                                               testing::HasSubstr(fall.worte))));
        EXPECT_EQ(anfrage.nutzdaten, nullptr);
    }
}

TEST_F(Reader, TakesItsOwnRefusalBeforeAByteAndTheByteBeforeIt) {
    struct Fall {
        std::string xml;
        std::string_view meldung;
        int code = 610301006;
    };
    const std::string feld = "<Feld nr='7' lfdNr='1' index='01' wert='' alias='K'/>";
    // The byte after <a> on the second line. "<a>" takes three columns, so it stands at the
    // fourth.
    const std::string_view byte = "Zeile 2 (Spalte 4) : invalid byte";
    // The first four cases have the reader's own fault on the line before the byte, and that fault
    // must win. In the others the byte comes first. For the Feld with the byte in its value, 19
    // characters precede it, hence column 20; in the last case two blanks and <x> precede it,
    // hence column 6.
    const Fall faelle[] = {
        {erklaerung("<Nutzdatenblock/>\n<a>\xFF</a>"),
         "Element Nutzdatenblock darf nicht verschachtelt werden"},
        {"<a><Nutzdatenblock/><Nutzdatenblock/>\n<b>\xFF</b></a>", "Mehr als ein Nutzdatenblock gefunden.",
         610301110},
        {erklaerung("<Feld nr='7' lfdNr='1' wert=''/>\n<a>\xF5\x80\x80\x80</a>"),
         "Feld 7 hat kein Attribut index."},
        {erklaerung(feld + feld + "\n<a>\xFF</a>"), "doppelt vorhanden"},
        // One behind the byte, even in the same tag, is not reached.
        {erklaerung("\n<a>\xFF</a><Nutzdatenblock/>"), byte},
        {erklaerung("\n<a>\xFF<Feld nr='7' wert=''/></a>"), byte},
        {erklaerung("\n<Feld nr='7' wert='\xFF'/>"), "Zeile 2 (Spalte 20) : invalid byte"},
        // The parser drops the sequence without a word; only where the reader refuses tells the order.
        {util::replaceAll(beispiel("typical.xml"), "  <NutzdatenHeader",
                          "  <x>\xF5\x80\x80\x80</x><Nutzdatenblock/><NutzdatenHeader"),
         "Zeile 4 (Spalte 6) : Das Byte 0xF5"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.xml);
        // The code has to match as well as the words: where the second Nutzdatenblock wins over
        // the byte, its own code 610301110 must be returned and not the general one.
        EXPECT_EQ(lies(EDS, fall.xml), fall.code);
        EXPECT_THAT(logger.texte("error"), ElementsAre(testing::HasSubstr(fall.meldung)));
        EXPECT_EQ(anfrage.nutzdaten, nullptr);
    }
}

TEST_F(Reader, ReadsADocumentWithoutNutzdatenblockAsAnEmptyDeclaration) {
    // The yardstick is what an empty Nutzdatenblock yields, read into an object of its own, so the
    // cases are compared with a declaration that was really read.
    POMUErklDaten leer;
    ASSERT_EQ(ErklaerungssteuerReader().readErklXmlDaten(
                  leer, EDS, "<DatenTeil><Nutzdatenblock/></DatenTeil>", felder, nullptr),
              0);
    // Elements outside a Nutzdatenblock are not looked at, whatever their names; one is known by its local
    // name, in any namespace.
    const std::string_view faelle[] = {
        "<a/>",
        "<DatenTeil/>",
        "<DatenTeil><Nutzdaten><Jahressteuererklaerung><Vorsatz><StNr>1</StNr></Vorsatz>"
        "<Vordruck lfdNr='1'/></Jahressteuererklaerung></Nutzdaten></DatenTeil>",
        "<x:DatenTeil xmlns:x='u'><x:NutzdatenBlock><NutzdatenHeader version='11'/></x:NutzdatenBlock>"
        "</x:DatenTeil>",
    };
    for (const std::string_view xml : faelle) {
        for (const Dialekt dialekt : {EDS, NDS}) {
            SCOPED_TRACE(xml);
            ASSERT_EQ(lies(dialekt, std::string(xml)), 0);
            EXPECT_TRUE(daten() == leer);
            // With no block there is no range either, but this counts as success and logs no
            // error.
            EXPECT_EQ(anfrage.bereich, "");
            EXPECT_THAT(logger.texte("error"), ElementsAre());
        }
    }
    // The counterpart to the cases above: with the exact local name the prefix does not matter,
    // and the header version is taken over.
    ASSERT_EQ(lies(EDS, "<n:DatenTeil xmlns:n='u'><n:Nutzdatenblock><NutzdatenHeader version='11'/>"
                        "</n:Nutzdatenblock></n:DatenTeil>"),
              0);
    EXPECT_EQ(daten().getNutzdatenHeaderVersion(), "11");
}

TEST_F(Reader, RefusesAnAttributeInANamespaceThatWouldStandForTheElementsOwn) {
    // Each would hide, replace or stand in for an attribute of the dialect.
    const std::string feld = "lfdNr='1' index='1' nr='0100070' wert='x'";
    const std::string vordruck = "<Vordruck lfdNr='1' xmlns:a='u'>";
    // The reserved prefix xml and the XML Schema instance namespace are no exception. The cases
    // cover the attributes of fields, sub-areas, forms and header elements alike, and in the last
    // the document breaks off after the offending tag, which must be refused by itself.
    const std::pair<Dialekt, std::string> faelle[] = {
        {EDS, erklaerung("<Feld xmlns:a='u' a:nr='6000016' " + feld + "/>")},
        {EDS, erklaerung("<Feld xmlns:a='u' " + feld + " a:wert='y'/>")},
        {EDS, erklaerung("<Feld xml:wert='y' lfdNr='1' index='1' nr='0100070'/>")},
        {EDS, erklaerung("<Feld xmlns:a='u' a:lfdNr='1' index='1' nr='0100070' wert='x'/>")},
        {EDS, erklaerung("<Feld xmlns:a='u' " + feld + " a:alias='K'/>")},
        {EDS,
         erklaerung("<Feld xmlns:s='http://www.w3.org/2001/XMLSchema-instance' s:nr='1' " + feld + "/>")},
        {EDS, erklaerung("<Usb xmlns:a='u' a:nr='3'/>")},
        {NDS, erklaerung(vordruck + "<Feld a:nr='6000016' index='1' nr='0100070' wert='x'/>")},
        {NDS, erklaerung(vordruck + "<Feld index='1' nr='0100070' a:wert='y' wert='x'/>")},
        {NDS, erklaerung(vordruck + "<Feld index='1' nr='0100070' wert='x' a:format='C'/>")},
        {NDS, erklaerung(vordruck + "<Feld index='1' nr='0100070' wert='x'><Kz a:usb='3'/></Feld>")},
        {NDS, erklaerung("<Vordruck xmlns:a='u' a:lfdNr='1'/>")},
        {NDS, erklaerung("<Vordruck xml:name='KAVO' lfdNr='1'/>")},
        {NDS, erklaerung("<Vorsatz xmlns:a='u' a:ordNrArt='O'/>")},
        {NDS, erklaerung("<Vorsatz><Rueckuebermittlung xml:bescheid='ja'/></Vorsatz>")},
        {NDS, erklaerung("", "<NutzdatenHeader xmlns:a='u' a:version='11'/>")},
        {NDS, erklaerung("", "<NutzdatenHeader><Empfaenger xmlns:a='u' a:id='F'/></NutzdatenHeader>")},
        {EDS, "<Nutzdatenblock xmlns:a='u'><Nutzdaten><Jahressteuererklaerung a:version='2'/>"},
    };
    for (const auto& [dialekt, xml] : faelle) {
        SCOPED_TRACE(xml);
        EXPECT_EQ(lies(dialekt, xml), 610301006);
        // The pattern has to match the whole line, so the message ends with these words and names
        // attribute and element without a prefix.
        EXPECT_THAT(logger.texte("error"),
                    ElementsAre(testing::MatchesRegex(
                        ".*: Attribut [a-zA-Z]+ in [a-zA-Z]+ darf keinen Namensraum haben")));
    }

    // Any other attribute in a namespace is one that the element does not know.
    ASSERT_EQ(lies(EDS, erklaerung("<Feld xmlns:a='u' a:format='C' xml:lang='de' " + feld + "/>")), 0);
    EXPECT_EQ(daten().getWert(POMUIdentifier(PFAD)), "x");
    EXPECT_THAT(warnungen(), ElementsAre("Unbekanntes Feldattribut format  wird ignoriert",
                                         "Unbekanntes Feldattribut lang  wird ignoriert"));
}

TEST_F(Reader, RefusesAttributeListsInTheDoctypeAndAllowsTheRest) {
    // Builds the same field for both dialects: EDS carries lfdNr on the Feld itself, NDS on the
    // Vordruck around it. An empty wert leaves the attribute out altogether.
    const auto dokument = [](Dialekt dialekt, std::string_view doctype, std::string_view wert) {
        const std::string attribute = concat(" index='1' nr='0100070'", wert);
        return concat(
            doctype, "<DatenTeil>",
            erklaerung(dialekt == EDS ? concat("<Feld lfdNr='1'", attribute, "/>")
                                      : concat("<Vordruck lfdNr='1'><Feld", attribute, "/></Vordruck>")),
            "</DatenTeil>");
    };
    for (const Dialekt dialekt : {EDS, NDS}) {
        // A default would give the missing value, and a tokenised type strip the blank that a check reports.
        for (const auto& [doctype, wert] :
             std::initializer_list<std::pair<std::string_view, std::string_view>>{
                 {"<!DOCTYPE DatenTeil [<!ATTLIST Feld wert CDATA 'Y'>]>", ""},
                 {"<!DOCTYPE DatenTeil [<!ATTLIST Feld wert NMTOKENS #IMPLIED>]>", " wert=' x'"},
                 {"<!DOCTYPE DatenTeil [<!ATTLIST Feld>]>", " wert='x'"},
                 {"<!DOCTYPE DatenTeil [<!ATTLIST Other x CDATA 'Y'>]>", " wert='x'"},
                 {"<!DOCTYPE DatenTeil [<!ENTITY % a '<!ATTLIST Feld wert CDATA \"Y\">'>%a;]>", ""},
             }) {
            SCOPED_TRACE(doctype);
            // A declaration without attributes and one for an element that does not occur are
            // refused as well, and so is one that comes in through a parameter entity. The rule is
            // thus about the declaration itself and not about its effect on the document.
            EXPECT_EQ(lies(dialekt, dokument(dialekt, doctype, wert)), 610301006);
            EXPECT_THAT(logger.texte("error"),
                        ElementsAre(testing::HasSubstr(") : the DOCTYPE declares attributes")));
        }
        // A DOCTYPE without attribute lists stays allowed, with element, notation and entity
        // declarations, a processing instruction and a comment in it.
        for (const std::string_view doctype :
             {"<!DOCTYPE DatenTeil>",
              "<!DOCTYPE DatenTeil [<!ELEMENT Feld EMPTY><!ELEMENT StNr (a)*>"
              "<!NOTATION n SYSTEM 'n'><!ENTITY e 'x'><!ENTITY % p ''>%p;<?pi?><!---->]>"}) {
            SCOPED_TRACE(doctype);
            ASSERT_EQ(lies(dialekt, dokument(dialekt, doctype, " wert=' x'")), 0);
            // The leading blank must survive, as a tokenised attribute type would have removed it.
            EXPECT_EQ(daten().getWert(POMUIdentifier(PFAD)), " x");
        }
    }
}

/// Throws from the parse, as a host's logger may.
template <typename Ausnahme>
struct WerfenderLogger : test::FakeLogger {
    // Records the text before throwing, so the log still holds the warning and the test can tell
    // it from the error that the reader logs while the exception passes through.
    void warn(std::string_view text) override {
        FakeLogger::warn(text);
        throw Ausnahme();
    }
};

TEST_F(Reader, PassesOnALackOfMemoryAndExceptionsThatAreNotStandardOnes) {
    // In NDS an unknown attribute of Vordruck is reported through warn, which is what sets off the
    // throw in the middle of the parse.
    const std::string xml = erklaerung("<Vordruck a=''/>");
    anfrage.eingabeXml = xml;
    {
        // The exception of Xerces does not leave the reader as it is: the caller sees
        // std::bad_alloc, and the log names the lack of memory.
        WerfenderLogger<xercesc::OutOfMemoryException> werfend;
        EXPECT_THAT([&] { ErklaerungssteuerReader().readNds(anfrage, felder, &werfend); },
                    testing::ThrowsMessage<std::bad_alloc>(testing::StrEq("bad allocation")));
        EXPECT_THAT(werfend.texte("error"),
                    ElementsAre("FEHLER: tarvik::pomu2::ErklaerungssteuerReader::readErklXmlDaten: Nicht "
                                "genuegend Arbeitsspeicher "));
    }
    {
        // As where the parser cannot be made: a lack of memory, and no fault of the declaration.
        WerfenderLogger<std::bad_alloc> werfend;
        EXPECT_THROW(ErklaerungssteuerReader().readNds(anfrage, felder, &werfend), std::bad_alloc);
        EXPECT_THAT(werfend.texte("error"),
                    ElementsAre(testing::EndsWith(": Nicht genuegend Arbeitsspeicher ")));
    }
    {
        // A type without std::exception as its base has no text to report. The log therefore names
        // just the function, and the exception reaches the caller with its type unchanged.
        struct Fremd {};
        WerfenderLogger<Fremd> werfend;
        EXPECT_THROW(ErklaerungssteuerReader().readNds(anfrage, felder, &werfend), Fremd);
        EXPECT_THAT(
            werfend.texte("error"),
            ElementsAre("FEHLER: Exception in tarvik::pomu2::ErklaerungssteuerReader::readErklXmlDaten"));
    }
    // None of the three aborted readings may leave a half-filled declaration in the request.
    EXPECT_EQ(anfrage.nutzdaten, nullptr);
}

TEST_F(Reader, ReportsTheBlocksBytes) {
    const std::string largest = beispiel("largest.xml");
    // The single byte 0xA4 is the euro sign in ISO-8859-15 and takes three bytes in UTF-8. An
    // offset counted in converted text would miss the end of the block.
    const std::string latin9 =
        "<?xml version='1.0' "
        "encoding='ISO-8859-15'?><DatenTeil>\n<Nutzdatenblock>\xA4</Nutzdatenblock></DatenTeil>";
    // The byte order mark shifts the block by three bytes, so a range that forgot it would start
    // and end too early.
    for (const std::string& xml : {largest, "\xEF\xBB\xBF" + largest, latin9}) {
        ASSERT_EQ(lies(EDS, xml), 0);
        // The range starts with the line break between the DatenTeil tag and the block and ends
        // with the block's end tag, in the bytes of the input and without conversion.
        EXPECT_TRUE(anfrage.bereich.starts_with("\n<Nutzdatenblock>")) << anfrage.bereich.substr(0, 40);
        EXPECT_TRUE(anfrage.bereich.ends_with("</Nutzdatenblock>")) << util::right(anfrage.bereich, 40);
    }
    // In neither document does the block stand directly in a DatenTeil: in the second that element
    // is already closed before the block begins.
    for (const char* xml : {"<a><Nutzdatenblock/></a>", "<a><b/><DatenTeil/><c><Nutzdatenblock/></c></a>"}) {
        ASSERT_EQ(lies(EDS, xml), 0);
        EXPECT_EQ(anfrage.bereich, "");
        // The range is empty but still points at the start of the block within eingabeXml. It
        // refers to those bytes and is no copy, so eingabeXml must outlive it unchanged.
        EXPECT_EQ(anfrage.bereich.data(), anfrage.eingabeXml.data() + anfrage.eingabeXml.find("<Nutz"));
    }
}

}  // namespace
}  // namespace tarvik::pomu2
