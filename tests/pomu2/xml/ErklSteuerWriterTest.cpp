/*
 * Checks how a declaration is written as XML, and which codes and log lines come back when it
 * cannot be. A test fills the request anfrage, mostly by reading a small document with lies, and
 * then calls schreibe, which leaves its text in anfrage.ausgabeXml. What gets written is thus
 * whatever the last lies left there, at times changed through daten() in between. The output is
 * judged as literal text, by reading it back in the other dialect, or by the error lines in
 * logger.
 */
#include <gmock/gmock.h>

#include "pomu2/xml/ErklSteuerWriter.h"
#include "pomu2/xml/LeseFixture.h"
#include "util/Strings.h"
#include "util/text/Latin9.h"
#include "util/xml/XmlDocument.h"

namespace tarvik::pomu2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view PROLOG = "<?xml version='1.0' encoding='ISO-8859-15'?>";

struct Writer : LeseFixture {
    int schreibe(const VordruckNamen& namen = {}) {
        return ErklSteuerWriter::write(anfrage, meta, &logger, namen);
    }
};

// The output does not follow the order of the input: sub-area -2 comes first here, then the fields
// without one, then sub-area 3, although Usb 3 is read first. Instance 1 of ESt1A therefore
// appears twice, once for each sub-area. Index 7 is padded to 07, and the time 9 becomes 090000.
TEST_F(Writer, GroupsFieldsBySubAreaFormAndInstance) {
    ASSERT_EQ(
        lies(Dialekt::EDS,
             erklaerung("<Vorsatz vorgang='01' ordNrArt='S' unterfallart='77'><ID>5</ID><AbsName>A</AbsName>"
                        "<Erstelldatum>20150531</Erstelldatum><Erstellzeit>9</Erstellzeit></Vorsatz>"
                        "<Usb nr='3'><Feld nr='0100070' lfdNr='1' index='1' wert='u'/></Usb>"
                        "<Feld nr='0100070' lfdNr='2' index='10' wert='y'/>"
                        "<Feld nr='0100070' lfdNr='1' index='7' wert='x' alias='K'/>"
                        "<Usb nr='-2'><Feld nr='6005303' lfdNr='1' index='1' wert='1,00'/></Usb>",
                        "<NutzdatenHeader version='11'><NutzdatenTicket>T1</NutzdatenTicket>"
                        "<Empfaenger id='F'/></NutzdatenHeader>")),
        0);
    ASSERT_EQ(schreibe(), 0);
    const std::string erwartet = R"(<Nutzdatenblock>
 <NutzdatenHeader version="11">
  <NutzdatenTicket>T1</NutzdatenTicket>
  <Empfaenger id="F"></Empfaenger>
  <Hersteller>
   <ProduktName/>
   <ProduktVersion/>
  </Hersteller>
  <DatenLieferant/>
 </NutzdatenHeader>
 <Nutzdaten>
  <Jahressteuererklaerung version="1">
   <Vorsatz ordNrArt="S" unterfallart="77" vorgang="01">
    <ID>5</ID>
    <Zeitraum/>
    <Erstelldatum>20150531</Erstelldatum>
    <Erstellzeit>090000</Erstellzeit>
    <AbsName>A</AbsName>
    <AbsStr/>
    <AbsPlz/>
    <AbsOrt/>
    <Copyright/>
    <TeleNummer/>
   </Vorsatz>
   <Vordruck lfdNr="1" name="KAVO">
    <Feld format="P" index="01" nr="6005303" wert="1,00">
     <Kz usb="-2"/>
    </Feld>
   </Vordruck>
   <Vordruck lfdNr="1" name="ESt1A">
    <Feld format="C" index="07" nr="0100070" wert="x"/>
   </Vordruck>
   <Vordruck lfdNr="2" name="ESt1A">
    <Feld format="C" index="10" nr="0100070" wert="y"/>
   </Vordruck>
   <Vordruck lfdNr="1" name="ESt1A">
    <Feld format="C" index="01" nr="0100070" wert="u">
     <Kz usb="3"/>
    </Feld>
   </Vordruck>
  </Jahressteuererklaerung>
 </Nutzdaten>
</Nutzdatenblock>)";
    // The writer ends lines with CRLF and indents with tabs, while the literal has LF and one
    // blank per level, so both are mapped before comparing. The next check holds the raw form.
    EXPECT_EQ(util::replaceAll(util::replaceAll(anfrage.ausgabeXml, "\r\n", "\n"), "\t", " "), erwartet);
    EXPECT_TRUE(anfrage.ausgabeXml.starts_with("<Nutzdatenblock>\r\n\t<"));

    anfrage.parameter.namespacePraefix = "p";
    // A form mapped to an empty name is left out with its fields, so 0100070 vanishes, while KAVO
    // is written as Neu. The prefix goes on Vordruck but not on Nutzdaten, and the output does not
    // declare it.
    ASSERT_EQ(schreibe({{"ESt1A", ""}, {"KAVO", "Neu"}}), 0);
    EXPECT_THAT(anfrage.ausgabeXml,
                testing::AllOf(HasSubstr(R"(<p:Vordruck lfdNr="1" name="Neu">)"), HasSubstr("<Nutzdaten>"),
                               testing::Not(HasSubstr("0100070")), testing::Not(HasSubstr("xmlns"))));
}

