
/*
 * Prints declarations to real PDF files and reads them back as text, document information and
 * transparency. Values come either from the example files or field by field through setze();
 * drucke() then sends them through the service and a real engine and returns the text of the
 * newest file. The print order is shared by all calls in a test, so its list of files grows with
 * each printout. Between them the tests cover completeness, layout, labels, document information
 * and the notices of each mode.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tarvik/Version.h>

#include "kavo/KAVODataProcessingService.h"
#include "kavo/VRValidator.h"
#include "platform/print2/PrintEngine.h"
#include "rules/form77/tables/Regelwerk.h"
#include "support/Beispiel.h"
#include "support/FakeValidator.h"
#include "support/Pdf.h"
#include "support/Steuerfall.h"
#include "util/Strings.h"

namespace tarvik::kavo {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The embedded template, the print classes and the engine together, judged by the text of the PDF.
struct AusdruckTest : testing::Test, test::Steuerfall {
    test::FakeValidator validator{meta};
    // Not passed to the service, which finds its settings through the factory's mere existence. It
    // therefore has to live as long as the printing.
    test::FakeFactory<test::FakeEinstellungen> einstellungen;
    KAVODataProcessingService service{validator, getFeldVerzeichnis(), eingebetteteDruckvorlage(), &logger,
                                      nullptr};
    test::TempOrdner ordner;
    print2::Druckauftrag auftrag;

    AusdruckTest() { auftrag.ordner = ordner.pfad; }

    std::string drucke() {
        // The engine is a temporary that lives until print() has returned, so every call prints
        // with a fresh one.
        EXPECT_EQ(service.print(anfrage, defdaten, *print2::createPrintEngine(&logger), &auftrag), 0);
        // The newest file is the last in the list. If nothing was printed, size() - 1 wraps around
        // and at() throws, where back() would be undefined.
        return test::pdfText(auftrag.dateien.at(auftrag.dateien.size() - 1));
    }
    // The first index is the number of the form and the second the entry within it, so {1, 2} is
    // the second entry on form 1.
    void setze(std::string_view nummer, std::string text, std::vector<int> indices = {1, 1},
               int usb = pomu2::KEIN_USB) {
        erklaerung.setWert(pomu2::POMUIdentifier(feld(nummer).getName(), std::move(indices), usb),
                           std::move(text));
    }
};

TEST_F(AusdruckTest, HoldsEveryValueOfTheExamples) {
    for (const std::string_view name : {"typical.xml", "largest.xml"}) {
        anfrage.eingabeXml = beispiel(name);
        ASSERT_EQ(service.readEds(anfrage, &defdaten, nullptr), 0);
        const std::string text = drucke();

        // Each word of a value must be printed at least as often as it is declared.
        std::map<std::string, int> fehlend;
        for (const std::string& zeile : util::split(anfrage.eingabeXml, "\n")) {
            // One field is left out of the comparison. The rest is read line by line, which relies
            // on an example file having one Feld element per line.
            if (zeile.find("<Feld ") != zeile.npos && zeile.find("\"6000602\"") == zeile.npos) {
                for (const auto& wort :
                     util::split(util::before(util::afterLast(zeile, "wert=\""), "\""), " ")) {
                    // Dots and brackets are removed here and from the printed text alike, so that
                    // 1000,00 matches 1.000,00.
                    ++fehlend[util::eraseChars(wort, ".()")];
                }
            }
        }
        // Guards against a search that finds no fields, for which the comparison below would hold
        // trivially.
        EXPECT_GT(fehlend.size(), 80U);
        for (const std::string& wort : util::split(util::eraseChars(text, ".()"), " \f")) {
            // A word that was printed but not declared starts at 0 and goes negative. One declared
            // twice and printed once stays at 1 and is reported as missing.
            --fehlend[wort];
        }
        std::erase_if(fehlend, [](const auto& eintrag) { return eintrag.second <= 0; });
        EXPECT_THAT(fehlend, IsEmpty()) << name;
        for (const char* teil : {"Sonstige(r) Einzelgewerbetreibende(r)", "Betrag in €", "Müller Jörg",
                                 "Hauptstraße 1", "Anlage Kavo · Gewinnermittlung nach § 4 Absatz 3 EStG",
                                 "Steuernummer 181/815/08155", "Finanzamt Musterstadt Nord"}) {
            EXPECT_NE(text.find(teil), text.npos) << name << ": " << teil;
        }
        EXPECT_EQ(text.find("außerhalb des Vordrucks"), text.npos) << name;
    }
    // This host has no file system to offer, which is no fault of the template.
    EXPECT_THAT(logger.texte("error"), Each(HasSubstr("IFileSystemObject")));
    EXPECT_THAT(logger.texte("warn"), IsEmpty());
}

TEST_F(AusdruckTest, PrintsEveryFieldOfKavoAndNeitherPrintsNorLogsOneOfESt1A) {
    // Debug lines are recorded as well, so the check on the log covers the most talkative setting.
    logger.debugEnabled = true;
    std::vector<std::string> erwartet;
    for (const auto& tabelle : tarvik_77_2014::getRegelwerkDefinition().feldTabellen) {
        for (const auto& definition : tabelle.felder) {
            const bool kavo = tabelle.containerPfad.starts_with("/KAVO");
            // Each KAVO field gets a value of its own, such as "w6000025", so a missing one can be
            // named. The others share one word that must not turn up anywhere. The conditional
            // yields a new string, so growth of the vector does not affect what setze() receives.
            setze(definition.name, kavo ? erwartet.emplace_back(concat("w", definition.name)) : "geheim");
        }
    }
    const std::string text = drucke();

    std::erase_if(erwartet, [&](const std::string& wert) { return text.find(wert) != text.npos; });
    EXPECT_THAT(erwartet, IsEmpty());
    EXPECT_THAT(text, Not(HasSubstr("außerhalb des Vordrucks")));
    EXPECT_THAT(text, Not(HasSubstr("geheim")));
    EXPECT_THAT(logger.zeilen, Each(Not(HasSubstr("geheim"))));
}

// The values are chosen so that each kind of line occurs: plain fields, coded values, amounts,
// repeated entries, sums, and the same again for a numbered Usb.
TEST_F(AusdruckTest, ReachesEachLayoutOfAField) {
    setze("6000025", "Passau");
    setze("6000019", "2");
    setze("6000901", "1000,00");
    setze("6001001", "2,00");
    setze("6003121", "Begruendung");
    setze("6007311", "Auto");
    setze("6007311", "Bus", {1, 2});
    setze("6007313", "3,00");
    setze("6007331", "Tisch");
    setze("6000901", "4,00", {1, 1}, 5);
    setze("6012501", "5,00", {1, 1}, 5);
    setze("6007311", "Rad", {1, 1}, 5);
    setze("6007311", "Boot", {1, 2}, 5);
    // Usb 6 has a sum and no entries, so the line has to appear with the sum alone, as "Kz 400 10
    // Summe 7,00".
    setze("6012501", "6,00", {1, 1}, 6);
    setze("6007313", "7,00", {1, 1}, 6);
    setze("6000025", "Hof", {2, 1});
    // The form has no line for a ninth entry. The value must still be printed, with its field
    // number, form and entry spelled out.
    setze("6000901", "8,00", {1, 9});
    const std::string text = drucke();

    for (const char* zeile :
         {"2 Ort Passau", "99 | 15 120 Nein (2)", "19 Private Kfz-Nutzung 99 | 20 106 1.000,00",
          "Leistungsentnahmen 108 2,00", "EStG: Begruendung", "10 99 | 40 1 Auto 2 Bus Kz 400",
          "10 Summe 3,00", "11 1 Tisch", "20 Usb 5 106 4,00", "10 99 | 40 Usb 5 1 Rad", "Usb 5 2 Boot",
          "Vordruck KAVO Nr. 2", "99 | 40 Kz 400 10 Summe 7,00",
          "Feld 6000901, Vordruck Nr. 1, Eintrag 9 8,00"}) {
        EXPECT_THAT(text, HasSubstr(zeile));
    }
}

TEST_F(AusdruckTest, TellsApartTheFieldsThatShareTheLabelOfALine) {
    for (const char* nummer :
         {"6006902", "6006903", "6003101", "6005102", "6005901", "6005902", "6005401", "6005402"}) {
        // The same amount everywhere, so that nothing but the label tells the fields apart.
        setze(nummer, "1,00");
    }
    const std::string text = drucke();

    for (const char* beschriftung :
         {"KStG gilt (Summe) 261", "KStG gilt (Korrekturbetrag) 262", "Schuldzinsen) (abziehbar)",
          "Schuldzinsen) (nicht abziehbar)", "EStR (Bildung/", "EStR (Auflösung)", "4g EStG (Bildung)",
          "4g EStG (Auflösung)"}) {
        EXPECT_THAT(text, HasSubstr(beschriftung));
    }
}

TEST_F(AusdruckTest, NamesItsCreatorAndDateAndWhetherItIsADraft) {
    for (const bool vorschau : {false, true}) {
        anfrage.parameter.vorschau = vorschau;
        drucke();
        const std::string info = test::pdfInfo(auftrag.dateien.back());
        // The line break in the pattern matters: without it the plain title would also match the
        // one that ends in "(Entwurf)".
        EXPECT_THAT(info, testing::ContainsRegex(vorschau ? "Title: +Anlage Kavo 2014 \\(Entwurf\\)\n"
                                                          : "Title: +Anlage Kavo 2014\n"));
        EXPECT_THAT(info, testing::ContainsRegex("Creator: +Tarvik " TARVIK_VERSION "\n"));
        EXPECT_THAT(info, testing::ContainsRegex("Producer: +Haru Free PDF Library"));
        EXPECT_THAT(info, testing::ContainsRegex("CreationDate: +[A-Z][a-z]{2} .* 20[0-9]{2} UTC\n"));
    }
}

TEST_F(AusdruckTest, CarriesTheNoticesOfItsModeAndNoOthers) {
    const std::string fuerFA = "ist für das Finanzamt bestimmt";
    const std::string entwurf = "*** Entwurf ***";
    const std::string tele = "Telenummer ABC";
    const std::string linie = "Ort, Datum";
    const std::string stempel = "Authentifiziert übermittelt am 31.05.2015 um 10:15:00";
    const std::string testfall = "Testfall";
    struct Fall {
        bool vorschau, signiert, test, server;
        std::set<std::string> hinweise;
        /// "Nicht für das Finanzamt bestimmt", which is drawn across the page and is no part of the text.
        bool nichtFuerFA;
    };
    // Two rules show in the table: the stamp of an authenticated transmission takes the place of
    // the line for the signature, and a draft shows no tele number although one is set.
    const Fall faelle[] = {
        {false, false, false, false, {fuerFA, tele, linie}, false},
        {true, false, false, false, {entwurf, linie}, true},
        {false, true, true, false, {tele, stempel, testfall}, true},
        // A test case is not filed.
        {false, false, true, false, {tele, linie, testfall}, false},
        {false, false, false, true, {tele, linie}, false},
    };
    // Tele number and time of transmission are set for all the cases, so where a notice is missing
    // the mode has suppressed it. The time 20150531101500 is printed as 31.05.2015 um 10:15:00.
    erklaerung.setTeleNummer("ABC");
    anfrage.parameter.uebermittlungszeitpunkt = "20150531101500";
    for (const Fall& fall : faelle) {
        anfrage.parameter.vorschau = fall.vorschau;
        anfrage.parameter.authentifiziert = fall.signiert;
        anfrage.parameter.testfall = fall.test;
        auftrag.betriebsmodus = fall.server ? print2::Betriebsmodus::SERVER : print2::Betriebsmodus::CLIENT;
        const std::string text = drucke();

        // Starts with all the notices and drops those not found in the text, so the comparison
        // catches a missing notice as well as a surplus one.
        std::set<std::string> gedruckt{fuerFA, entwurf, tele, linie, stempel, testfall};
        std::erase_if(gedruckt, [&](const auto& hinweis) { return text.find(hinweis) == text.npos; });
        EXPECT_EQ(gedruckt, fall.hinweise);
        EXPECT_EQ(test::pdfDurchscheinend(auftrag.dateien.back()), fall.nichtFuerFA);
        // Blanks are removed first, so the words would be found even if the text had been
        // extracted with gaps between the letters.
        EXPECT_THAT(util::eraseAll(text, ' '), Not(HasSubstr("NichtfürdasFinanzamt")));
    }
}

}  // namespace
}  // namespace tarvik::kavo
