/*
 * Tests CheckCommand on made-up rule sets by way of Befehlslauf. The first tests look at the
 * formal check of single values and the finding it reports, the middle ones at what the rules get
 * to see, and the last at when the rules run and at the partial run. Expectations about the values
 * that the rules see sit in the regeln callback, because they need the context handed over during
 * the run. A check of regelnGelaufen goes with them where a callback that is not called would
 * leave the test passing without having compared anything.
 */
#include <algorithm>
#include <functional>
#include <memory>

#include <gmock/gmock.h>

#include "rules/base/Ausnahmen.h"
#include "rules/base/Texte.h"
#include "rules/runtime/validation/Befehlslauf.h"
#include "support/FormatPruefstand.h"

namespace vaduravozu_22_0 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Short for index 1, the given row and KEIN_USB. The name may carry its path.
IdentifierImpl haupt(const char* name, int zeile = 1) {
    return {name, 1, zeile, KEIN_USB};
}

TEST(CheckCommand, ReportsTheFirstFormalFaultOfAValue) {
    // Many cases have several faults and show which one is reported. miete takes three indices and
    // a USB number, with upper limits of 2, 3, 4 and 3. The lower limits of the indices are
    // checked before the upper ones: {0, 9, 0} and {9, 0, 0} report the index that is too small,
    // {3, 9, 9} the first that is too large. The USB number follows, and the value comes last,
    // although "x" is no number in the cases before either.
    const struct {
        IdentifierImpl feld;
        const char* wert;
        const char* befund;
    } faelle[] = {
        {{"miete", {1, 1}, 1}, "x", "falscheAnzahlIndices"},
        {{"miete", std::vector<int>{}, 1}, "x", "falscheAnzahlIndices"},
        {IdentifierImpl::nurName("name"), "x", "falscheAnzahlIndices"},
        {{"miete", {0, 9, 0}, 1}, "x", "zuKleineLfdNummer"},
        {{"miete", {9, 0, 0}, 1}, "x", "zuKleineKontextnummer"},
        {{"miete", {9, 9, -1}, 1}, "x", "zuKleineZeile"},
        {{"miete", {3, 9, 9}, 1}, "x", "zuGrosseLfdNummer"},
        {{"miete", {2, 4, 9}, 1}, "x", "zuGrosseKontextnummer"},
        {{"miete", {2, 3, 5}, 9}, "x", "zuGrosseZeile"},
        {{"miete", {2, 3, 4}, KEIN_USB}, "x", "keinUsbAngegeben"},
        {{"miete", {2, 3, 4}, 0}, "x", "zuKleinerUsb"},
        {{"miete", {2, 3, 4}, 4}, "x", "zuGrosserUsb"},
        {{"miete", {2, 3, 4}, 3}, "x", "zahlHatUngueltigeZeichen"},
        {{"name", {1, 1}, 3}, "", "usbAngegebenBeiMaxUsbNull"},
        {haupt("name"), "", "feldLeer"},
        {haupt("name"), " a\1", "ZeichenNichtImZeichensatz"},
        {haupt("name"), " a ", "fuehrendesBlank"},
        {haupt("name"), "a ", "nachfolgendesBlank"},
    };
    for (const auto& fall : faelle) {
        // A new run for each case, as findings pile up in ergebnis. ElementsAre demands exactly
        // one, so further faults of the value must stay silent.
        Befehlslauf lauf;
        lauf.setze(fall.feld, fall.wert);
        lauf.checkAll();
        EXPECT_THAT(lauf.befunde(), ElementsAre(fall.befund));
    }
}

TEST(CheckCommand, RefusesABytePastTheEndOfTheCharacterSet) {
    Befehlslauf lauf;
    // The table covers the bytes 0 to 127 and allows them all. The umlaut is 0xE4, or 228, in
    // Latin-9, so the refusal can come from the length of the table alone.
    lauf.regelwerk.meta.getMetaDataValidierung().setZeichensatz(std::vector<bool>(128, true));
    lauf.setze(haupt("name"), std::string("Bär"_latin9));
    lauf.checkAll();
    EXPECT_THAT(lauf.befunde(), ElementsAre("ZeichenNichtImZeichensatz"));
}

