/*
 * Runs whole declarations through the form's validator and compares the findings, their order and
 * the rules named in the trace. The tests fill an Erklaerung, let pruefe() validate it fully or
 * for named changed fields, and then read the strings it returns or the entries and log lines it
 * leaves behind. Several tests run the same object twice with one value or answer changed, so the
 * second result shows the effect of that change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/form77/catalogue/Erklaerung.h"
#include "util/text/Latin9.h"

namespace tarvik_77_2014::test {
namespace {

using namespace testing;

/// The rule names of the timing lines.
std::vector<std::string> gemesseneRegeln(Erklaerung erklaerung,
                                         const std::vector<std::string>& geaendert = {}) {
    // The declaration was taken by value, so neither this switch nor the collected lines reach the
    // caller's object.
    erklaerung.logger.traceEnabled = true;
    erklaerung.pruefe(geaendert);
    std::vector<std::string> namen;
    for (const std::string& zeile : erklaerung.logger.lines) {
        if (zeile.starts_with("trace: Kavo_")) {
            // The prefix "trace: " has no capital K, so the first one starts the rule name; the
            // last colon ends it.
            const std::size_t anfang = zeile.find('K');
            namen.push_back(zeile.substr(anfang, zeile.rfind(':') - anfang));
        }
    }
    return namen;
}

TEST(Regellauf, EmptyDataLackTheElevenMandatoryFields) {
    EXPECT_THAT(
        Erklaerung().pruefe(),
        ElementsAre("600035 6000016[1]", "600010 6000017[1]", "600050 6000019[1]", "600065 6000602[1]",
                    "600078 6000603[1]", "600079 6000604[1]", "600253 6001201[1]", "600597 6005301[1]",
                    "600640 6006801[1]", "600641 6007002[1]", "600642 6007202[1]"));
}

TEST(Regellauf, ConsistentExamplesHaveNoFinding) {
    for (const auto& [beispiel, werte] : {std::pair{"typical.xml", 116U}, std::pair{"largest.xml", 8551U}}) {
        Erklaerung erklaerung;
        erklaerung.lies(beispiel);
        // The count is checked as well, because an empty list of findings would not reveal
        // optional fields that lies() had missed.
        EXPECT_EQ(erklaerung.anzahlWerte(), werte);
        EXPECT_THAT(erklaerung.pruefe(), IsEmpty()) << beispiel;
    }
}

TEST(Regellauf, FaultyExampleHasItsFindingsInOrder) {
    Erklaerung erklaerung;
    erklaerung.lies("faulty.xml");
    erklaerung.antworten["Bescheid_gewuenscht"].erfuellt = true;
    // An ASSERT, since the lines below index eintraege, which has one entry per string in the same
    // order. The formal error comes ahead of the rules' findings.
    ASSERT_THAT(
        erklaerung.pruefe(),
        ElementsAre("zahlHatUngueltigeZeichen 6001601[1]", "600044 6000017[1]", "600014 6000024[1]",
                    "600890 6009102[1]", "606508 6007331[2]", "607777 6007325[1]", "608155 6007324[2]"));
    EXPECT_EQ(erklaerung.eintraege[3].regelName, "/KAVO/AnlKavo803/Ergaenzende_Angaben/Kavo_600912");
    EXPECT_EQ(erklaerung.eintraege[4].kategorie, Fehlerkategorie::WERT_FEHLER);
    EXPECT_EQ(
        erklaerung.eintraege[4].text,
        "Bei der Einzelaufstellung bei \"Bewegliche Wirtschaftsgüter: Büroausstattung\" ist jeweils die "
        "Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."_latin9);
}

TEST(Regellauf, RulesAskTheCallersConditions) {
    Erklaerung erklaerung;
    erklaerung.antworten["SteuerfallIstNeuaufnahme"].erfuellt = true;
    erklaerung.antworten["Bescheid_gewuenscht"].erfuellt = true;
    EXPECT_THAT(erklaerung.pruefe(),
                AllOf(Contains("600011 6000023[1]"), Not(Contains(StartsWith("600044")))));
    // The answers stay true from the run before; just the field is new. Filling 6000025 swaps the
    // two findings: 600011 goes and 600044 appears.
    EXPECT_THAT(erklaerung.setze("6000025=Ulm").pruefe(),
                AllOf(Contains("600044 6000017[1]"), Not(Contains(StartsWith("600011")))));
}

TEST(Regellauf, RuleThatThrowsBecomesAFindingAndTheRunGoesOn) {
    Erklaerung erklaerung("6000025=Ulm");
    // With the entry gone, the rule that asks for this condition throws. Its finding, 600044, then
    // carries the error text, and 600013 behind it shows that later rules still ran.
    erklaerung.antworten.erase("Bescheid_gewuenscht");
    const Befunde befunde = erklaerung.pruefe();
    ASSERT_THAT(befunde, Contains("600013 6000023[1]"));
    EXPECT_EQ(befunde.front(), "600044 6000017[1]");
    EXPECT_THAT(erklaerung.eintraege.front().text, StartsWith("Es trat ein Fehler beim Auswerten"));
}

TEST(Regellauf, FormalErrorSilencesASumUnlessItIsInTheHighestRowAlone) {
    // Row 2 at first holds nothing but the unreadable "x", so the sum of 100,00 is still compared
    // with 300,00 and reported. Once 6007011[2] has a value, the error lies in a row that counts,
    // and the sum rule stays silent.
    Erklaerung erklaerung("6007011=A 6007012=100,00 6007012[2]=x 6007013=300,00");
    EXPECT_THAT(erklaerung.pruefe(), Contains("607707 6007013[1]"));
    EXPECT_THAT(erklaerung.setze("6007011[2]=B").pruefe(),
                AllOf(Contains("zahlHatUngueltigeZeichen 6007012[2]"), Not(Contains(StartsWith("607707")))));
}

TEST(Regellauf, RowRuleReportsEachRowInOrder) {
    // Rows 2 and 99 have an amount in 6007012 but nothing in 6007011, so they are reported. Row 3
    // has both and is not.
    Befunde befunde = Erklaerung("6007012[2]=1,00 6007012[3]=1,00 6007011[3]=A 6007012[99]=1,00").pruefe();
    std::erase_if(befunde, [](const std::string& befund) { return !befund.starts_with("606500"); });
    EXPECT_THAT(befunde, ElementsAre("606500 6007011[2]", "606500 6007011[99]"));
}

TEST(Regellauf, PartialValidationReadsOnlyChangedFields) {
    Erklaerung erklaerung("6000016=X 6000017=X");
    // Both values are in the data in either run. Rule 600052 reports only when both fields are
    // named as changed.
    EXPECT_THAT(erklaerung.pruefe({"6000017"}), IsEmpty());
    EXPECT_THAT(erklaerung.pruefe({"6000016", "6000017"}), ElementsAre("600052 6000017[1]"));
}

TEST(Regellauf, PartialValidationConfinesARowRuleToTheChangedRow) {
    Erklaerung erklaerung("6007012[2]=1,00 6007012[5]=1,00");
    // In row 5 both columns are named, so the missing 6007011 is found. Row 2 lacks it too, but
    // there only 6007012 is named.
    EXPECT_THAT(erklaerung.pruefe({"6007011[5]", "6007012[5]", "6007012[2]"}),
                ElementsAre("606500 6007011[5]"));
    // Row 7 is named completely but has no value, so there is nothing to report.
    EXPECT_THAT(erklaerung.pruefe({"6007011[7]", "6007012[7]"}), IsEmpty());
}

TEST(Regellauf, TraceTimesEveryRuleThatRuns) {
    EXPECT_THAT(gemesseneRegeln(Erklaerung()), SizeIs(13));

    const Erklaerung erklaerung("6000017=X");
    const std::vector<std::string> alle = gemesseneRegeln(erklaerung);
    ASSERT_THAT(alle, AllOf(SizeIs(334), Contains("Kavo_600912")));
    // Index 12 is the thirteenth rule, as many as the empty declaration times. With a single value
    // set the run goes on from there, up to 334 rules.
    EXPECT_EQ(alle[12], "Kavo_600642(0)");
    EXPECT_EQ(alle[13], "Kavo_600013");

    EXPECT_THAT(gemesseneRegeln(erklaerung, {"6000017"}),
                ElementsAre("Kavo_600044", "Kavo_600010", "Kavo_600052"));
    EXPECT_THAT(gemesseneRegeln(erklaerung, {"6000011"}), IsEmpty());
}

TEST(Regellauf, AllRulesAreErrorRules) {
    Erklaerung erklaerung;
    erklaerung.modus.regelart = Regelart::FEHLER;
    EXPECT_THAT(erklaerung.pruefe(), SizeIs(11));
    EXPECT_THAT(erklaerung.pruefe({"6000017"}), SizeIs(1));

    erklaerung.modus.regelart = Regelart::HINWEIS;
    EXPECT_THAT(erklaerung.pruefe(), IsEmpty());
    EXPECT_THAT(erklaerung.pruefe({"6000017"}), IsEmpty());

    erklaerung.modus.regelart = static_cast<Regelart>(3);
    const auto abgelehnt = ThrowsMessage<std::runtime_error>(StrEq("Regelart 3 wird nicht unterstuetzt."));
    EXPECT_THAT([&] { erklaerung.pruefe(); }, abgelehnt);
    // The trace test shows that a change of 6000011 starts no rule, so the refusal cannot depend
    // on a rule being run.
    EXPECT_THAT([&] { erklaerung.pruefe({"6000011"}); }, abgelehnt);
}

}  // namespace
}  // namespace tarvik_77_2014::test
