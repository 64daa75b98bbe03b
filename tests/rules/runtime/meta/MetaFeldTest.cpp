/*
 * Asks the fields of the test rule set for their properties by key and checks the answers: plain
 * values, mandatory flags per form instance, minimum and maximum lengths, and value assignments.
 * Questions that need no parameter go through metaWert or getWert, the others through
 * getWertParams, whose boost::any the fixture's frage and laengen unwrap. Further tests pin down
 * that an answer keeps its address across later questions and across threads. GoogleTest builds a
 * new fixture, and with it a new rule set, for each test, so the value assignments set in one test
 * do not reach another.
 */
#include <thread>

#include "MetaTest.h"
#include "rules/base/DarstellungsInformation.h"
#include "rules/base/meta/SchluesselNichtDefiniertException.h"

namespace vaduravozu_22_0 {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class MetaFeldTest : public MetaTest {
protected:
    // T has to be the exact type held in the answer: boost::any_cast does not convert, so asking
    // for long where an int is stored throws bad_any_cast.
    template <typename T>
    T frage(std::string_view name, std::string_view schluessel, const MetaParameter& parameter) const {
        return boost::any_cast<T>(feld(name).getWertParams(schluessel, parameter));
    }

    std::pair<int, int> laengen(std::string_view name, const MetaParameter& parameter = {}) const {
        return {frage<int>(name, "MinLaenge", parameter), frage<int>(name, "MaxLaenge", parameter)};
    }
};

TEST_F(MetaFeldTest, AnswersFromItsRecordAndItsFormat) {
    const IMetaFeld& posten = feld("posten");
    EXPECT_EQ(posten.getSchluessel().size(), 39U);
    EXPECT_EQ(metaWert<long>(posten, "MaxZeile"), 5);
    EXPECT_EQ(metaWert<int>(posten, "Validierung"), 13);
    EXPECT_EQ(metaWert<char>(posten, "DezimalTrenner"), ',');
    EXPECT_EQ(metaWert<std::string>(posten, "Feldtyp"), "GeldBetragMitCent");
    EXPECT_THAT(metaWert<PfadeUndMaxIndices>(posten, "PfadeUndMaxIndices"),
                ElementsAre(Pair("/Haupt", 1), Pair("/Haupt/Liste/posten", 5)));
    EXPECT_EQ(posten.getKZ(1, 2), "120");
    EXPECT_EQ(posten.getSB(1, 2), "11");
    EXPECT_EQ(posten.getKZ(2, 1), "");
    EXPECT_EQ(metaWert<std::string>(feld("anzahl"), "FormatKennzeichen"), "");

    // A key that the field knows but has no value for gives an empty any, whereas a key foreign to
    // fields, such as FelderListe, throws.
    EXPECT_TRUE(posten.getWert("Zusatzpruefung").empty());
    EXPECT_TRUE(posten.getWert("InterneNr").empty());
    EXPECT_THROW(posten.getWert("FelderListe"), SchluesselNichtDefiniertException);
}

TEST_F(MetaFeldTest, AnAnswerOutlastsLaterQuestions) {
    const IMetaFeld& nummer = feld("anlageNr");
    const auto& name = metaWert<std::string>(nummer, "Name");
    const boost::any& imVordruck = nummer.getWert("VordruckPflichtfeld");

    EXPECT_FALSE(metaWert<bool>(nummer, "Pflichtfeld"));
    EXPECT_TRUE(boost::any_cast<bool>(imVordruck));
    // Comparing addresses instead of texts shows that the repeated question is answered from the
    // same stored string.
    EXPECT_EQ(&metaWert<std::string>(nummer, "Name"), &name);
}

// A field stores its values when it is first asked, which threads of overlapping requests may do at once.
TEST_F(MetaFeldTest, GivesEveryThreadTheSameAnswersFromTheFirstQuestionOn) {
    // Collects addresses, because equal texts would hide that two threads had each been given a
    // string of their own.
    const auto antworten = [this] {
        std::vector<const void*> adressen;
        for (const MetaFeld& feld : meta.getStruktur().getFelder()) {
            adressen.push_back(&metaWert<std::string>(feld, "PfadName"));
            adressen.push_back(&feld.getKZ(1, 1));
        }
        return adressen;
    };
    // The vector has its full size before a thread starts, so each thread writes to an element of
    // its own that does not move.
    std::vector<std::vector<const void*>> jeThread(8);
    {
        // The inner block ends the life of the jthreads, whose destructors join, so the results
        // are complete before they are compared.
        std::vector<std::jthread> threads;
        for (auto& ergebnis : jeThread) {
            threads.emplace_back([&] { ergebnis = antworten(); });
        }
    }
    for (const auto& ergebnis : jeThread) {
        EXPECT_EQ(ergebnis, antworten());
    }
    EXPECT_EQ(metaWert<std::string>(feld("posten"), "PfadName"), "/Haupt/Liste/posten");
}

TEST_F(MetaFeldTest, IsMandatoryInTheListedFormInstances) {
    EXPECT_FALSE(frage<bool>("anlageBetrag", "Pflichtfeld", {}));
    EXPECT_FALSE(frage<bool>("anlageBetrag", "Pflichtfeld", {FeldSchluessel("x", 1, 2)}));
    // The numbers of the key decide, not its name: "x" with 2, 1 makes anlageBetrag mandatory,
    // with 1, 2 it does not.
    EXPECT_TRUE(frage<bool>("anlageBetrag", "Pflichtfeld", {FeldSchluessel("x", 2, 1)}));
    EXPECT_FALSE(frage<bool>("anlageBetrag", "VordruckPflichtfeld", {FeldSchluessel("x", 2, 1)}));
    EXPECT_TRUE(frage<bool>("name", "Pflichtfeld", {"not looked at"s}));
    EXPECT_EQ(fehler(feld("anlageBetrag"), "Pflichtfeld", {"x"s}),
              "Falscher Datentyp fuer Parameter (erwartet: FeldSchluessel).");
    EXPECT_THAT(fehler(feld("name"), "Pflichtfeld", {1, 2}), HasSubstr("darf hoechstens 1 sein"));
}

TEST_F(MetaFeldTest, ReportsTheLengthsOfTheStoredForm) {
    EXPECT_THAT(laengen("name"), Pair(2, 18));
    EXPECT_THAT(laengen("farbe"), Pair(1, 3));
    EXPECT_THAT(laengen("ort"), Pair(1, 10));
    EXPECT_THAT(laengen("betrag", {"not looked at"s}), Pair(4, 16));
    EXPECT_THAT(laengen("jaNein", {DarstellungsInformation()}), Pair(1, 4));
}

TEST_F(MetaFeldTest, ReportsTheLengthsOfADisplayForm) {
    DarstellungsInformation darstellung;
    darstellung.setWert("WertWahr", "", "jawohl");
    darstellung.setWert("WertFalsch", "", "no");
    darstellung.setWert("DatumReihenfolge", "", "TMJ");
    darstellung.setWert("DatumTrenner", "", "/");
    darstellung.setWert("DatumBereichTrenner", "", "-");
    darstellung.setWert("DatumNullenOptional", "", "j");

    EXPECT_THAT(laengen("ja", {darstellung}), Pair(6, 6));
    EXPECT_THAT(laengen("jaNein", {darstellung}), Pair(2, 6));
    // With optional zeros the shortest date has 8 characters, as 1/2/2014, and the longest 10, as
    // 24/12/2014.
    EXPECT_THAT(laengen("datum", {darstellung}), Pair(8, 10));
    // A range is two dates and one separator: 8 + 1 + 8 = 17 and 10 + 1 + 10 = 21.
    EXPECT_THAT(laengen("zeitraum", {darstellung}), Pair(17, 21));
    EXPECT_EQ(fehler(feld("datum"), "MaxLaenge", {1}),
              "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
}

TEST_F(MetaFeldTest, FindsItsValueAssignmentByParameter) {
    // The part after the semicolon is what the parameter has to match: "alt" finds the table,
    // "neu" yields an empty one instead of an error.
    meta.setWertZuordnungen({{"/Haupt/farbe;alt", {{"r", "1"}}}});
    EXPECT_THAT(frage<WertZuordnung>("farbe", "WertZuordnung", {"alt"s}), ElementsAre(Pair("r", "1")));
    EXPECT_TRUE(frage<WertZuordnung>("farbe", "WertZuordnung", {"neu"s}).empty());
    EXPECT_EQ(fehler(feld("farbe"), "WertZuordnung", {}), "Anzahl der Parameter muss 1 sein");
}

}  // namespace
}  // namespace vaduravozu_22_0
