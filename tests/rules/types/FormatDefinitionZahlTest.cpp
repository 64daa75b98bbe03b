#include <gmock/gmock.h>

#include "rules/types/FormatDefinitionZahl.h"
#include "support/FormatPruefstand.h"

namespace vaduravozu_22_0 {
namespace {

using testing::HasSubstr;
using ZahlFormat = FormatPruefstand;

constexpr FormatParameterZahl BETRAG{.vorzeichen = true,
                                     .nullErlaubt = true,
                                     .vorkommastellen = 12,
                                     .nachkommastellen = 2,
                                     .maxNachkommastellen = 2,
                                     .textMinLaenge = 4,
                                     .textMaxLaenge = 16,
                                     .geldbetrag = true};

TEST_F(ZahlFormat, ReportsTheFirstFaultOfAnAmount) {
    erwarte(FormatDefinitionZahl(BETRAG), {
                                              {"12,50", ""},
                                              {"-0,01", ""},
                                              {"0,00", ""},
                                              {"-999999999999,99", ""},
                                              {"+5,00", "zahlMitPlus"},
                                              {"+5,", "zahlHatUngueltigeZeichen"},
                                              {"12.50", "zahlHatUngueltigeZeichen"},
                                              {"1 000,00", "zahlHatUngueltigeZeichen"},
                                              {",50", "zahlHatUngueltigeZeichen"},
                                              {"1,-", "zahlHatUngueltigeZeichen"},
                                              {"1,00,", "zahlHatUngueltigeZeichen"},
                                              {"-", "zahlHatUngueltigeZeichen"},
                                              {"", "zahlHatUngueltigeZeichen"},
                                              {"12", "zahlOhneDezimalTrenner"},
                                              {"01,5", "zahlFalscheAnzahlNachkommastellen"},
                                              {"1,500", "zahlFalscheAnzahlNachkommastellen"},
                                              {"01,50", "zahlHatFuehrendeNullen"},
                                              {"-00,50", "zahlHatFuehrendeNullen"},
                                              {"-0", "zahlNullEnthaeltVorzeichen"},
                                              {"-0,00", "zahlNullEnthaeltVorzeichen"},
                                              {"-1234567890123,00", "zahlZuvieleVorkommastellen"},
                                              {"12345678901234,00", "stelligkeitZuLang"},
                                              {"18446744073709551616", "stelligkeitZuLang"},
                                              {std::string(1 << 20, '9'), "stelligkeitZuLang"},
                                          });
}

TEST_F(ZahlFormat, AppliesTheRecordsOtherRules) {
    erwarte(FormatDefinitionZahl({.nachkommastellen = 0, .minLaenge = 2, .maxLaenge = 3}),
            {{"10", ""},
             {"-10", "zahlMitVorzeichen"},
             {"-0", "zahlMitVorzeichen"},
             {"00", "zahlIstNull"},
             {"5,0", "zahlHatDezimalTrenner"},
             {"5", "zahlZuKurz"},
             {"1000", "zahlZuLang"},
             {std::string(100, '1'), "zahlZuLang"}});
    erwarte(FormatDefinitionZahl({.geldbetrag = true}), {{"-0", "zahlIstNull"}, {"1,2345", ""}});
    erwarte(FormatDefinitionZahl({.fuehrendeNullen = true, .maxNachkommastellen = 2}),
            {{"007", ""}, {"7,12", ""}, {"7,123", "zahlFalscheAnzahlNachkommastellen"}});
    erwarte(
        FormatDefinitionZahl({.vorkommastellen = 0, .nachkommastellen = 1}),
        {{"0,5", ""}, {"1,5", "zahlZuvieleVorkommastellen"}, {"0,55", "zahlFalscheAnzahlNachkommastellen"}});
    EXPECT_THROW(FormatDefinitionZahl({.nachkommastellen = 3, .maxNachkommastellen = 2}), std::runtime_error);
}

TEST_F(ZahlFormat, ComparesWithItsLimitsExactlyAtAnyLength) {
    erwarte(FormatDefinitionZahl({.vorzeichen = true,
                                  .nullErlaubt = true,
                                  .fuehrendeNullen = true,
                                  .maxLaenge = 99,
                                  .minWert = "-10.5",
                                  .maxWert = "200000.00"}),
            {{"200000", ""},
             {"0200000,000", ""},
             {"99999,99", ""},
             {"0", ""},
             {"-9,9", ""},
             {"-10,50", ""},
             {"-10,49", ""},
             {"200000,01", "zahlZuGross"},
             {"200000,0000000000000000000000001", "zahlZuGross"},
             {"18446744073709551617", "zahlZuGross"},
             {"-10,51", "zahlZuKlein"},
             {"-100", "zahlZuKlein"}});
}

TEST_F(ZahlFormat, WordsItsMessagesForTheFormat) {
    const struct {
        FormatParameterZahl format;
        std::string_view wert;
        std::string_view text;
    } faelle[] = {
        {BETRAG, "12",
         "Feld '$F/1.1$': Geldbeträge müssen vom Format '0,00' oder '-0,00' mit genau 2 "
         "Nachkommastellen sein. Leerzeichen oder Punkte sind nicht zulässig."_latin9},
        {BETRAG, "+1", "Der Betrag 0,00 sowie"},
        {BETRAG, "1234567890123,00", "maximal 12 Vorkommastellen und ein negatives Vorzeichen"},
        {BETRAG, "12345678901234,00", "Das Feld '$F/1.1$' darf nur maximal 15 Stellen umfassen."},
        {{.geldbetrag = true, .maxWert = "200000.00"}, "200000,01", "kleiner oder gleich 200000.00 sein"},
        {{.nachkommastellen = 0, .geldbetrag = true}, "1,5", "Volle Geld"},
        {{.nachkommastellen = 0}, "x", "ganzzahligen"},
        {{.nachkommastellen = 3}, "x", "Format '0,000' mit genau 3 Nachkommastellen"},
        {{.vorzeichen = true, .nachkommastellen = 1}, "x", "'0,0' oder '-0,0'"},
        {{.maxNachkommastellen = 4}, "x", "mit 0 bis 4 Nachkommastellen"},
        {{}, "x", "muss eine Zahl sein"},
        {{}, "0", "größer als 0"_latin9},
        {{.vorzeichen = true}, "0", "ungleich 0"},
        {{.vorkommastellen = 1, .nachkommastellen = 0}, "10", "maximal 1 Stellen enthalten"},
        {{.vorkommastellen = 1}, "10", "maximal 1 Vorkommastellen enthalten"},
    };
    for (const auto& fall : faelle) {
        EXPECT_THAT(pruefe(FormatDefinitionZahl(fall.format), fall.wert).text,
                    HasSubstr(std::string(fall.text)));
    }
    quendTexte = true;
    EXPECT_THAT(pruefe(FormatDefinitionZahl(BETRAG), "+1").text, HasSubstr("kein Vorzeichen enthalten"));
}

TEST_F(ZahlFormat, AnswersWithoutAFindingWhenSilent) {
    stumm = true;
    EXPECT_EQ(pruefe(FormatDefinitionZahl(BETRAG), "x").ergebnis, Pruefergebnis::FEHLER);
}

TEST_F(ZahlFormat, FollowsTheDisplaySeparator) {
    const FormatDefinitionZahl betrag(BETRAG);
    const FormatDefinitionZahl genau({.nachkommastellen = 2});
    erwarteKonvertierung(betrag, {{"12,50", "12,50"}});
    EXPECT_EQ(genau.getVorbelegung(meta, nullptr), "0,00");

    darstellung = darstellungAus({{"DezimalTrenner", "."}});
    erwarte(betrag, {{"12.50", ""}});
    EXPECT_THAT(pruefe(betrag, "12,50").text, AllOf(HasSubstr("'-0.00'"), HasSubstr("Kommata")));
    erwarteKonvertierung(betrag, {{"12,50", "12.50"}, {"", ""}});
    EXPECT_EQ(genau.getVorbelegung(meta, &darstellung), "0.00");
    EXPECT_EQ(betrag.getVorbelegung(meta, &darstellung), "0");
}

TEST_F(ZahlFormat, DescribesItself) {
    const FormatDefinitionZahl betrag(BETRAG);
    EXPECT_EQ(eigenschaft<std::string>(betrag, "Feldtyp"), "GeldBetragMitCent");
    EXPECT_EQ(eigenschaft<int>(betrag, "MaxLaenge"), 16);
    EXPECT_TRUE(eigenschaft<bool>(betrag, "Vorzeichen"));
    EXPECT_TRUE(betrag.getEigenschaft("WertWahr").empty());

    const FormatDefinitionZahl offen({});
    EXPECT_TRUE(offen.getEigenschaft("Vorkommastellen").empty());
    EXPECT_EQ(eigenschaft<int>(offen, "MaxNachkommastellen"), 0);
}

}  // namespace
}  // namespace vaduravozu_22_0
