/*
 * Checks how the rule set decides which further fields become mandatory once certain fields are
 * given, and whether at least one field of a subset has to be filled. The fixture installs four
 * lists of rules written as text patterns, and the tests then ask with sets of keys or with
 * pointers to identifiers. The two ways of asking use different keys but draw on the same rules.
 * An empty any means that the question has no answer, which the tests keep apart from an empty set
 * or false. The last tests look at the pattern matching and the parsing of rules directly.
 */
#include <climits>
#include <optional>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "rules/runtime/meta/MetaTest.h"

namespace vaduravozu_22_0 {
namespace {

using testing::ElementsAre;
using Schluessel = std::set<FeldSchluessel>;
using Regel = MetaLokalePflichtInfo;

std::vector<FeldMuster> muster(std::string_view text) {
    std::vector<FeldMuster> liste;
    for (const std::string& eines : split(text, ' ')) {
        liste.push_back(parseFeldMuster(eines));
    }
    return liste;
}

Schluessel felder(std::string_view text) {
    Schluessel menge;
    for (const std::string& eines : split(text, ' ')) {
        // Skips empty pieces, so that an empty text, or the blank that concat leaves in front when
        // there are no other fields, adds no key.
        if (!eines.empty()) {
            menge.insert(FeldSchluessel::parse(eines));
        }
    }
    return menge;
}

// Keeps "no answer" (nullopt) distinct from an answer that happens to be empty or false.
template <typename T>
std::optional<T> fallsVorhanden(const boost::any& antwort) {
    return antwort.empty() ? std::nullopt : std::optional(boost::any_cast<T>(antwort));
}

struct PflichtfelderTest : MetaTest {
    PflichtfelderTest() {
        // In the patterns -1 leaves an index open, and the two last texts limit form instance and
        // line: "1" with "2-4" lets posten/1.2 demand postenText/1.2, but not posten/1.1 or
        // posten/1.5. An empty text sets no limit.
        meta.setLokalePflichtInfos(
            {Regel(meta, muster("betrag[1,1]"), muster("summe[1,1]"), "", ""),
             Regel(meta, muster("posten[-1,-1] postenText[-1,-1]"), muster("postenText[-1,-1]"), "1", "2-4"),
             Regel(meta, muster("miete[-1][-1,-1,-1]"), muster("mieter[-1][-1,-1,-1]"), "1-2", "1-4")},
            {Regel(meta, muster("datum[1,1] ja[1,1] jaNein[1,1]"), muster("ja[1,1] jaNein[1,1]"), "", ""),
             Regel::unbedingt(meta, {}, muster("farbe[1,1] ort[1,1]"), "", "")},
            {Regel::fuerVordruck(meta, muster("anlageBetrag[-1][-1,1] objektName[-1][-1,1,1]"), "Anlage",
                                 "2-2")},
            {Regel::fuerVordruck(meta, muster("tagMonat[1,1] zeitraum[1,1]"), "Haupt", ""),
             Regel::fuerVordruck(meta, muster("teilDatum[1,1]"), "Anlage", "")});
    }

