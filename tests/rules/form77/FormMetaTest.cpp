/*
 * Checks the generated-looking tables of the form through the interfaces that the validator uses.
 * The fixture takes the shared Meta_tarvik_77_2014 instance and its validation view, and the tests
 * ask both for fields, formats, lists, mandatory fields and permitted characters. Exact totals
 * guard the tables as a whole, while single fields serve as samples of their content. A last test
 * needs no fixture and asks for the properties by name.
 */
#include <algorithm>
#include <map>

#include <gmock/gmock.h>

#include "rules/base/Texte.h"
#include "rules/base/data/DatenImpl.h"
#include "rules/base/findings/ErgebnisFacade.h"
#include "rules/base/logging/ValidationLogger.h"
#include "rules/form77/Meta_tarvik_77_2014.h"
#include "rules/types/KonvertierungsInformation.h"
#include "support/RecordingLogger.h"

namespace tarvik_77_2014 {
namespace {

using namespace vaduravozu_22_0;
using testing::ElementsAre;
using testing::Pair;

class FormMetaTest : public testing::Test {
protected:
    // For known names only, as the result is dereferenced; a test that expects no field asks meta
    // itself.
    const IMetaFeld& feld(std::string_view name) const { return *meta.getMetaFeld(name); }

    /// The id of the finding that the field's format reports; empty for none.
    std::string befund(const std::string& name, std::string_view wert) const {
        // A new collector for each call, so that the first entry belongs to this value.
        ErgebnisFacade funde;
        RecordingLogger logger;
        sicht.getFeld(name).format->validiere(
            {wert, IdentifierImpl(name, 1, 1, KEIN_USB), funde, false,
             KonvertierungsInformation(',', {}, 2014), nullptr, ValidationLogger(logger), DatenImpl(), false},
            sicht);
        return funde.getEintraege().empty() ? "" : funde.getEintraege().front().fehlerId;
    }

