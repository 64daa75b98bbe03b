/*
 * Checks the structure built from a rule set definition: what containers and forms list, how names
 * and numbers lead to fields, and which definitions the constructor refuses. The positive tests
 * mostly read the rule set of the base fixture. The negative ones go through erwarteFehler, which
 * swaps a single table of the test definition and expects building to fail with a given text.
 * Because the other tables stay in place, a swapped table must also fit them, which some of the
 * cases use on purpose.
 */
#include "MetaTest.h"
#include "rules/base/meta/SchluesselNichtDefiniertException.h"

namespace vaduravozu_22_0 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class MetaStrukturTest : public MetaTest {
protected:
    /// Building the rule set with `eintraege` in place of one of its tables fails with `meldung`.
    template <typename Eintrag>
    void erwarteFehler(std::span<const Eintrag> RegelwerkDefinition::*tabelle,
                       const std::vector<Eintrag>& eintraege, const std::string& meldung) const {
        // Works on a copy so that the shared definition stays as it is for other tests. The table
        // assigned next is a span into eintraege, which lives until this method returns.
        RegelwerkDefinition definition = testregelwerk::DEFINITION;
        definition.*tabelle = eintraege;
        EXPECT_THAT([&] { MetaDatenartVZApp(definition, regelwerk.feldData, regelwerk.stichtag); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(meldung)));
    }

    // The number has to equal the field's position counted across the tables, starting at 0;
    // otherwise building the structure fails.
    static MetaFeldDefinition textfeld(int nummer, std::string_view name) {
        return {nummer, name, "1", 1, KANN, {'C', &testregelwerk::TEXT}};
    }
};

TEST_F(MetaStrukturTest, ContainerListsWhatIsDirectlyInsideAndFormAllOfIt) {
    const IMetaContainer& objekt = *suche<IMetaContainer>("MetaContainer", "/Anlage/Objekt");
    const IMetaContainer* zeilen = suche<IMetaContainer>("MetaContainer", "/Anlage/Objekt/Zeilen");
    EXPECT_THAT(metaWert<MetaContainerListe>(objekt, "ContainerListe"), ElementsAre(zeilen));
    // Fields of a nested container are left out: mieter lies in /Anlage/Objekt/Zeilen and so does
    // not appear here.
    EXPECT_THAT(metaWert<MetaFeldListe>(objekt, "FelderListe"), ElementsAre(&feld("objektName")));
    EXPECT_THAT(metaWert<MetaRegelListe>(objekt, "RegelListe"),
                ElementsAre(meta.getMetaRegel("MieterFehlt")));
    EXPECT_EQ(metaWert<long>(objekt, "MaxIndex"), 3);
    // A container without a maximum gives an empty any, so casting its answer to long would throw.
    EXPECT_TRUE(zeilen->getWert("MaxIndex").empty());

    const IMetaVordruck& anlage = *meta.getVordrucke().at(1);
    EXPECT_EQ(anlage.getFelder().size(), 6U);
    EXPECT_EQ(metaWert<const MetaFeldListe*>(anlage, "Felder"), &anlage.getFelder());
    EXPECT_THAT(anlage.getRegeln(), ElementsAre(meta.getMetaRegel("MieterFehlt")));
    EXPECT_EQ(metaWert<long>(anlage, "MaxUsb"), 3);
    // Keys are case-sensitive: MaxUsb is answered one line up, MaxUSB is unknown.
    EXPECT_THROW(anlage.getWert("MaxUSB"), SchluesselNichtDefiniertException);

    EXPECT_EQ(metaWert<const IMetaFeld*>(anlage, "USBIndexFeld"), &feld("anlageNr"));
    const auto& oben = metaWert<MetaContainerListe>(meta, "ContainerListe");
    // Here the any is filled and holds a null pointer, unlike the empty any of a missing MaxIndex.
    EXPECT_EQ(metaWert<const IMetaFeld*>(*oben.at(0), "USBIndexFeld"), nullptr);
    EXPECT_EQ(metaWert<const IMetaFeld*>(*oben.at(1), "USBIndexFeld"), &feld("anlageNr"));
}

TEST_F(MetaStrukturTest, CollectsTheMandatoryFields) {
    const MetaStruktur& struktur = meta.getStruktur();
    EXPECT_THAT(struktur.getPflichtfelder(), ElementsAre(&feld("name"), &feld("anlageBetrag")));
    ASSERT_EQ(struktur.getVordruckPflichtfelder("Anlage").size(), 1U);
    EXPECT_EQ(struktur.getVordruckPflichtfelder("Anlage")[0], &feld("anlageNr"));
}