TEST_F(Writer, WritesWhatReadsBackTheSame) {
    ASSERT_EQ(lies(Dialekt::EDS, beispiel("largest.xml")), 0);
    // A raw tab, CR or LF in an attribute is read back as a blank, so the comparison holds only if
    // the writer emits them as character references.
    for (const int usb : {USB_MINUS_ZWEI, KEIN_USB, 0}) {
        daten().setWert(POMUIdentifier("/ESt1A/Allgemeine_Angaben/0100070", {1, 2147483647}, usb),
                        std::string(" <€\"&\t\r\n"_latin9));
    }
    ASSERT_EQ(schreibe(), 0);
    POMUErklDaten gelesen;
    // The output carries no XML declaration. Without PROLOG the parser would take the bytes for
    // UTF-8 and stop at the single byte 0xA4 of the euro sign.
    ASSERT_EQ(ErklaerungssteuerReader().readErklXmlDaten(gelesen, Dialekt::NDS,
                                                         concat(PROLOG, anfrage.ausgabeXml), felder, nullptr),
              0);
    EXPECT_TRUE(gelesen == daten());
}

TEST_F(Writer, FailsRatherThanWriteSomethingElse) {
    const auto erstellt = [](std::string_view datum, std::string_view zeit) {
        return concat("<Vorsatz><Erstelldatum>", datum, "</Erstelldatum><Erstellzeit>", zeit,
                      "</Erstellzeit></Vorsatz>");
    };
    // These documents are all read with code 0 and fail only on writing, so the writer must check
    // dates, field numbers and sub-areas itself.
    const std::pair<std::string, std::string_view> faelle[] = {
        {erstellt("abc", ""), "Erstellzeit ist falsch"},
        {erstellt("2015-05-31", ""), "Erstellzeit ist falsch"},
        {erstellt(" ", "101500"), "Erstellzeit ist falsch"},
        {"<Feld nr='9' lfdNr='1' index='1' wert=''/>",
         "Metainformationen für Feld \"9\" nicht gefunden"_latin9},
        {"<Feld nr='x/6000016' lfdNr='1' index='1' wert=''/>", "Feld \"x/6000016\" nicht gefunden"},
        {"<Usb nr='a'><Feld nr='6000016' lfdNr='1' index='1' wert=''/></Usb>", "Untersachbereich \"a\""},
    };
    for (const auto& [inhalt, meldung] : faelle) {
        SCOPED_TRACE(inhalt);
        ASSERT_EQ(lies(Dialekt::EDS, erklaerung(inhalt)), 0);
        EXPECT_EQ(schreibe(), 610301001);
        EXPECT_THAT(logger.texte("error"), ElementsAre(HasSubstr(std::string(meldung))));
        EXPECT_NO_THROW(util::xml::parseXmlDocument(anfrage.ausgabeXml, "Ausgabe"));
    }

    ASSERT_EQ(lies(Dialekt::EDS, erklaerung("")), 0);
    // A position of three indices, set by hand: the writer needs exactly two, for lfdNr and index.
    daten().setWert(POMUIdentifier("6000016", {1, 1, 1}), "x");
    EXPECT_EQ(schreibe(), 610301001);
    EXPECT_THAT(logger.texte("error"),
                ElementsAre("Fehler beim Schreiben der NDS-XML: IIdentifier indices Größe != 2!"_latin9));
}

TEST_F(Writer, NeedsExactlyOneDeclaration) {
    EXPECT_EQ(schreibe(), 610001001);
    anfrage.nutzdaten = std::make_unique<POMUNutzdatenListe>();
    EXPECT_EQ(schreibe(), 610001001);
    // One line from each of the two calls above: first there is no list at all, then an empty one.
    EXPECT_THAT(logger.texte("error"),
                ElementsAre("Nutzdatenliste entspricht nicht dem richtigen Typ",
                            "Falsche Anzahl an Nutzdaten Elementen in der Nutzdatenliste"));
    dynamic_cast<POMUNutzdatenListe&>(*anfrage.nutzdaten).add(std::make_shared<POMUDaten>(""));
    EXPECT_EQ(schreibe(), 610001001);
    EXPECT_EQ(anfrage.ausgabeXml, "");
}

}  // namespace
}  // namespace tarvik::pomu2
