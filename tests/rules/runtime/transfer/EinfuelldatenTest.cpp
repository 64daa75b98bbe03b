/*
 * Lets rules added to lohn::Quelle transfer pay slip values into a test rule set and compares the
 * assignments as text. A test stores source values with setze, which feeds two places: daten for
 * the request of needed target fields, which validates the source, and quellWerte for the transfer
 * itself. It adds rules with regel, before or after that, and then calls benoetigt or uebertrage.
 * A rule pairs its source groups with the units of a variant, and its Anwendungen say which
 * variant serves which pay slips.
 */
#include <gmock/gmock.h>

#include "rules/runtime/transfer/Lohnquelle.h"
#include "rules/runtime/transfer/Zuordnungstext.h"

namespace vaduravozu_22_0 {
namespace {

using enum Wiederholungsart;
using testing::HasSubstr;

// Names the field at [1,1]. art decides which pay slips are read from there, and indexPosition
// which index counts them, so position 2 is out of range.
Quellgruppe von(std::string_view name, Wiederholungsart art, int indexPosition = 0) {
    return {parseIdentifierWerte(concat("/Lohn/", name, "[1,1]")), art, indexPosition};
}

ZieleinheitDefinition nach(std::string_view felder, Konvertierungsart art = Konvertierungsart::NONE,
                           bool benutzerEntscheidet = false) {
    return {{ZielfeldDefinition(felder, Konvertierung(art))}, benutzerEntscheidet};
}

auto wirft(std::string_view teil) {
    return testing::ThrowsMessage<std::runtime_error>(HasSubstr(std::string(teil)));
}

class EinfuelldatenTest : public testing::Test {
protected:
    /// The values of the pay slips from 1 on; an empty one is left out.
    void setze(std::string_view name, std::initializer_list<std::string> werte) {
        int index = 0;
        for (const std::string& wert : werte) {
            // Empty values are counted as well: {"-12.50", "", "3.10"} sets steuer[1,1] and
            // steuer[3,1].
            const IdentifierImpl feld(concat("/Lohn/", name), ++index, 1, KEIN_USB);
            if (!wert.empty()) {
                daten.setWert(feld, wert);
                quellWerte.emplace(feld, wert);
            }
        }
    }

    boost::any benoetigt() {
        return quelle.meta.getWertParams(KEY_ZuordnungBenoetigteZielFelder,
                                         {static_cast<IDaten*>(&daten), static_cast<IErgebnis*>(&ergebnis),
                                          static_cast<const ILogger*>(nullptr)});
    }

    Zuordnungstexte uebertrage() {
        return zuordnungenAlsText(
            quelle.meta.getWertParams(KEY_ZuordnungEinfuelldaten, {quellWerte, zielWerte}));
    }

