/*
 * Checks the metadata of a rule set from two sides: the key-based getWert of meta, whose answers
 * differ in type from key to key, and the typed view regelwerk.validierung, which hands out field
 * records. The fixture supplies a ready rule set; tests that need another header, other options or
 * other fields build their own. In the last test the fixture's meta itself serves as the target of
 * a source data type.
 */
#include <functional>

#include "MetaTest.h"
#include "rules/base/Ausnahmen.h"
#include "rules/base/MetaAbfragen.h"
#include "rules/base/meta/SchluesselNichtDefiniertException.h"

namespace vaduravozu_22_0 {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

using MetaDatenartVZAppTest = MetaTest;

TEST_F(MetaDatenartVZAppTest, AnswersItsHeaderInTheAgreedTypes) {
    EXPECT_EQ(meta.getName(), "test_99_2014_22");
    // The same year is offered twice, as text and as a number; a caller has to ask for the type
    // that belongs to the key.
    EXPECT_EQ(metaWert<std::string>(meta, "VZ"), "2014");
    EXPECT_EQ(metaWert<int>(meta, "VZZahl"), 2014);
    EXPECT_EQ(metaWert<char>(meta, "Dezimaltrenner"), ',');
    EXPECT_EQ(metaWert<long>(meta, "MaxAnzahlUSB"), 3);
    EXPECT_THAT(metaWert<std::set<FeldSchluessel>>(meta, "Pflichtfeld"),
                ElementsAre(FeldSchluessel("name", 0, 0)));
    // The map points to the records of the rule set itself, so the address is compared and not the
    // content.
    EXPECT_EQ(metaWert<FelderNachName>(meta, "Felder").at("miete"), &feld("miete"));
    // Known keys without a value answer with an empty result; only an unknown key throws.
    for (const char* ohneWert : {"AppVersion", "Vordrucke", "FeldMap"}) {
        EXPECT_TRUE(meta.getWert(ohneWert).empty()) << ohneWert;
    }
    // Differs from the valid key "Dezimaltrenner" by one capital letter, as upper and lower case
    // count.
    EXPECT_THAT([&] { meta.getWert("DezimalTrenner"); },
                ThrowsMessage<SchluesselNichtDefiniertException>(
                    "Unbekannter Schluessel 'DezimalTrenner' beim Zugriff auf die Metadatenschnittstelle."));
}

TEST_F(MetaDatenartVZAppTest, FindsEntitiesByNameOrPathAndAnswersATypedNullOtherwise) {
    EXPECT_EQ(suche<IMetaFeld>("MetaFeld", "/Haupt/Liste/posten"), &feld("posten"));
    // By unique name all three keys lead to the same record, and an empty name finds nothing.
    for (const char* schluessel : {"MetaFeld", "MetaFeldEindeutig", "Felder"}) {
        EXPECT_EQ(suche<IMetaFeld>(schluessel, "posten"), &feld("posten"));
        EXPECT_EQ(suche<IMetaFeld>(schluessel, ""), nullptr);
    }
    // The direct method takes the unique name only, unlike the key "MetaFeld" above.
    EXPECT_EQ(meta.getMetaFeld("/Haupt/Liste/posten"), nullptr);
    EXPECT_EQ(suche<IMetaRegel>("MetaRegel", "/Haupt/SummeFehlt")->getName(), "SummeFehlt");
    EXPECT_EQ(suche<IMetaRegel>("MetaRegel", "SummeFehlt")->getName(), "SummeFehlt");
    // The search stays within its kind: a field's name finds no rule, and a field's path finds no
    // container.
    EXPECT_EQ(suche<IMetaRegel>("MetaRegel", "posten"), nullptr);
    EXPECT_EQ(suche<IMetaContainer>("MetaContainer", "/Haupt/Liste/posten"), nullptr);
}

TEST_F(MetaDatenartVZAppTest, RefusesWrongParameters) {
    EXPECT_EQ(fehler(meta, "MetaFeld", {}), "Anzahl der Parameter muss 1 sein");
    EXPECT_EQ(fehler(meta, "MetaContainer", {1}),
              "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname).");
    // An empty text means that no error occurred: "Felder" works without a parameter and with one,
    // but not with two.
    EXPECT_EQ(fehler(meta, "Felder", {}), "");
    // The suffix s makes these std::string, the type in which names are passed.
    EXPECT_THAT(fehler(meta, "Felder", {"a"s, "b"s}), HasSubstr("darf hoechstens 1 sein"));
    EXPECT_THAT([&] { meta.getWert("MetaFeldEindeutig"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("'KEY_MetaFeldUnique' muss ein Parameter")));
    for (const char* schluessel :
         {"ZuordnungReferenzierteQuellfelder", "ZuordnungEinfuelldaten", "ZuordnungBenoetigteZielFelder"}) {
        EXPECT_EQ(fehler(meta, schluessel, {}),
                  concat("Der Schlüssel '"_latin9, schluessel,
                         "' darf nur für Quelldatenarten aufgerufen werden."_latin9));
    }
}

// The options add to a base of 39 keys: three for a target that takes part in the transfer, five
// for a source. A new key in the class changes these counts.
TEST_F(MetaDatenartVZAppTest, ListsTheTransferKeysOnlyWhereItTakesPart) {
    const auto anzahl = [](const MetaOptionen& optionen) {
        return TestRegelwerk(testregelwerk::DEFINITION, optionen).meta.getSchluessel().size();
    };
    EXPECT_EQ(anzahl({}), 39U);
    EXPECT_EQ(anzahl({.mitZuordnungsSchluesseln = true}), 42U);
    EXPECT_EQ(anzahl({.istQuellDatenart = true}), 44U);

    // Kept as a variable because the set below is only a reference into its metadata.
    const TestRegelwerk ziel(testregelwerk::DEFINITION, {.mitZuordnungsSchluesseln = true});
    const SchluesselMenge& schluessel = ziel.meta.getSchluessel();
    EXPECT_TRUE(schluessel.contains("ZuordnungEinfuelldaten"));
    EXPECT_FALSE(schluessel.contains("ZuordnungBenoetigteZielFelder"));
    // The set is sorted by name, not by the order in which keys are added.
    EXPECT_EQ(*schluessel.begin(), "AdditivPflichtfeld");
}

TEST_F(MetaDatenartVZAppTest, ViewGivesEachFieldItsLevelsAndSubAreas) {
    const IMetaDataValidierung& sicht = regelwerk.validierung;
    const FeldInfo& miete = sicht.getFeld("miete");
    EXPECT_EQ(&miete, sicht.findeFeld("/Anlage/Objekt/Zeilen/miete"));
    // Position in the order of the test definition; a field inserted before miete moves it.
    EXPECT_EQ(&miete, &sicht.getFelder()[19]);
    // Each level has the path up to it and its largest index, and the last level is the field
    // itself. The fixed array repeats 2, 3 and 4 and fills the unused place with 0.
    EXPECT_THAT(miete.ebenen, ElementsAre(Pair("/Anlage", 2), Pair("/Anlage/Objekt", 3),
                                          Pair("/Anlage/Objekt/Zeilen/miete", 4)));
    EXPECT_EQ(miete.inlineEbenen, 3U);
    EXPECT_THAT(miete.inlineMaxIndices, ElementsAre(2, 3, 4, 0));
    EXPECT_EQ(miete.vordruckName, "Anlage");
    EXPECT_EQ(miete.maxUsb, 3);
    EXPECT_EQ(miete.format, sicht.getFormatDefinitionen().at("betrag"));
    EXPECT_FALSE(sicht.hatUsb("posten"));
    // A container's path is no field, and the view throws instead of answering false.
    EXPECT_THROW(sicht.hatUsb("/Haupt"), FeldInRegelMengeNichtDefiniertException);
    EXPECT_THAT(TestRegelwerk(testregelwerk::MIT_USB_INDEX_FELD).validierung.getUsbIndexFelderNamen(),
                ElementsAre("anlageNr"));
}

TEST_F(MetaDatenartVZAppTest, ViewTakesAPathOnlyToTellTheUniqueName) {
    const IMetaDataValidierung& sicht = regelwerk.validierung;
    constexpr std::string_view PFAD = "/Anlage/Objekt/Zeilen/miete";
    EXPECT_EQ(sicht.getUniqueName(PFAD), "miete");
    // The free functions accept a path too, whereas the methods of the same name refuse it below.
    EXPECT_EQ(getMaxUsb(PFAD, sicht), 3);
    EXPECT_TRUE(hatUsb(PFAD, sicht));
    // All queries get one signature without a result, since only whether they throw matters here.
    const std::function<void(std::string_view)> fragen[] = {
        [&](std::string_view name) { sicht.getPfadName(name); },
        [&](std::string_view name) { sicht.getVordruckName(name); },
        [&](std::string_view name) { sicht.getPfadeUndMaxIndices(name); },
        [&](std::string_view name) { sicht.getValidierung(name); },
        [&](std::string_view name) { sicht.getMaxZeile(name); },
        [&](std::string_view name) { sicht.getMaxUsb(name); },
        [&](std::string_view name) { sicht.hatUsb(name); },
    };
    for (const auto& frage : fragen) {
        EXPECT_NO_THROW(frage("miete"));
        EXPECT_THROW(frage(PFAD), FeldInRegelMengeNichtDefiniertException);
    }
}

TEST_F(MetaDatenartVZAppTest, RuleSetWithoutYearStillReportsAnUnknownField) {
    // A copy, so the changes to the header stay within this test.
    RegelwerkDefinition definition = testregelwerk::DEFINITION;
    definition.kopf.vz = 0;
    definition.kopf.vzBasiert = false;
    definition.kopf.appVersion = "7.1";
    const TestRegelwerk ohneJahr(definition);

    // Without a year the application version takes its place in the name: "7.1" where the fixture
    // has "2014".
    EXPECT_EQ(ohneJahr.meta.getName(), "test_99_7.1_22");
    EXPECT_EQ(ohneJahr.validierung.getVZFuerDatumsErgaenzung(), 2000);
    EXPECT_EQ(ohneJahr.meta.getVordruckName(IdentifierImpl::nurName("/Anlage/anlageNr")), "Anlage");
    // Written as try and catch because a member of the exception is checked, not just its type.
    // FAIL() ends the test if nothing is thrown.
    try {
        ohneJahr.meta.getVordruckName(IdentifierImpl::nurName("fremd"));
        FAIL();
    } catch (const FeldInRegelMengeNichtDefiniertException& ausnahme) {
        // The exception has to carry a year even here; it is neither the 0 of the header nor the
        // "7.1" of the version.
        EXPECT_EQ(ausnahme.veranlagungsjahr, "1.0");
    }
}

TEST_F(MetaDatenartVZAppTest, SourceDataTypeHasOnlyFieldsAndTakesTheApplicationOfItsTarget) {
    const IdentifierImpl referenz = IdentifierImpl::nurName("betrag");
    // Uses the fields of the main form again under another container, so betrag gets the path
    // "/Quelle/betrag".
    const MetaFeldTabelle felder[] = {{"/Quelle", testregelwerk::HAUPT}};
    // The source refers to its target and to referenz by address, so both have to live longer than
    // it does.
    const MetaDatenartVZApp quelle({{.datenart = "Q", .vz = 2013, .jahressteuer = true}, felder, {&referenz}},
                                   meta, regelwerk.feldData, regelwerk.stichtag);

    EXPECT_EQ(quelle.getName(), "");
    EXPECT_EQ(metaWert<std::string>(quelle, "VZ"), "2013");
    // The header given above names no application; "test" comes from the target, while the year
    // 2013 is the source's own.
    EXPECT_EQ(metaWert<std::string>(quelle, "Anwendung"), "test");
    // False although the header above sets it.
    EXPECT_FALSE(metaWert<bool>(quelle, "Jahressteuer"));
    EXPECT_EQ(metaWert<const IMetaDatenartVZApp*>(quelle, "ZielDatenart"), &meta);
    EXPECT_THAT(metaWert<IdentifierZeiger>(quelle, "ZuordnungReferenzierteQuellfelder"),
                ElementsAre(&referenz));
    EXPECT_TRUE(quelle.getVordrucke().empty());
    EXPECT_TRUE(quelle.getMetaDataValidierung().istQuellDatenart());
    EXPECT_EQ(quelle.getMetaDataValidierung().getPfadName("betrag"), "/Quelle/betrag");
    // A source has no forms, so even a field that it knows leads to an exception.
    EXPECT_THROW(quelle.getVordruckName(referenz), std::runtime_error);
}

}  // namespace
}  // namespace vaduravozu_22_0