TEST_F(MetaStrukturTest, RepeatedNameFindsTheLastFieldButAsUniqueNameTheFirst) {
    const MetaFeldDefinition erstes[] = {textfeld(0, "x")};
    const MetaFeldDefinition letztes[] = {textfeld(1, "x")};
    const MetaFeldTabelle tabellen[] = {{"/Haupt", erstes}, {"/Anlage", letztes}};
    RegelwerkDefinition definition = testregelwerk::DEFINITION;
    definition.feldTabellen = tabellen;
    // The rules of the test set refer to fields such as mieter, which these two tables no longer
    // contain, so keeping them would make the constructor throw.
    definition.regeln = {};
    const MetaDatenartVZApp doppelt(definition, regelwerk.feldData, regelwerk.stichtag);

    const auto* eindeutig =
        boost::any_cast<const IMetaFeld*>(doppelt.getWertParams("MetaFeldEindeutig", {std::string("x")}));
    // Both tables hold a field x. The unique lookup gives number 0 in /Haupt, the plain one number
    // 1 in /Anlage, and the form name follows the first.
    EXPECT_EQ(metaWert<std::string>(*eindeutig, "PfadName"), "/Haupt/x");
    EXPECT_EQ(metaWert<std::string>(*doppelt.getMetaFeld("x"), "PfadName"), "/Anlage/x");
    EXPECT_EQ(doppelt.getMetaDataValidierung().getVordruckName("x"), "Haupt");
}

TEST_F(MetaStrukturTest, FieldNumberLeadsToBothRecordsAndEachRecordToTheOther) {
    const MetaStruktur& struktur = meta.getStruktur();
    for (const FeldInfo& info : struktur.getFeldInfos()) {
        const MetaFeld* metaFeld = struktur.getMetaFeldNachNummer(info.nummer);
        EXPECT_EQ(struktur.getFeldInfoNachNummer(info.nummer), &info);
        EXPECT_EQ(info.metaFeld, metaFeld);
        // Stops the test here on a null pointer, because the next lines dereference it.
        ASSERT_NE(metaFeld, nullptr);
        EXPECT_EQ(metaFeld->getFeldInfo(), &info);
        EXPECT_EQ(metaWert<std::string>(*metaFeld, "PfadName"), info.pfadName);
        EXPECT_TRUE(regelwerk.validierung.istEigenesFeld(info));
    }
    const int anzahl = static_cast<int>(struktur.getFeldInfos().size());
    // These are the nearest numbers outside the valid range 0 to anzahl - 1; they must give null
    // and not read past the records.
    for (const int nummer : {-1, anzahl}) {
        EXPECT_EQ(struktur.getMetaFeldNachNummer(nummer), nullptr);
        EXPECT_EQ(struktur.getFeldInfoNachNummer(nummer), nullptr);
        EXPECT_EQ(regelwerk.validierung.findeFeldNachNummer(nummer), nullptr);
    }
    // The copy has the same content but another address, so belonging to the rule set is a matter
    // of identity, not of equal values.
    const FeldInfo kopie = struktur.getFeldInfos()[1];
    EXPECT_FALSE(regelwerk.validierung.istEigenesFeld(kopie));
}

TEST_F(MetaStrukturTest, RefusesContainersThatDoNotFitTogether) {
    constexpr auto CONTAINER = &RegelwerkDefinition::container;
    // The parent has to come before its child in the table: /A is listed, but too late for /A/B.
    erwarteFehler(CONTAINER, {{"/A/B"}, {"/A", 1}}, "Container '/A' ist nicht definiert");
    erwarteFehler(CONTAINER, {{"/A", 1}, {"/A", 1}}, "'/A' ist zweimal definiert");
    erwarteFehler(CONTAINER, {{"A", 1}}, "'A' beginnt nicht mit '/'");
    // The field tables are unchanged and still place posten in /Haupt/Liste, which this container
    // table lacks.
    erwarteFehler(CONTAINER, {{"/Haupt", 1}}, "Container '/Haupt/Liste' ist nicht definiert");
}

TEST_F(MetaStrukturTest, RefusesFieldsThatDoNotFitTogether) {
    // Puts the second field behind a valid field "a" with number 0, so a correct second one would
    // need number 1 and another name.
    const auto erwarte = [&](const MetaFeldDefinition& zweites, const std::string& meldung) {
        const MetaFeldDefinition felder[] = {textfeld(0, "a"), zweites};
        erwarteFehler(&RegelwerkDefinition::feldTabellen, {{"/Haupt", felder}}, meldung);
    };
    // This format belongs to no format table of the definition, so a field that points to it is
    // refused.
    static constexpr FormatParameterJa FREMD{"X"};
    erwarte(textfeld(1, "a"), "'/Haupt/a' ist zweimal definiert");
    erwarte(textfeld(0, "b"), "hat die Nummer 0 statt 1");
    erwarte({1, "b", "1", 1, KANN, {'X', &FREMD}}, "Format des Feldes 'b'");
}

TEST_F(MetaStrukturTest, RefusesRulesThatDoNotFitTogether) {
    constexpr auto REGELN = &RegelwerkDefinition::regeln;
    const RefFelderDefinition fremd[] = {{"Haupt", {99}}};
    erwarteFehler(REGELN, {testregelwerk::REGELN[0], testregelwerk::REGELN[0]}, "zweimal definiert");
    // Each of these three rules has one wrong reference, in turn its container, its error field
    // and a referenced field number.
    erwarteFehler(REGELN, {{"R", "/Fremd/R", "", "", "", "name"}}, "Container '/Fremd'");
    erwarteFehler(REGELN, {{"R", "/Haupt/R", "", "", "", "fremd"}}, "Fehlerfeld 'fremd'");
    erwarteFehler(REGELN, {{"R", "/Haupt/R", "", "", "", "name", fremd}}, "Nummer 99");
}

}  // namespace
}  // namespace vaduravozu_22_0