TEST(CheckCommand, NamesTheFieldBetweenDollarSigns) {
    Befehlslauf lauf;
    lauf.setze(haupt("posten", 0), "1,00");
    lauf.checkAll();
    EXPECT_EQ(lauf.ergebnis.getEintraege().at(0).text,
              "Das Feld '$posten/1.0$' hat eine ungültige Zeilennummer."_latin9);
}

TEST(CheckCommand, HandsTheRulesWhatPassedUnderInternalUsbNumbers) {
    Befehlslauf lauf;
    // In this run for hints, the formal fault in posten[1,2] is marked for the rules but brings no
    // finding, so befunde stays empty.
    lauf.modus.regelart = Regelart::HINWEIS;
    lauf.setze(haupt("/Haupt/betrag"), "1,00");
    lauf.setze(haupt("posten", 2), "x");
    lauf.setze(haupt("posten", 6), "1,00");
    lauf.setze({"anlageBetrag", 1, 1, 3}, "2,00");
    lauf.regeln = [](const ValidierungsKontext& werte) {
        EXPECT_EQ(werte.getWert(haupt("betrag")), "1,00");
        // The value was set under USB number 3, and the rules find it under the internal number 1.
        EXPECT_EQ(werte.getWert(IdentifierImpl("anlageBetrag", 1, 1, 1)), "2,00");
        EXPECT_TRUE(werte.isFormalFehlerhaft(haupt("posten", 2)));
        // Row 6 is beyond the range of posten, and its value is left out without a mark. The
        // faulty row 2 does not count as a row either, hence the highest row 1.
        EXPECT_FALSE(werte.isFormalFehlerhaft(haupt("posten", 6)));
        EXPECT_EQ(werte.getMaxZeile(), 1);
    };
    lauf.checkAll();
    EXPECT_TRUE(lauf.regelnGelaufen);
    EXPECT_THAT(lauf.befunde(), IsEmpty());
}

TEST(CheckCommand, HandsTheRulesValuesInTheFormThatTheyAreStoredIn) {
    // The rules get a decimal comma whatever was delivered: "1.50" becomes "1,50" when the setting
    // names a point as separator. getAnzeigewert still gives the delivered form. The last case
    // sets something else, which must leave the comma as the separator.
    const struct {
        DarstellungsInformation darstellung;
        const char* geliefert;
        const char* regelwert;
    } faelle[] = {
        {{}, "1,50", "1,50"},
        {darstellungAus({{"DezimalTrenner", "."}}), "1.50", "1,50"},
        {darstellungAus({{"WertWahr", "ja"}}), "1,50", "1,50"},
    };
    for (const auto& fall : faelle) {
        Befehlslauf lauf;
        lauf.modus.darstellungsInformation = fall.darstellung;
        lauf.setze(haupt("betrag"), fall.geliefert);
        lauf.regeln = [&fall](const ValidierungsKontext& werte) {
            EXPECT_EQ(werte.getWert(haupt("betrag")), fall.regelwert);
            EXPECT_EQ(werte.getAnzeigewert(haupt("betrag")), fall.geliefert);
        };
        lauf.checkAll();
        EXPECT_TRUE(lauf.regelnGelaufen);
        EXPECT_THAT(lauf.befunde(), IsEmpty());
    }
}

