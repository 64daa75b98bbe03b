/*
 * Tests the checks that accept or refuse a request or one of its blocks. They report in two ways:
 * some add findings to the result and return BEFUNDE, others only log and return a code of their
 * own, so the tests look at both channels. Steuerfall supplies a valid starting point with one
 * block, and each case spoils one thing. The checks on reserved fields are also run behind the XML
 * reader, because it passes on what it has learned about the fields.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pomu2/data/FeldVerzeichnis.h"
#include "pomu2/steps/BlockChecks.h"
#include "pomu2/xml/ErklaerungssteuerReader.h"
#include "support/Steuerfall.h"
#include "util/text/Concat.h"
#include "util/text/Latin9.h"

namespace tarvik::pomu2 {
namespace {

using namespace ergebniscode;
using test::Steuerfall;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(BlockChecks, WantOneBlockAndDistinctTickets) {
    Steuerfall fall;
    // Runs both checks on the same request, so each change below shows which of the two reacts.
    // Only the ticket check has the logger, which makes the logged line its own.
    const auto codes = [&] {
        return std::pair(NoSammeldatenAllowed(nullptr).process(fall.anfrage, fall.umgebung),
                         CheckNutzdatenTickets(&fall.logger).process(fall.anfrage, fall.umgebung));
    };
    EXPECT_EQ(codes(), std::pair(OK, OK));
    fall.addBlock("2");
    EXPECT_EQ(codes(), std::pair(SAMMELDATEN_NICHT_ERLAUBT, OK));
    // The fixture's block already has ticket 1, so this is the first repetition. It is not next to
    // its twin, so comparing neighbours alone would miss it.
    fall.addBlock("1");
    EXPECT_EQ(codes(), std::pair(SAMMELDATEN_NICHT_ERLAUBT, DOPPELTES_NUTZDATENTICKET));
    EXPECT_THAT(fall.logger.zeilen, ElementsAre("error: FEHLER: Nutzdatenticket 1 kommt mehrfach vor"));
    fall.anfrage.nutzdaten = std::make_unique<POMUNutzdatenListe>();
    EXPECT_EQ(codes(), std::pair(INTERNER_FEHLER, INTERNER_FEHLER));
    // A missing list is told apart from an empty one by its code.
    fall.anfrage.nutzdaten.reset();
    EXPECT_EQ(codes(), std::pair(INKONSISTENTER_ZUSTAND, INKONSISTENTER_ZUSTAND));
}

TEST(CheckAuthentification, WantsTheFieldExactlyForAnAuthenticatedRequest) {
    const struct {
        bool authentifiziert;
        std::string wert, befunde;
    } cases[] = {{true, "x", ""}, {true, " \t", "10442"}, {false, "x", "10441"}, {false, " ", ""}};
    for (const auto& c : cases) {
        Steuerfall fall;
        fall.anfrage.parameter.authentifiziert = c.authentifiziert;
        fall.erklaerung.setWert(fall.feld("6000021"), c.wert);
        EXPECT_EQ(
            CheckAuthentification(nullptr, fall.feld("6000021")).process(fall.erklaerung, fall.umgebung),
            c.befunde.empty() ? OK : BEFUNDE);
        EXPECT_EQ(fall.befunde(), c.befunde);
    }
}

TEST(CheckNotParsableUntersachbereiche, ReportsEachWithItsText) {
    Steuerfall fall;
    fall.erklaerung.addNotParsableUntersachbereich(fall.feld("6000016"), "a");
    // The same field a second time gets its own finding. Its text looks like a placeholder and
    // must appear literally in the message, not be filled in again.
    fall.erklaerung.addNotParsableUntersachbereich(fall.feld("6000016"), "%1");

    EXPECT_EQ(CheckNotParsableUntersachbereiche(nullptr).process(fall.erklaerung, fall.umgebung), BEFUNDE);
    // Stops the test here if there are fewer findings, since the next line reads the second one.
    ASSERT_EQ(fall.befunde(), "keinUsbAngegeben keinUsbAngegeben");
    const ErgebnisEintrag& zweiter = fall.ergebnis.getFehler()[1];
    EXPECT_EQ(zweiter.untersachbereich, "%1");
    // The message is in Latin-9, so the umlauts of the expected text have to be converted before
    // the bytes can match.
    EXPECT_EQ(zweiter.text,
              "Für das Feld '$6000016/1.1@%1$' wurde kein oder ein ungültiger USB angegeben."_latin9);
}

// The check goes through the whole block and logs one line per bad field, while the single return
// code covers them all.
TEST(CheckEingefuegtKennzeichen, LogsEveryUnknownOrReservedField) {
    Steuerfall fall;
    CheckEingefuegtKennzeichen check(&fall.logger, fall.meta);
    for (const char* erlaubt : {"6000016", "6000021", "6000026"}) {
        fall.erklaerung.setWert(fall.feld(erlaubt), "x");
    }
    EXPECT_EQ(check.process(fall.erklaerung, fall.umgebung), OK);

    fall.erklaerung.setWert(fall.feld("0100070"), "x");
    fall.erklaerung.setWert(fall.feld("6000027"), "x");
    fall.erklaerung.setWert(POMUIdentifier("4711"), "x");
    EXPECT_EQ(check.process(fall.erklaerung, fall.umgebung), UNERWARTETE_ELEMENTE);
    EXPECT_THAT(
        fall.logger.texte("error"),
        ElementsAre("FEHLER: Nutzdaten enthalten das Feld \"/ESt1A/Allgemeine_Angaben/0100070\" mit dem "
                    "Eingefuegt-Kennzeichen \"J\" oder \"P\"",
                    HasSubstr("6000027"), HasSubstr("Unbekanntes Feld \"4711\" - ")));
    // These errors go to the log only; the result handed back to the caller has no findings.
    EXPECT_EQ(fall.befunde(), "");
}

/// The reader hands on what it knows of each field, however the declaration names it.
TEST(CheckEingefuegtKennzeichen, JudgesReadFieldsAsTheMetadataDoes) {
    const FeldVerzeichnis felder(Steuerfall().meta);
    const auto befund = [&](std::string_view inhalt) {
        // A new case for each call keeps the fields and error lines of earlier calls out of the
        // count.
        Steuerfall fall;
        const std::string xml = concat("<Nutzdatenblock><Nutzdaten><Jahressteuererklaerung>", inhalt,
                                       "</Jahressteuererklaerung></Nutzdaten></Nutzdatenblock>");
        EXPECT_EQ(
            ErklaerungssteuerReader().readErklXmlDaten(fall.erklaerung, Dialekt::EDS, xml, felder, nullptr),
            OK);
        const int code =
            CheckEingefuegtKennzeichen(&fall.logger, fall.meta).process(fall.erklaerung, fall.umgebung);
        return std::pair(code, fall.logger.texte("error").size());
    };
    const std::string reserviert = "<Feld nr='0100070' lfdNr='1' index='1' wert='x'/>";
    const std::string reserviertNachPfad =
        "<Feld nr='/ESt1A/Allgemeine_Angaben/0100070' lfdNr='1' index='2' wert='x'/>";
    const std::string erlaubt = "<Feld nr='6000016' lfdNr='1' index='1' wert='x'/>";
    const std::string erlaubtNachPfad = "<Feld nr='/KAVO/AnlKavo801/6000016' lfdNr='1' index='2' wert='x'/>";
    // Number and path are tried in both orders, because what is remembered about a field must not
    // depend on which name came first.
    EXPECT_EQ(befund(erlaubt + erlaubtNachPfad), std::pair(OK, std::size_t{0}));
    EXPECT_EQ(befund(erlaubtNachPfad + erlaubt), std::pair(OK, std::size_t{0}));
    EXPECT_EQ(befund(erlaubt + reserviert), std::pair(UNERWARTETE_ELEMENTE, std::size_t{1}));
    EXPECT_EQ(befund(reserviert + reserviertNachPfad), std::pair(UNERWARTETE_ELEMENTE, std::size_t{2}));
    EXPECT_EQ(befund(reserviertNachPfad + reserviert), std::pair(UNERWARTETE_ELEMENTE, std::size_t{2}));
    // Reading accepts an unknown number, as the check inside the lambda requires; it is refused
    // only afterwards.
    EXPECT_EQ(befund("<Feld nr='4711' lfdNr='1' index='1' wert='x'/>"),
              std::pair(UNERWARTETE_ELEMENTE, std::size_t{1}));
}

// Metadata whose lookups can be made to fail. The interface needs all these overrides before an
// object can be created, but just getMetaFeld is given a behaviour.
class KaputteMeta : public vaduravozu_22_0::IMetaDatenartVZApp {
public:
    MOCK_METHOD(const vaduravozu_22_0::SchluesselMenge&, getSchluessel, (), (const, override));
    MOCK_METHOD(const std::string&, getName, (), (const, override));
    MOCK_METHOD(const boost::any&, getWert, (std::string_view), (const, override));
    MOCK_METHOD(boost::any, getWertParams, (std::string_view, const vaduravozu_22_0::MetaParameter&),
                (const, override));
    MOCK_METHOD(const vaduravozu_22_0::MetaVordruckListe&, getVordrucke, (), (const, override));
    MOCK_METHOD(const vaduravozu_22_0::IMetaFeld*, getMetaFeld, (std::string_view), (const, override));
    MOCK_METHOD(const vaduravozu_22_0::IMetaRegel*, getMetaRegel, (std::string_view), (const, override));
};

TEST(CheckEingefuegtKennzeichen, StopsAtAFailingMetadataAccess) {
    Steuerfall fall;
    fall.erklaerung.setWert(POMUIdentifier("/A/1"), "x");
    fall.erklaerung.setWert(POMUIdentifier("/A/2"), "x");
    KaputteMeta meta;
    // WillOnce allows a single call, so a lookup for /A/2 after the failure would fail the test.
    // Identifiers are visited in order, which is why the message names /A/1.
    EXPECT_CALL(meta, getMetaFeld).WillOnce(testing::Throw(std::runtime_error("kaputt")));

    // The exception must not leave process; it becomes a return code, and its text goes into the
    // log.
    EXPECT_EQ(CheckEingefuegtKennzeichen(&fall.logger, meta).process(fall.erklaerung, fall.umgebung),
              INTERNER_FEHLER);
    EXPECT_THAT(
        fall.logger.texte("error"),
        ElementsAre("FEHLER: Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"/A/1\" : "
                    "kaputt"));
}

}  // namespace
}  // namespace tarvik::pomu2