    lohn::Quelle quelle;
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    PIIdentifierWerteMap quellWerte;
    PIIdentifierWerteMap zielWerte;
};

TEST_F(EinfuelldatenTest, ValidatesTheSourceThenConvertsRepeatsAndMergesItsValues) {
    setze("brutto", {"10.50", "4.25", "100.00"});
    setze("steuer", {"-12.50", "", "3.10"});
    setze("vorname", {"Annemarie"});
    setze("nachname", {"von Hohenstein"});
    setze("beginn", {"29.02.2012"});
    zielWerte.emplace(IdentifierImpl("anzahl", 1, 1, KEIN_USB), "1");
    const IdentifierListe anzahl = parseIdentifierWerte("anzahl[1,1]");
    // Both names form one source and one value: "Annemarie von Hohenstein" comes out cut to 18
    // characters. FOLGE_JAHR turns 29.02.2012 into 28.02.2013, as 2013 has no 29 February.
    quelle
        .regel(
            {{parseIdentifierWerte("/Lohn/vorname[1,1];/Lohn/nachname[1,1]")}, von("beginn", ERSTER_INDEX)},
            {{nach("name[1,1]"), nach("datum[1,1];teilDatum[1,1]", Konvertierungsart::FOLGE_JAHR, true)}},
            {1, {{0, {1, 2}}}})
        .benoetigteZielFelder = anzahl;
    // The index -1 is replaced by the 4 at the head of the Anwendungen. Both values therefore name
    // posten[1,4] and differ in their group number, 1 and 3, while pay slip 2 has no steuer and
    // drops out. Rounding turns -12.50 into -13,00 and 3.10 into 3,00.
    quelle
        .regel({von("steuer", JE_INDEX)}, {{nach("posten[1,-1]", Konvertierungsart::RUNDEN)}},
               {4, {{0, {1, 2, 3}}}})
        .benoetigteZielFelder = anzahl;
    // Two variants with the same target: pay slips 1 and 3 add up to 110,50, pay slip 2 brings
    // 4,25, and one merged assignment of 114,75 remains.
    quelle.regel({von("brutto", SUMME)}, {{nach("summe[1,1]")}, {nach("summe[1,1]")}},
                 {1, {{0, {1, 3}}, {1, {2}}}});
    // Pay slip 5 has no brutto, so this rule leaves no group and four rules yield three.
    quelle.regel({von("brutto", JE_INDEX)}, {{nach("betrag[1,1]")}}, {1, {{0, {5}}}});

    const auto felder = boost::any_cast<IdentifierZeiger>(benoetigt());
    EXPECT_TRUE(quelle.validator.lauf.regelnGelaufen);
    EXPECT_TRUE(ergebnis.getEintraege().empty());
    EXPECT_EQ(felderAlsText({felder.begin(), felder.end()}), "anzahl[1,1] ");
    EXPECT_EQ(
        uebertrage(),
        (Zuordnungstexte{{"1: vorname[1,1] nachname[1,1] > name[1,1] = Annemarie von Hohe;",
                          "1? beginn[1,1] > datum[1,1] teilDatum[1,1] = 28.02.2013;"},
                         {"1: steuer[1,1] > posten[1,4] = -13,00;", "3: steuer[3,1] > posten[1,4] = 3,00;"},
                         {"1: brutto[1,1] brutto[2,1] brutto[3,1] > summe[1,1] = 114,75;"}}));
}

TEST_F(EinfuelldatenTest, NeedsNothingOfTheTargetForAnUnconcernedOrInvalidSource) {
    quelle.regel({von("brutto", JE_INDEX)}, {}, {}).benoetigteZielFelder =
        parseIdentifierWerte("anzahl[1,1]");
    setze("steuer", {"1.00"});
    // No rule reads steuer, so the answer holds nothing at all. The empty list below is another
    // answer: there a rule is concerned, but its source failed the validation.
    EXPECT_TRUE(benoetigt().empty());

    setze("brutto", {"viel"});
    EXPECT_TRUE(boost::any_cast<IdentifierZeiger>(benoetigt()).empty());
    EXPECT_EQ(ergebnis.getAnzahl(Fehlerkategorie::WERT_FEHLER), 1);
    EXPECT_THROW(uebertrage(), std::runtime_error);
}

TEST_F(EinfuelldatenTest, GivesAFixedSourceToTheFirstIndexOnlyUnlessItIsCopied) {
    setze("vorname", {"Eva", "Udo", "Ida"});
    const Anwendungen zweiVarianten{1, {{0, {2}}, {1, {1, 3}}}};
    const std::vector<Zuordnungsvariante> ziele{{nach("ort[1,1]")}, {nach("name[1,1]")}};
    // FEST_JE_INDEX takes the value of vorname[1,1] for the other pay slips too, so Udo and Ida do
    // not show. Without kopieren just pay slip 1 is served, by variant 1 to name. With it, pay
    // slip 2 goes to ort by variant 0, and 1 and 3 go to name. The result is in the order of the
    // pay slips, not of the variants.
    quelle.regel({von("vorname", FEST_JE_INDEX)}, ziele, zweiVarianten);
    quelle.regel({von("vorname", FEST_JE_INDEX)}, ziele, zweiVarianten).kopieren = true;
    quelle.regel({von("vorname", FEST_EINMAL)}, ziele, zweiVarianten);

    const std::string erste = "1: vorname[1,1] > name[1,1] = Eva;";
    EXPECT_EQ(
        uebertrage(),
        (Zuordnungstexte{{erste},
                         {erste, "2: vorname[1,1] > ort[1,1] = Eva;", "3: vorname[1,1] > name[1,1] = Eva;"},
                         {erste}}));
}

TEST_F(EinfuelldatenTest, KeepsBothSumsWhereOneSourceFeedsTwoTargets) {
    setze("brutto", {"1.00", "2.00"});
    // The assignment to summe comes first, so it is in the way when those to betrag are merged.
    const Zuordnungsvariante ziele{nach("summe[1,1]"),
                                   nach("betrag[1,1]", Konvertierungsart::VORZEICHEN_WECHSEL)};
    // Unit 0 belongs to group 0 and unit 1 to group 1, which gives 1,00 and 2,00 for summe, -1,00
    // and -2,00 for betrag. The sources are the same field, so merging has to go by the target as
    // well.
    quelle.regel({von("brutto", SUMME), von("brutto", SUMME)}, {ziele, ziele}, {1, {{0, {1}}, {1, {2}}}});
    EXPECT_EQ(uebertrage(), (Zuordnungstexte{{"1: brutto[1,1] brutto[2,1] > summe[1,1] = 3,00;",
                                              "1: brutto[1,1] brutto[2,1] > betrag[1,1] = -3,00;"}}));
}

TEST_F(EinfuelldatenTest, RefusesASumThatOutgrowsItsTarget) {
    setze("brutto", {"9999.00", "1.00"});
    const Zuordnungsvariante ziele{nach("anzahl[1,1]", Konvertierungsart::RUNDEN)};
    // The parts 9999 and 1 come from two variants and add up to 10000. The number is refused,
    // whereas the text for name in the first test is cut.
    quelle.regel({von("brutto", SUMME)}, {ziele, ziele}, {1, {{0, {1}}, {1, {2}}}});
    EXPECT_THROW(uebertrage(), std::runtime_error);
}

TEST_F(EinfuelldatenTest, RefusesARuleThatPointsOutsideItsLists) {
    setze("brutto", {"1.00"});
    const Quellgruppe brutto = von("brutto", JE_INDEX);
    const Zuordnungsvariante betrag{nach("betrag[1,1]")};
    // nummer picks the variant. The rule of a case has one variant, so 0 is valid and the first
    // two cases miss it on either side. The others keep 0 and break one thing in the group or the
    // target.
    const struct {
        Quellgruppe gruppe;
        Zuordnungsvariante variante;
        int nummer;
        const char* text;
    } faelle[] = {
        {brutto, betrag, 1, "keine Variante 1"},
        {brutto, betrag, -1, "keine Variante -1"},
        {brutto, {}, 0, "nicht zu jeder Quellgruppe"},
        {von("brutto", JE_INDEX, 2), betrag, 0, "Position 2"},
        {von("brutto", static_cast<Wiederholungsart>(5)), betrag, 0, "Unbekannte Wiederholungsart 5"},
        {brutto, {nach("fehlt[1,1]")}, 0, "Feld fehlt unbekannt."},
        {brutto, {ZieleinheitDefinition{{ZielfeldDefinition()}}}, 0, "kein Feld"}};
    for (const auto& fall : faelle) {
        // Rule numbers are positions, so both lists must be emptied together for the next rule to
        // find its own Anwendungen.
        quelle.regeln.clear();
        quelle.anwendungen.clear();
        quelle.regel({fall.gruppe}, {fall.variante}, {1, {{fall.nummer, {1}}}});
        EXPECT_THAT([&] { uebertrage(); }, wirft(fall.text));
    }
}

TEST_F(EinfuelldatenTest, RefusesNullPointersAndAnUnregisteredDataType) {
    const auto frage = [](const IMetaDatenartVZApp& meta, IDaten* felder, IErgebnis* befunde) {
        return [=, &meta] { meta.getWertParams(KEY_ZuordnungBenoetigteZielFelder, {felder, befunde}); };
    };
    EXPECT_THAT(frage(quelle.meta, nullptr, &ergebnis), wirft("muss die Quellfelder enthalten"));
    EXPECT_THAT(frage(quelle.meta, &daten, nullptr), wirft("muss eine Instanz von IErgebnis enthalten"));

    // Nothing here registers fremd, while a Quelle registers itself in its constructor.
    const TestRegelwerk fremd(testregelwerk::DEFINITION, {.istQuellDatenart = true});
    const MetaParameter werte{quellWerte, zielWerte};
    EXPECT_THAT(frage(fremd.meta, &daten, &ergebnis), wirft("'99-2014'"));
    EXPECT_THAT([&] { fremd.meta.getWertParams(KEY_ZuordnungEinfuelldaten, werte); }, wirft("'99-2014'"));
}

}  // namespace
}  // namespace vaduravozu_22_0