// The length counts a line break that comes as carriage return and line feed once, and the rules see a line
// feed alone, for every value that has one.
TEST(CheckCommand, ChecksAndStoresALineBreakAsALineFeedAlone) {
    // Static, because a constexpr table can hold the addresses of objects with static storage, but
    // not of automatic ones.
    static constexpr FormatParameterString MEHRZEILIG{.maxLaenge = 3, .zeilenumbruch = true};
    static constexpr FormatTabellenEintrag FORMATE[] = {&MEHRZEILIG};
    static constexpr MetaContainerDefinition CONTAINER[] = {{"/Haupt", 1}, {"/Haupt/Liste"}};
    static constexpr MetaFeldDefinition FELDER[] = {{0, "notiz", "1", 5, KANN, {'C', &MEHRZEILIG}}};
    static constexpr MetaFeldTabelle TABELLEN[] = {{"/Haupt/Liste", FELDER}};
    RegelwerkDefinition definition = testregelwerk::DEFINITION;
    definition.formate = FORMATE;
    definition.container = CONTAINER;
    definition.feldTabellen = TABELLEN;
    definition.regeln = {};

    Befehlslauf lauf(definition);
    // The limit is 3. Row 1 has 4 bytes but length 3, and row 2 has 6 bytes but length 3, so both
    // pass. The lone carriage return in row 3 is kept. Row 4 has length 4 even with its line break
    // counted once, and gives the one finding.
    lauf.setze(haupt("notiz", 1), "a\r\nb");
    lauf.setze(haupt("notiz", 2), "\r\n\r\n\r\n");
    lauf.setze(haupt("notiz", 3), "c\rd");
    lauf.setze(haupt("notiz", 4), "ef\r\ng");
    lauf.regeln = [](const ValidierungsKontext& werte) {
        EXPECT_EQ(werte.getWert(haupt("notiz", 1)), "a\nb");
        EXPECT_EQ(werte.getWert(haupt("notiz", 2)), "\n\n\n");
        EXPECT_EQ(werte.getWert(haupt("notiz", 3)), "c\rd");
        EXPECT_TRUE(werte.isFormalFehlerhaft(haupt("notiz", 4)));
    };
    lauf.checkAll();
    EXPECT_TRUE(lauf.regelnGelaufen);
    EXPECT_THAT(lauf.befunde(), ElementsAre("stringZuLang"));
}

/// Reads through to other data, and hands one record along with every value, as data do that looked their
/// fields up while they were read.
struct DatenMitFeld final : IDaten {
    DatenMitFeld(const IDaten& innen, const IMetaFeld* feld) : innen(innen), feld(feld) {}

    struct Iterator final : IDatenIterator {
        Iterator(std::unique_ptr<IDatenIterator> innen, const IMetaFeld* feld)
            : innen(std::move(innen)), feld(feld) {}
        bool hasNext() const override { return innen->hasNext(); }
        void next() override { innen->next(); }
        const IIdentifier& getIdentifier() const override { return innen->getIdentifier(); }
        std::string getWert() const override { return innen->getWert(); }
        std::string_view getWertSicht(std::string& puffer) const override {
            return innen->getWertSicht(puffer);
        }
        // Returns the same record whatever the current field is, so the command may be handed a
        // wrong one.
        const IMetaFeld* getMetaFeld() const override { return feld; }

        std::unique_ptr<IDatenIterator> innen;
        const IMetaFeld* feld;
    };

    std::string getWert(const IIdentifier& id) const override { return innen.getWert(id); }
    std::string getFeldBezeichner(const IIdentifier& id) const override {
        return innen.getFeldBezeichner(id);
    }
    std::unique_ptr<IDatenIterator> createIterator() const override {
        return std::make_unique<Iterator>(innen.createIterator(), feld);
    }

    const IDaten& innen;
    const IMetaFeld* feld;
};