    std::vector<IdentifierImpl> pflichtFelder(const IdentifierZeiger& gegeben) const {
        std::vector<IdentifierImpl> liste;
        for (const auto& eines :
             boost::any_cast<PflichtIdentifier>(meta.getWertParams(KEY_PflichtFelder, {gegeben}))) {
            liste.emplace_back(*eines);
        }
        return liste;
    }
};

TEST_F(PflichtfelderTest, NamesTheFieldsThatBecomeMandatory) {
    // A rule takes effect while its first patterns cover all given fields: betrag alone demands
    // summe, but betrag with anzahl does not. An index that the given keys leave unsettled comes
    // back as 0, as when instances 1 and 2 of Anlage lead to anlageNr/0.0@1.
    const std::pair<std::string_view, std::string_view> faelle[] = {
        {"anzahl", "name/1.0"},
        {"betrag", "name/1.0 summe"},
        {"betrag anzahl", "name/1.0"},
        {"posten/1.2", "name/1.0 postenText/1.2"},
        {"posten/1.1", "name/1.0"},
        {"posten/1.5", "name/1.0"},
        {"anlageBetrag/2.1@3", "anlageNr/2.0@3"},
        {"anlageBetrag/1.1@1 anlageBetrag/2.1@1", "anlageNr/0.0@1"},
        {"anzahl anlageBetrag/1.1@1", "name/0.0"},
    };
    for (const auto& [gegeben, pflicht] : faelle) {
        EXPECT_EQ(fallsVorhanden<Schluessel>(meta.getWertParams(KEY_Pflichtfeld, {felder(gegeben)})),
                  felder(pflicht))
            << gegeben;
    }
}

TEST(Pflichtfelder, AFieldMayBeMandatoryInSomeInstancesOfItsFormOnly) {
    static constexpr PflichtDefinition IN_ZWEITER{false, {}, {2}};
    static constexpr MetaFeldDefinition FELDER[] = {{0, "nr", "", 1, IN_ZWEITER, {' ', &testregelwerk::JA}}};
    static constexpr MetaFeldTabelle TABELLEN[] = {{"/Anlage", FELDER}};
    TestRegelwerk regelwerk(
        {testregelwerk::DEFINITION.kopf, testregelwerk::FORMATE, testregelwerk::CONTAINER, TABELLEN});
    const auto pflicht = [&](std::string_view gegeben) {
        return fallsVorhanden<Schluessel>(regelwerk.meta.getWertParams(KEY_Pflichtfeld, {felder(gegeben)}));
    };
    EXPECT_EQ(pflicht("nr/2"), std::nullopt);
    // Four empty lists still count as set: before this call the question has no answer, afterwards
    // nr/1 gets an empty set and nr/2 gets itself.
    regelwerk.meta.setLokalePflichtInfos({}, {}, {}, {});
    EXPECT_EQ(pflicht("nr/1"), felder(""));
    EXPECT_EQ(pflicht("nr/2"), felder("nr/2.0"));
    EXPECT_EQ(pflicht("nr/1 nr/2"), felder("nr/2.0"));
}

TEST_F(PflichtfelderTest, AnswersIdentifiersByPathOnEveryLevel) {
    const IdentifierImpl miete("/Anlage/Objekt/Zeilen/miete", {2, 3, 4}, 1);
    const IdentifierImpl anlageNr("/Anlage/anlageNr", 2, BELIEBIG, 1);
    EXPECT_THAT(pflichtFelder({&miete}),
                ElementsAre(IdentifierImpl("/Anlage/Objekt/Zeilen/mieter", {2, 3, 4}, 1), anlageNr));

    // The second miete breaks the rule for mieter through its index INT_MAX, while anlageNr stays
    // mandatory because both identifiers share form instance 2 and USB index 1.
    const IdentifierImpl fern("miete", {2, INT_MAX, 4}, 1);
    EXPECT_THAT(pflichtFelder({&miete, &fern}), ElementsAre(anlageNr));
}

TEST_F(PflichtfelderTest, TheAnswerOwnsItsIdentifiers) {
    const IdentifierImpl miete("miete", {2, 3, 4}, 1);
    boost::any antwort = meta.getWertParams(KEY_PflichtFelder, {IdentifierZeiger{&miete}});
    const boost::any kopie = antwort;
    // Drops the first any, so the identifiers have to live on through the copy alone.
    antwort = boost::any();
    const auto& felder = boost::any_cast<const PflichtIdentifier&>(kopie);
    ASSERT_EQ(felder.size(), 2U);
    EXPECT_EQ(felder.front()->getName(), "/Anlage/Objekt/Zeilen/mieter");
}

TEST_F(PflichtfelderTest, TellsWhetherOneOfASubsetMustBeFilled) {
    // The subset must be filled when nothing outside it satisfies the rule. With datum given, one
    // of ja and jaNein is needed, so the pair is mandatory; once jaNein is among the other fields,
    // ja alone is not. For anlageBetrag the limit "2-2" makes instance 2 mandatory and instance 1
    // not.
    const struct {
        std::string_view uebrige, teilmenge;
        bool pflicht;
    } faelle[] = {
        {"", "anzahl", true},
        {"summe", "anzahl", false},
        {"summe", "name/0.0", true},
        {"anlageNr/1.1@1", "farbe ort", true},
        {"summe", "farbe", false},
        {"summe", "tagMonat zeitraum", true},
        {"summe", "tagMonat", false},
        {"summe", "teilDatum", false},
        {"anlageNr/1.1@1", "tagMonat zeitraum", false},
        {"anlageNr/2.1@3", "anlageBetrag/2.1@3", true},
        {"anlageNr/1.1@3", "anlageBetrag/1.1@3", false},
        // One form, whose own rules say nothing of these fields: the additive rules decide, as for
        // Pflichtfeld.
        {"posten/1.2 posten/1.4", "postenText/1.2 postenText/1.4", true},
        {"datum", "ja jaNein", true},
        {"posten/1.3", "postenText/1.2 postenText/1.4", false},
        {"datum jaNein", "ja", false},
    };
    for (const auto& fall : faelle) {
        // The first parameter is the whole set including the subset; a subset with keys outside it
        // gets no answer.
        const Schluessel menge = felder(concat(fall.uebrige, ' ', fall.teilmenge));
        EXPECT_EQ(fallsVorhanden<bool>(meta.getWertParams(KEY_Pflichtmenge, {menge, felder(fall.teilmenge)})),
                  fall.pflicht)
            << fall.uebrige << " | " << fall.teilmenge;
    }
    const IdentifierImpl posten("/Haupt/Liste/posten", 1, 2, KEIN_USB);
    const IdentifierImpl text("postenText", 1, 2, KEIN_USB);
    EXPECT_TRUE(boost::any_cast<bool>(meta.getWertParams(
        KEY_PflichtmengenPruefung, {IdentifierZeiger{&posten, &text}, IdentifierZeiger{&text}})));
}

TEST_F(PflichtfelderTest, HasNoAnswerToAFaultyQuestion) {
    // Covers a missing parameter, a wrong type, an empty set, an unknown field, two USB indices in
    // one question, a null identifier and a subset that is not contained in the set. Each gives an
    // empty any, not an exception.
    const std::pair<std::string_view, MetaParameter> faelle[] = {
        {KEY_Pflichtfeld, {}},
        {KEY_Pflichtfeld, {1}},
        {KEY_Pflichtfeld, {felder("")}},
        {KEY_Pflichtfeld, {felder("unbekannt")}},
        {KEY_Pflichtfeld, {felder("anlageNr/1.1@1 anlageNr/1.1@2")}},
        {KEY_PflichtFelder, {IdentifierZeiger{nullptr}}},
        {KEY_Pflichtmenge, {felder("ja")}},
        {KEY_Pflichtmenge, {felder("ja"), felder("jaNein")}},
        {KEY_PflichtmengenPruefung, {IdentifierZeiger{}, IdentifierZeiger{}}},
    };
    for (const auto& [schluessel, parameter] : faelle) {
        EXPECT_TRUE(meta.getWertParams(schluessel, parameter).empty()) << schluessel;
    }
    // This key is stricter than the others: a wrong count or a wrong type of parameter throws, and
    // the two texts differ slightly.
    EXPECT_EQ(fehler(meta, KEY_PflichtmengenPruefung, {IdentifierZeiger{}}),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein");
    EXPECT_EQ(fehler(meta, KEY_PflichtmengenPruefung, {felder("ja"), felder("ja")}),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen muss 2 sein");
}

TEST_F(PflichtfelderTest, FindsThePatternOfAFieldInALargeSetToo) {
    IdentifierMenge viele;
    // A hundred concrete lines stand beside one pattern with open indices, so both exact entries
    // and patterns have to be found in the same set.
    for (int zeile = 1; zeile <= 100; ++zeile) {
        viele.emplace("posten", 1, zeile, KEIN_USB);
    }
    viele.emplace("anlageNr", BELIEBIG, 1, BELIEBIG);
    const auto abgedeckt = [&](const IdentifierImpl& eines) {
        return deckenAb(viele, {eines}, regelwerk.validierung);
    };
    EXPECT_TRUE(abgedeckt({"posten", 1, 100, KEIN_USB}));
    EXPECT_TRUE(abgedeckt({"posten", BELIEBIG, 7, KEIN_USB}));
    EXPECT_TRUE(abgedeckt({"anlageNr", 2, 1, 3}));
    EXPECT_FALSE(abgedeckt({"posten", 1, BELIEBIG, KEIN_USB}));
    EXPECT_FALSE(abgedeckt({"posten", 1, 101, KEIN_USB}));
}

TEST_F(PflichtfelderTest, RefusesAMalformedRule) {
    for (const std::string_view text : {"", "12", "a[", "a[1,x]", "a[1,12", "a[x][1]"}) {
        EXPECT_THROW(parseFeldMuster(text), boost::bad_lexical_cast) << text;
    }
    // A range needs its upper end; an empty text is fine, as the rules of the fixture show.
    EXPECT_THROW(Regel(meta, {}, {}, "1-", ""), boost::bad_lexical_cast);
}

}  // namespace
}  // namespace vaduravozu_22_0