    const Meta_tarvik_77_2014& meta = Meta_tarvik_77_2014::getInstance();
    // Must stay below meta, from which it is initialised.
    const IMetaDataValidierung& sicht = meta.getMetaDataValidierung();
};

TEST_F(FormMetaTest, TablesAreComplete) {
    int wiederholt = 0;
    int mitKennzahl = 0;
    int mitText = 0;
    std::map<std::string, int> jeVordruck;
    std::map<std::string, int> jeKennzeichen;
    for (const FeldInfo& info : sicht.getFelder()) {
        const IMetaFeld& metaFeld = feld(info.pfadName);
        wiederholt += info.maxZeile == 99 ? 1 : 0;
        // Asks for the first position only; a field without a number there is not counted.
        mitKennzahl += metaFeld.getKZ(1, 1).empty() ? 0 : 1;
        mitText += metaWert<std::string>(metaFeld, KEY_DruckText).empty() ? 0 : 1;
        ++jeVordruck[info.vordruckName];
        ++jeKennzeichen[metaWert<std::string>(metaFeld, KEY_FormatKennzeichen)];
    }
    EXPECT_EQ(meta.getName(), "tarvik_77_2014_22.0.0_r32720_20150203-1859");
    // Together 325 fields, so the 316 with a text leave 9 without one.
    EXPECT_THAT(jeVordruck, ElementsAre(Pair("ESt1A", 7), Pair("KAVO", 318)));
    EXPECT_EQ(wiederholt, 85);
    EXPECT_EQ(mitKennzahl, 189);
    EXPECT_EQ(mitText, 316);
    EXPECT_EQ(jeKennzeichen["P"], 83);
    EXPECT_EQ(jeKennzeichen["%"], 189);
    EXPECT_EQ(metaWert<std::set<FeldSchluessel>>(meta, KEY_Pflichtfeld).size(), 13U);
    EXPECT_EQ(getValidatorFeldData().getFormatDefinitionen().size(), 26U);
}

// The reader keeps the record it finds by number for the checks that would look it up by path.
TEST_F(FormMetaTest, AFieldsNumberAndPathNameTheSameRecord) {
    for (const FeldInfo& info : sicht.getFelder()) {
        const IMetaFeld* nachName = meta.getMetaFeld(info.uniqueName);
        // Ends the test before a null pointer would be dereferenced below.
        ASSERT_NE(nachName, nullptr) << info.uniqueName;
        EXPECT_EQ(metaWert<std::string>(*nachName, KEY_PfadName), info.pfadName);
        // Compares pointers, as both ways must lead to one record and not to two equal ones.
        EXPECT_EQ(meta.getMetaFeld(info.pfadName), nachName) << info.uniqueName;
    }
}

TEST_F(FormMetaTest, AFieldOfTheStatementMakesThirteenFieldsMandatory) {
    using Schluessel = std::set<FeldSchluessel>;
    Schluessel erwartet;
    for (const FeldSchluessel& pflicht : metaWert<Schluessel>(meta, KEY_Pflichtfeld)) {
        // The answer names each mandatory field with 1 as first number and a wildcard as second,
        // so the expected keys are rebuilt in that form.
        erwartet.emplace(pflicht.getName(), 1, BELIEBIG);
    }
    const boost::any antwort =
        meta.getWertParams(KEY_Pflichtfeld, {Schluessel{FeldSchluessel::parse("6000101/1.1")}});
    // The cast throws if the answer holds another type than this set.
    EXPECT_EQ(boost::any_cast<Schluessel>(antwort), erwartet);
    // The rebuilt keys differ by name alone, so two entries with the same name would merge and
    // lower the count.
    EXPECT_EQ(erwartet.size(), 13U);
}

TEST_F(FormMetaTest, FindsAFieldByNameOrPath) {
    EXPECT_EQ(meta.getMetaFeld("/KAVO/AnlKavoAnlV811/6007013"), &feld("6007013"));
    EXPECT_EQ(meta.getMetaFeld("6007018"), nullptr);
    EXPECT_EQ(feld("6007013").getKZ(1, 1), "100");
    EXPECT_EQ(feld("6007013").getSB(1, 1), "40");
    // The number belongs to the first position; the second has none and yields an empty text.
    EXPECT_EQ(feld("6007013").getKZ(1, 2), "");
    EXPECT_EQ(metaWert<std::string>(feld("6007013"), KEY_VordruckZeilennummer), "3");
    EXPECT_EQ(metaWert<std::string>(feld("6000027"), KEY_EingefuegtKennzeichen), "P");
}

TEST_F(FormMetaTest, FieldsHaveTheirFormats) {
    struct Fall {
        std::string feld, wert, befund;
    };
    // An empty third text means that the value is accepted. Pairs lie close to a limit where there
    // is one: 200000,00 passes and one cent more does not, and 01.01.1900 passes while the day
    // before fails.
    const Fall faelle[] = {
        {"6004804", "200000,00", ""},
        {"6004804", "200000,01", "zahlZuGross"},
        {"6001601", "-123456789012,00", ""},
        {"6001601", "12345678901234,00", "stelligkeitZuLang"},
        {"6000024", "0123a", "stringFalschesMuster"},
        {"6000017", std::string(26, 'x'), "stringZuLang"},
        {"6000302", "01.07.", ""},
        {"6000303", "01.01.1900", ""},
        {"6000303", "31.12.1899", "datumFalsch"},
        {"6000602", "31", ""},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(befund(fall.feld, fall.wert), fall.befund) << fall.feld << ' ' << fall.wert;
    }
    // These two must be refused, whatever the id of the finding.
    EXPECT_NE(befund("6007012", "-1,00"), "");
    EXPECT_NE(befund("6000602", "30"), "");
}

TEST_F(FormMetaTest, OffersItsListsInDisplayOrder) {
    // Values and labels belong together by position, so 2 goes with "Gewerbebetrieb". Sorting one
    // list alone would mislabel the choices.
    EXPECT_THAT(metaWert<TextListe>(feld("6000603"), KEY_EnumerationWerte), ElementsAre("2", "1", "3"));
    EXPECT_THAT(metaWert<TextListe>(feld("6000603"), KEY_EnumerationOberflaechenwerte),
                ElementsAre("Gewerbebetrieb", "Land- und Forstwirtschaft", "Selbständige Arbeit"_latin9));
    EXPECT_EQ(metaWert<TextListe>(feld("6000602"), KEY_EnumerationWerte).size(), 43U);
}

TEST_F(FormMetaTest, PermitsLineBreaksAndPrintableCharacters) {
    const std::vector<bool>& erlaubt = sicht.getZeichensatz();
    // The total fits 95 bytes from 0x20 to 0x7E, 95 from 0xA1 to 0xFF, and the two line-break
    // characters.
    EXPECT_EQ(std::count(erlaubt.begin(), erlaubt.end(), true), 192);
    for (const std::size_t byte : {0x09U, 0x1FU, 0x7FU, 0xA0U}) {
        EXPECT_FALSE(erlaubt.at(byte)) << byte;
    }
}

TEST(FormPropertyTest, AnswersInTheAgreedTypes) {
    // any_cast needs the exact type, so a property that changed from string to bool would fail
    // here.
    const auto property = Meta_tarvik_77_2014::getProperty;
    EXPECT_EQ(boost::any_cast<std::string>(property("Version")), "1.6.6.2.6");
    EXPECT_EQ(boost::any_cast<std::string>(property("BranchUrsprung")), "");
    EXPECT_EQ(boost::any_cast<std::string>(property("VZ")), "2014");
    EXPECT_TRUE(boost::any_cast<bool>(property("VZZahl")));
    // A known property without a value gives an empty answer; an unknown name throws, and case
    // counts.
    EXPECT_TRUE(property("AppVersion").empty());
    EXPECT_TRUE(property("MaxAnzahlUSB").empty());
    EXPECT_THROW(property("version"), std::runtime_error);
}

}  // namespace
}  // namespace tarvik_77_2014