TEST(CheckCommand, TakesTheRecordThatComesWithAValueOnlyWhereItIsOursAndNamesTheSameField) {
    // Another rule set, in which the path of ours "betrag" is the field with the number of our "name".
    const MetaFeldDefinition fremdeFelder[] = {{0, "betrag", "2", 1, KANN, {'P', &testregelwerk::BETRAG}}};
    const MetaFeldTabelle fremdeTabellen[] = {{"/Haupt", fremdeFelder}};
    RegelwerkDefinition fremdeDefinition = testregelwerk::DEFINITION;
    fremdeDefinition.feldTabellen = fremdeTabellen;
    fremdeDefinition.regeln = {};
    const TestRegelwerk fremd(fremdeDefinition);

    using Wahl = std::function<const IMetaFeld*(const IMetaDatenartVZApp& unsere)>;
    // These are functions, because a record of ours exists only once the run of the case has built
    // its rule set. They give the right record, that of another of our fields, the foreign one and
    // none. The outcome has to be the same for all four: the value belongs to betrag.
    const Wahl faelle[] = {
        [](const IMetaDatenartVZApp& unsere) { return unsere.getMetaFeld("betrag"); },
        [](const IMetaDatenartVZApp& unsere) { return unsere.getMetaFeld("summe"); },
        [&fremd](const IMetaDatenartVZApp& /*unsere*/) { return fremd.meta.getMetaFeld("betrag"); },
        [](const IMetaDatenartVZApp& /*unsere*/) { return nullptr; },
    };
    for (const Wahl& wahl : faelle) {
        Befehlslauf lauf;
        lauf.setze(haupt("/Haupt/betrag"), "1,00");
        lauf.regeln = [](const ValidierungsKontext& werte) {
            EXPECT_EQ(werte.getWert(haupt("betrag")), "1,00");
            // summe would have the value if the second record were believed, and name if the
            // number in the third were used.
            EXPECT_FALSE(werte.hatWert(haupt("summe")));
            EXPECT_FALSE(werte.hatWert(haupt("name")));
        };
        const DatenMitFeld daten(lauf.daten, wahl(lauf.regelwerk.meta));
        // Goes past lauf.checkAll, which would read lauf.daten without the wrapper.
        lauf.befehl().checkAll(daten, {}, lauf.ergebnis);
        EXPECT_TRUE(lauf.regelnGelaufen);
        EXPECT_THAT(lauf.befunde(), IsEmpty());
    }
}

TEST(CheckCommand, StopsAtAnUnknownFieldUnlessTheMetadataIgnoreIt) {
    Befehlslauf streng;
    streng.setze(haupt("fremd"), "1");
    EXPECT_THROW(streng.checkAll(), FeldInRegelMengeNichtDefiniertException);
    EXPECT_THAT(streng.logger.lines, Contains("error: Undefiniertes Feld <fremd> spezifiziert."));

    Befehlslauf nachsichtig(testregelwerk::DEFINITION, {.ignoriereUnbekannteFelder = true});
    nachsichtig.setze(haupt("fremd"), "1");
    nachsichtig.checkAll();
    EXPECT_TRUE(nachsichtig.regelnGelaufen);
}

/// Counts errors, but drops test identification numbers if told to.
struct Zaehler final : IErgebnis {
    void addHinweis(std::string_view, std::string_view, const IIdentifier&, const IIdentifier&,
                    std::string_view, Fehlerkategorie) override {}
    void addFehler(std::string_view, std::string_view id, const IIdentifier&, const IIdentifier&,
                   std::string_view, Fehlerkategorie) override {
        // && binds tighter than the conditional, so 0 is added just for a test number that is to
        // be dropped.
        anzahl += verwirftTestnummern && id == "testIDNummer" ? 0 : 1;
    }
    // Ignores the category. A caller cannot tell a dropped error from one that was never reported.
    int getAnzahl(Fehlerkategorie) const override { return anzahl; }

    bool verwirftTestnummern = false;
    int anzahl = 0;
};

