/*
 * Checks how a new case gets its sort key of 13 characters in place of a tax number, and how the
 * name code inside that key is formed. The key is put together from recipient, name code, year and
 * tele number, and missing parts are logged without failing the step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kavo/KAVOOrdnungsmerkmal.h"
#include "kavo/Namenskuerzel.h"
#include "support/Steuerfall.h"
#include "util/text/Latin9.h"

namespace tarvik::kavo {
namespace {

using testing::ElementsAre;

TEST(Namenskuerzel, DropsCompanyWordsAndFillsUpWithVowelsAndX) {
    // Worked example: "Autohaus" and "GmbH" are dropped, SCH becomes Y, and M, D and T complete
    // YMDT. Vowels fill up from the end of the name, so "Aue" gives E, U, A and then an X.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Autohaus Schmidt GmbH", "YMDT"},
        {"Fliesenleger", "FLSN"},
        {"Hagen AG", "HNEX"},
        {"Dr. Weiß & Partner"_latin9, "WIEX"},
        {"Stadt Ulm", "LMUX"},
        {"Aue", "EUAX"},
        {"", "XXXX"},
        {"GEBRÜDER Öl 24"_latin9, "LXXX"},
        {"S.C-H b", "YBXX"},
        {"GmbH & Co KG", "XXXX"},
    };
    for (const auto& [text, kuerzel] : cases) {
        EXPECT_EQ(ermittleNamenskuerzel(text, 4), kuerzel) << text;
    }
}

struct KAVOOrdnungsmerkmalTest : testing::Test, test::Steuerfall {
    std::string merkmal() {
        EXPECT_EQ(KAVOOrdnungsmerkmal(&logger, meta).process(erklaerung, umgebung), iface::ergebniscode::OK);
        return erklaerung.getStNr();
    }
};

TEST_F(KAVOOrdnungsmerkmalTest, ReplacesTheTaxNumberOfANewCaseOnly) {
    erklaerung.setWert(feld("6000017"), "Autohaus Schmidt GmbH");
    erklaerung.setTeleNummer("A7K");
    EXPECT_EQ(merkmal(), "9181081508155");

    // From here the declaration is a new case. The blanks around "O" and around the recipient do
    // not count.
    erklaerung.setOrdNrArt(" O");
    erklaerung.setEmpfaenger(" 9181 ");
    EXPECT_EQ(merkmal(), "9181YMDT14A7K");
    EXPECT_THAT(logger.zeilen, ElementsAre("info: Neuaufnahme einer Erklaerungssteuer"));
}

TEST_F(KAVOOrdnungsmerkmalTest, LogsMissingPartsAndStoresWhatThereIs) {
    erklaerung.setOrdNrArt("O");
    erklaerung.setEmpfaenger("");
    erklaerung.setZeitraum("");
    // With no name, the code is four X and is all that gets stored. The length check fails on it,
    // but process() still returns OK.
    EXPECT_EQ(merkmal(), "XXXX");
    EXPECT_THAT(logger.texte("error"),
                ElementsAre("FEHLER: Ordnungsmerkmal: Kein Empfaenger angegeben",
                            "FEHLER: Ordnungsmerkmal: Art des Betriebs nicht angegeben",
                            "FEHLER: Ordnungsmerkmal: Zeitraum nicht angegeben",
                            "FEHLER: Ordnungsmerkmal: Telenummer wurde nicht generiert",
                            "FEHLER: Ordnungsmerkmal ist nicht 13 Zeichen lang"));
}

}  // namespace
}  // namespace tarvik::kavo
