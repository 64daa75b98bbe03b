/*
 * Runs the preparation of a printout and compares the variables it exports. The fixture supplies
 * parameters and global variables for an ordinary final print, and tests change the declaration,
 * the request or the fields before calling fixiere. That call fills a fresh export map, while
 * parameters, fields and global variables carry over to the next run within a test. Some tests
 * call BaseFixation2 directly for the sender's address, the period and the print mode.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/print2/Names.h"
#include "platform/print2/PrintException.h"
#include "print/fixations/BaseFixation2.h"
#include "print/fixations/ErklVorbereitung.h"
#include "support/Druckstand.h"
#include "util/text/Latin9.h"

namespace tarvik::print2 {
namespace {

using businesslogic::BaseFixation2;
using testing::ElementsAre;
using testing::EndsWith;
using Paare = std::initializer_list<std::pair<std::string_view, std::string_view>>;

struct FixationsTest : testing::Test, test::Druckstand {
    SimplyTypedMap parameter;
    SimplyTypedMap exporte;

    FixationsTest() {
        setze({{"prefix.steuernummer", "StNr "},
               {"prefix.ordnungsbegriff", "OB "},
               {"1030_kurz", "unsigniert"},
               {"1031_kurz", "signiert"},
               {"1030_lang", "lang"}});
        // These start values make an unsigned print come out as "client" and "LIVE"; tests of
        // other modes overwrite them.
        global.setStringVariable(CONTEXT_KEY_BETRIEBSMODUS, "2");
        global.setIntVariable(TARVIKPRINT2_CONTEXT_PRINT_MODE, 2);
    }

    // Adds to the parameters or replaces them by name; what the constructor set stays in place.
    void setze(Paare paare) {
        for (const auto& [name, inhalt] : paare) {
            parameter.setStringVariable(name, inhalt);
        }
    }
    void fixiere() {
        // Without this a variable that the second run fails to export would still hold the first
        // run's value and pass.
        exporte = {};
        ErklVorbereitung().evaluate(state, {}, parameter, exporte);
    }
    // A variable that was not exported reads as "-", so "-" in an expectation means absent,
    // whereas "" and " " are exported contents.
    void erwarte(Paare paare) const {
        for (const auto& [name, inhalt] : paare) {
            EXPECT_EQ(text(exporte, name), inhalt) << name;
        }
    }
};

TEST_F(FixationsTest, ExportsTheHeadOfAnUnsignedFinalPrint) {
    // The parameters name the fields by identifier, and addFeld below gives those identifiers
    // their contents. Fields "3" and "9" are left without content on purpose.
    setze({{"feldid.stpfl1.nachname", "1"},
           {"feldid.stpfl1.vorname", "2"},
           {"feldid.stpfl2.nachname", "3"},
           {"feldid.stpfl2.vorname", "4"},
           {"feldvariablen.feldids.optional", "1,9"},
           {"prefix.feldvariablen", "f."},
           {"mitwirkung.telefon.feldid", "5"},
           {"mitwirkung.telefon.prefixWennNumerisch", "Tel "}});
    addFeld("1", "Meier");
    addFeld("2", "Eva");
    addFeld("4", "Udo ");
    addFeld("5", "089123");
    erklaerung.setTeleNummer("ABC");
    erklaerung.setIdEhefrau("22");
    anfrage.parameter.dateinamenteil = "_KAVO_";
    fixiere();

    // The second surname is missing, so only the first name follows "und", without its trailing
    // blank. The file name joins the year 2014, the part "_KAVO_", the number 9181081508155, "_"
    // and the 22. The printed form of that number drops the leading 9 and the 0 in fifth place,
    // which leaves 181/815/08155.
    erwarte({{"export.steuernamen", "Meier Eva und Udo"},
             {"export.meta.finanzamtname", "Musterstadt Nord"},
             {"steuernummer_oder_ordnungsbegriff_seite2ff", "StNr 181/815/08155"},
             {"export.meta.telenummer", "ABC"},
             {"export.meta.veranlagungszeitraum.kurzform", "14"},
             {"export.meta.programmversion", "21.8.2.0"},
             {"export.meta.copyright", "Hersteller"},
             {"export.druckmodus", "LIVE"},
             {"export.druckmodus.hinweis", " "},
             {"export.block103031.beschreibung", "unsigniert"},
             {"export.block1030.unterschriftlinie", ""},
             {"export.schluesselbereich.herstellerid", " "},
             {"export.steuerfall.istTestfall", "nein"},
             {"export.mitwirkung.aufbereiteteTelefonNr", "Tel 089123"},
             {"export.hashcode", "-"},
             {"export.meta.fusstext", "-"},
             {"f.1", "Meier"},
             {"f.9", "-"},
             {PRINT_OUTPUT_VAR_FILENAME, "2014_KAVO_9181081508155_22.pdf"}});
    // The signature state goes to the global variables, not to the export map, because conditions
    // read it from there.
    EXPECT_EQ(text(global, "export.steuerfall.istSigniert"), "nein");
    EXPECT_THAT(logger.texte("error"), ElementsAre());

    // The slash makes the telephone number non-numeric, so it appears without the "Tel " prefix.
    // Field 0100076 switches the description from the short text to the long one.
    addFeld("5", "089/123");
    addFeld("0100076", "1");
    fixiere();
    erwarte({{"export.mitwirkung.aufbereiteteTelefonNr", "089/123"},
             {"export.block103031.beschreibung", "lang"}});
}

TEST_F(FixationsTest, ExportsTheSignedPreviewOfANewCaseAtAnUnknownOffice) {
    anfrage.parameter.authentifiziert = anfrage.parameter.vorschau = anfrage.parameter.testfall = true;
    global.setIntVariable(TARVIKPRINT2_CONTEXT_PRINT_MODE, 1);
    // Kind "O" selects the "OB " prefix and prints the number as it stands, without slashes.
    erklaerung.setOrdNrArt("O");
    erklaerung.setStNr("KEY");
    erklaerung.setEmpfaenger("9999");
    fixiere();

    // An office that is not known is shown by its number, "9999". No name part was requested, so
    // the year and "KEY" touch in the file name.
    erwarte({{"steuernummer_oder_ordnungsbegriff_seite1", "OB KEY"},
             {"steuernummer_oder_ordnungsbegriff_seite1_sb", " "},
             {"export.block103031.beschreibung", "signiert"},
             {"export.block1030.unterschriftlinie", "-"},
             {"export.druckmodus.hinweis", "*** Entwurf ***"},
             {"export.steuerfall.istTestfall", "ja"},
             {"export.meta.finanzamtname", "9999"},
             {PRINT_OUTPUT_VAR_FILENAME, "2014KEY_Preview.pdf"}});
    EXPECT_EQ(text(global, "export.steuerfall.istSigniert"), "ja");
}

TEST_F(FixationsTest, TheFileNameCannotLeaveItsFolder) {
    erklaerung.setZeitraum("../..");
    // Passing '\0' as a single character keeps it in the text, where a string literal would end at
    // it. Slash, backslash, newline, NUL, 0x7f and the control character 0x85 each turn into "_",
    // which gives the four in a row after "y". The letter "ä" stays, although it too lies above
    // 0x7f in Latin-9.
    erklaerung.setStNr(concat("/x\\y\n", '\0', "\x7f\x85", "ä"_latin9));
    fixiere();
    erwarte({{PRINT_OUTPUT_VAR_FILENAME, ".._.._x_y____ä.pdf"_latin9}});
}

// The short form is the year without its century: a text too short for one has none.
TEST_F(FixationsTest, AYearTooShortForAShortFormPrintsWithoutOne) {
    // Characters three and four are taken as far as they exist: "201" yields "1", and "20145"
    // yields "14" without the fifth.
    for (const auto& [zeitraum, kurzform] :
         Paare{{"", ""}, {"2", ""}, {"20", ""}, {"201", "1"}, {"20145", "14"}}) {
        erklaerung.setZeitraum(std::string(zeitraum));
        fixiere();
        erwarte({{"export.meta.veranlagungszeitraum", zeitraum},
                 {"export.meta.veranlagungszeitraum.kurzform", kurzform}});
    }
}

TEST_F(FixationsTest, ReadsTheTaxNumberAndTheKindsOfNumberAndRecipientTrimmed) {
    erklaerung.setOrdNrArt(" S");
    // The leading newline counts as white space too, not just the blanks.
    erklaerung.setStNr(concat("\n  ", erklaerung.getStNr(), " "));
    erklaerung.setEmpfaengerId("F ");
    fixiere();
    erwarte({{"steuernummer_oder_ordnungsbegriff_seite1", "StNr 181/815/08155"},
             {"export.meta.finanzamtname", "Musterstadt Nord"}});
    // An empty kind chooses neither prefix, and the number is then not exported.
    erklaerung.setOrdNrArt("");
    fixiere();
    erwarte({{"steuernummer_oder_ordnungsbegriff_seite1", "-"}});
}

TEST_F(FixationsTest, OnlyARealTimeOfTransmissionIsPrinted) {
    // The expected text joins date and time with a blank, so "- -" means that neither was
    // exported. 29 February passes for 2016 but not for 2015, which is no leap year, and hour 24
    // with minute 60 is refused although the text has the full fourteen digits.
    for (const auto& [zeitpunkt, erwartet] : Paare{{"20160229235958", "29.02.2016 23:59:58"},
                                                   {"20151231000000", "31.12.2015 00:00:00"},
                                                   {"20150101101500", "01.01.2015 10:15:00"},
                                                   {"", "- -"},
                                                   {"  ", "- -"},
                                                   {"gestern", "- -"},
                                                   {"2015", "- -"},
                                                   {"00000000000000", "- -"},
                                                   {"20150229101500", "- -"},
                                                   {"20150531246000", "- -"},
                                                   {"2015-05-31 10:15", "- -"}}) {
        anfrage.parameter.uebermittlungszeitpunkt = zeitpunkt;
        fixiere();
        EXPECT_EQ(concat(text(exporte, "export.meta.datenuebermittlung.datum"), ' ',
                         text(exporte, "export.meta.datenuebermittlung.zeit")),
                  erwartet)
            << zeitpunkt;
    }
}

TEST_F(FixationsTest, SettlesTheOperatingModeOnce) {
    for (const auto& [angabe, modus] :
         Paare{{"1", "server"}, {"2", "client"}, {"3", "unbekannt"}, {"1x", "unbekannt"}, {"", "client"}}) {
        // The mode is kept in the global variables once settled, so each row needs new ones.
        global = FormatStateVariables();
        // An empty entry leaves the key undefined, and an undefined key means client. "1x" is
        // unknown because the text has to be a number to its end.
        if (!angabe.empty()) {
            global.setStringVariable(CONTEXT_KEY_BETRIEBSMODUS, angabe);
        }
        fixiere();
        // Changing the key after the first run must have no effect: with "2" the result stays
        // "client" although the key now says "1".
        global.setStringVariable(CONTEXT_KEY_BETRIEBSMODUS, "1");
        fixiere();
        EXPECT_EQ(text(global, "export.tarvikprint.betriebsmodus"), modus) << angabe;
    }
    // The loop replaced the global variables without setting a print mode again, so the last run
    // had none. A mode that is set but out of range, like the 4 below, gets a different text.
    erwarte({{"export.druckmodus", "UNKNOWN"}});
    BaseFixation2::exportDruckmodus(4, exporte);
    erwarte({{"export.druckmodus", "UNGUELTIG"}});
}

TEST_F(FixationsTest, ADebugPrintExportsItsVariablesUpToTheFirstGap) {
    const std::string praefix = "TarvikPrintDebugVariable";
    for (const int i : {1, 2, 4}) {
        // The identifier carries the running number and the property names the variable to export:
        // number 1 exports the field's content "x" as v1.
        dienst.addDataField(std::make_unique<DataItemDataField>(
            FieldRecord{concat(praefix, '.', i), "x"},
            std::make_unique<DataItem>("", std::vector<PropertyInfo>{{praefix, concat('v', i)}})));
    }
    // The print mode is still 2 here, so the debug fields are present but ignored.
    fixiere();
    erwarte({{"v1", "-"}});
    global.setIntVariable(TARVIKPRINT2_CONTEXT_PRINT_MODE, 3);
    fixiere();
    // Number 3 does not exist, so the search ends there and v4 stays out although its field
    // exists.
    erwarte({{"v1", "x"}, {"v2", "x"}, {"v4", "-"}});
}

TEST_F(FixationsTest, WithoutPrintDataNothingIsExported) {
    // The service is found but holds no data. ErklVorbereitung logs this and returns, while
    // BaseFixation2 throws.
    DataSetServiceTarvikDataImpl ohneDaten(nullptr);
    state.registerService(ohneDaten.NAME, ohneDaten);
    fixiere();
    EXPECT_THAT(logger.zeilen, ElementsAre(EndsWith("Klasse nicht funktionsfaehig!")));
    EXPECT_THROW(BaseFixation2().evaluate(state, {}, parameter, exporte), PrintException);
    erwarte({{"export.druckmodus", "-"}});
}

TEST_F(FixationsTest, ASenderGetsTheBestAddressThatItHas) {
    // Identifiers in the order that exportAbsender expects; an empty one stands for a part without
    // a field.
    const BaseFixation2::AbsenderFelder felder{"titel",   "vor",   "nach", "str",     "nr",   "",
                                               "plz",     "ort",   "land", "ausland", "fach", "",
                                               "fachort", "gross", "tel",  ""};
    // Added fields stay for later calls, so each step below is the address so far plus the new
    // parts. Street and town are joined by "|".
    const auto anschriftMit = [&](Paare werte) {
        for (const auto& [kennung, inhalt] : werte) {
            addFeld(std::string(kennung), std::string(inhalt));
        }
        EXPECT_TRUE(BaseFixation2().exportAbsender(state, parameter, exporte, 1, "Von", felder));
        return text(exporte, "export.absender.1.strasseMitHausNr") + '|'
               + text(exporte, "export.absender.1.plzort");
    };
    // No field has content yet, which the return value reports.
    EXPECT_FALSE(BaseFixation2().exportAbsender(state, parameter, exporte, 1, "Von", felder));
    // A town alone makes no address: the street line is not exported and the town line is empty,
    // while name and telephone number still appear.
    EXPECT_EQ(anschriftMit({{"nach", "Meier"}, {"ort", "Ulm"}, {"land", "AT"}, {"tel", "1"}}), "-|");
    erwarte({{"export.absender.1.name", "Meier"}, {"export.absender.1.telefonnr", "1"}});
    // With street and post box but no postcode, the post box wins and the postcode's place before
    // the town stays blank.
    EXPECT_EQ(anschriftMit({{"str", "Weg"}, {"nr", "007"}, {"fach", "12"}}), "Postfach 12| Ulm");
    // The code in "gross" brings the street back and takes its town from "fachort"; the house
    // number loses its leading zeros.
    EXPECT_EQ(anschriftMit({{"gross", "3"}, {"fachort", "Aalen"}}), "Weg 7|3 Aalen");
    // The foreign code goes before the one in "gross" and adds the country. The ordinary postcode
    // in the next step beats both and drops the country again.
    EXPECT_EQ(anschriftMit({{"ausland", "2"}}), "Weg 7|2 Ulm AT");
    EXPECT_EQ(anschriftMit({{"plz", "1"}}), "Weg 7|1 Ulm");
}

TEST_F(FixationsTest, NamesAPeriod) {
    // An empty period means the whole year, "03" a month and "44" the fourth quarter. "13" is
    // neither, so a blank and the year are left.
    for (const auto& [zeitraum, erwartet] : Paare{{"", "Kalenderjahr 2014"},
                                                  {"03", "März 2014"_latin9},
                                                  {"44", "4. Kalendervierteljahr 2014"},
                                                  {"13", " 2014"}}) {
        BaseFixation2::exportiereVeranlagungszeitraumMonatQuartalJahr(exporte, "z", "2014", zeitraum);
        erwarte({{"z", erwartet}});
    }
    // Text that is not a number is refused with an exception rather than printed without a name.
    EXPECT_THROW(BaseFixation2::exportiereVeranlagungszeitraumMonatQuartalJahr(exporte, "z", "2014", "Q1"),
                 std::bad_cast);
}

}  // namespace
}  // namespace tarvik::print2