TEST(CheckCommand, RunsTheRulesAsTheKindOfCheckSays) {
    using namespace testregelwerk;
    static constexpr FormatParameterVordefiniert ID_NR{11, 11, "IDNr"};
    static constexpr FormatTabellenEintrag NUR_ID[] = {&ID_NR};
    static constexpr MetaFeldDefinition FELDER[] = {{0, "id", "1", 2, KANN, {'A', &ID_NR}}};
    static constexpr MetaFeldTabelle TABELLEN[] = {{"/Haupt", FELDER}};
    const RegelwerkDefinition definition{.kopf = DEFINITION.kopf,
                                         .formate = NUR_ID,
                                         .container = std::span(CONTAINER).first(1),
                                         .feldTabellen = TABELLEN};
    constexpr auto ABBRUCH = Pruefungsart::gesamtPruefungMitAbbruchBeiFormalenFehlern;
    constexpr std::string_view NUR_FORMAL =
        "info: Ende der Plausibilitaetspruefung, da nur formale Pruefung.";
    constexpr std::string_view FORMALE_FEHLER =
        "info: Ende der Plausibilitätsprüfung, da Fehlern in der formalen Prüfung"_latin9;
    // With ABBRUCH an "x" keeps the rules from running, while a testIDNummer finding does not, be
    // it counted or dropped. In the last case the counter holds the error of "x" alone, so
    // deducting a test number that it had dropped would give 0 and let the rules run.
    // gesamtPruefung runs them despite "x", and the purely formal check ends before them even with
    // a second value that passes.
    const struct {
        Pruefungsart art;
        const char* zweiterWert;
        bool verwirftTestnummern;
        bool regelnLaufen;
        std::string_view stopZeile;
    } faelle[] = {
        {Pruefungsart::nurFormalOhnePflichtFeldPruefung, "86095742719", false, false, NUR_FORMAL},
        {Pruefungsart::gesamtPruefung, "x", false, true, {}},
        {ABBRUCH, "86095742719", false, true, {}},
        {ABBRUCH, "86095742719", true, true, {}},
        {ABBRUCH, "x", false, false, FORMALE_FEHLER},
        {ABBRUCH, "x", true, false, FORMALE_FEHLER},
    };
    for (const auto& fall : faelle) {
        Befehlslauf lauf(definition);
        lauf.modus.pruefungsart = fall.art;
        lauf.setze(haupt("id", 1), "02476291358");
        lauf.setze(haupt("id", 2), fall.zweiterWert);
        Zaehler zaehler;
        zaehler.verwirftTestnummern = fall.verwirftTestnummern;
        lauf.befehl().checkAll(lauf.daten, {}, zaehler);
        // The distance from the start of the array is the number of the case.
        EXPECT_EQ(lauf.regelnGelaufen, fall.regelnLaufen) << "case " << &fall - faelle;
        // Contains would not notice a second or unwanted stop line, so they are counted first.
        const auto stopZeilen =
            std::count_if(lauf.logger.lines.begin(), lauf.logger.lines.end(),
                          [](const std::string& zeile) { return zeile.starts_with("info: Ende"); });
        EXPECT_EQ(stopZeilen, fall.stopZeile.empty() ? 0 : 1) << "case " << &fall - faelle;
        if (!fall.stopZeile.empty()) {
            EXPECT_THAT(lauf.logger.lines, Contains(std::string(fall.stopZeile)));
        }
    }
}

TEST(CheckCommand, PartialRunChecksTheChangedValuesAndGeneralisesTheirPositions) {
    Befehlslauf lauf;
    const IdentifierImpl erste("/Anlage/Objekt/Zeilen/miete", {1, 2, 1}, 1);
    const IdentifierImpl zweite("miete", {1, 2, 3}, 2);
    // erste gets no value and zweite an empty one, which makes the single finding. betrag is
    // faulty too, but it is not among the changed fields and so is not reported.
    lauf.setze(zweite, "");
    lauf.setze(haupt("betrag"), "x");
    lauf.regeln = [](const ValidierungsKontext& werte) { EXPECT_TRUE(werte.isInstanzanzahlAbweichend()); };
    lauf.befehl().check(lauf.daten, {&erste, &zweite}, {}, lauf.ergebnis);
    EXPECT_THAT(lauf.befunde(), ElementsAre("feldLeer"));
    // Both fields end up under the bare name miete. The indices 1 and 2 agree and stay, while the
    // rows 1 and 3 and the USB numbers 1 and 2 differ and become BELIEBIG.
    EXPECT_TRUE(lauf.geaendert.at("miete") == IdentifierImpl("miete", {1, 2, BELIEBIG}, BELIEBIG));
}

TEST(CheckCommand, PartialRunRefusesAChangedFieldWithTooFewIndices) {
    Befehlslauf lauf;
    // Two indices where miete takes three. The full check reports falscheAnzahlIndices for this,
    // whereas the partial one throws before the rules run.
    const IdentifierImpl feld("miete", 1, 1, 1);
    EXPECT_THROW(lauf.befehl().check(lauf.daten, {&feld}, {}, lauf.ergebnis), ValidatorException);
    EXPECT_FALSE(lauf.regelnGelaufen);
}

}  // namespace
}  // namespace vaduravozu_22_0
