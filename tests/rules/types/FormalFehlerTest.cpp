#include <map>
#include <set>

#include <gmock/gmock.h>

#include "rules/types/ValidatorFeldData.h"
#include "support/FakeDefdatenSteuernummer.h"
#include "support/FormatPruefstand.h"

namespace vaduravozu_22_0 {
namespace {

constexpr std::string_view CODES[] = {"1", "2"};

constexpr FormatParameterZahl BETRAG{.vorzeichen = true,
                                     .nullErlaubt = true,
                                     .vorkommastellen = 12,
                                     .nachkommastellen = 2,
                                     .maxNachkommastellen = 2,
                                     .geldbetrag = true};
constexpr FormatParameterZahl ANZAHL{
    .nachkommastellen = 0, .minLaenge = 2, .maxLaenge = 3, .minWert = "20", .maxWert = "500"};
constexpr FormatParameterString TEXT{.minLaenge = 2, .maxLaenge = 3};
constexpr FormatParameterString ZIFFERN{
    .maxLaenge = 5, .muster = "\\d+", .fehlertext = "$Feld.Wert$ ist in $Feld$ keine Nummer."};
constexpr FormatParameterEnumeration AUSWAHL{"$Feld$ kennt $Feld.Wert$ nicht.", CODES};
constexpr FormatParameterOffeneEnumeration VORSCHLAG{"2", CODES};
constexpr FormatParameterJa JA{"X"};
constexpr FormatParameterJaNein JA_NEIN{"1", "2"};
constexpr FormatParameterDatum DATUM{"dd.MM.yyyy", true};
constexpr FormatParameterDatum TEIL_DATUM{"dd.MM.yyyy", true, TeilBekanntArt::TAG_OPTIONAL};
constexpr FormatParameterDatumBereich ZEITRAUM{"dd.MM.yyyy", true, "-"};
constexpr FormatParameterDatumBereich JAHRE{"yyyy", true, "-"};
constexpr FormatParameterVordefiniert STEUERNUMMER{.typName = "Steuernummer"};
constexpr FormatParameterVordefiniert BUNDESSTEUERNUMMER{.typName = "Bundessteuernummer"};
constexpr FormatParameterVordefiniert FINANZAMT{.typName = "Bundesfinanzamtsnummer"};
constexpr FormatParameterVordefiniert LAND{.typName = "Laenderkuerzel"};
constexpr FormatParameterVordefiniert ID_NR{.typName = "IDNr"};
constexpr FormatParameterVordefiniert UST_ID{.typName = "UStIdNr"};
constexpr FormatParameterVordefiniert DEUTSCHE_UST_ID{.typName = "deutscheUStIdNr"};
constexpr FormatParameterVordefiniert EMAIL{8, 10, "EMail"};
constexpr FormatParameterVordefiniert IBAN{.typName = "IBAN"};
constexpr FormatParameterVordefiniert BIC{.typName = "BIC"};
constexpr FormatParameterVordefiniert MMJJ{.typName = "DATUM_MMJJ"};
constexpr FormatParameterVordefiniert TTMMJJ{.typName = "DATUM_TTMMJJ"};
constexpr FormatParameterVordefiniert KENNUNG{.typName = "Verfahrenskennung"};
constexpr FormatParameterVordefiniert REGISTRIERUNG{.typName = "Registrierungsnummer"};

struct Fall {
    FormatTabellenEintrag format;
    std::string_view wert;
    std::string_view id;
    std::string_view text;
};

/// Every message key of every kind of format.
// clang-format off
constexpr Fall FAELLE[] = {
    {&BETRAG, "12.50", "zahlHatUngueltigeZeichen",
     "Feld '$F/1.1$': Geldbeträge müssen vom Format '0,00' oder '-0,00' mit genau 2 "
     "Nachkommastellen sein. Leerzeichen oder Punkte sind nicht zulässig."_latin9},
    {&BETRAG, "12", "zahlOhneDezimalTrenner",
     "Feld '$F/1.1$': Geldbeträge müssen vom Format '0,00' oder '-0,00' mit genau 2 "
     "Nachkommastellen sein. Leerzeichen oder Punkte sind nicht zulässig."_latin9},
    {&BETRAG, "01,5", "zahlFalscheAnzahlNachkommastellen",
     "Feld '$F/1.1$': Geldbeträge müssen vom Format '0,00' oder '-0,00' mit genau 2 "
     "Nachkommastellen sein. Leerzeichen oder Punkte sind nicht zulässig."_latin9},
    {&BETRAG, "01,50", "zahlHatFuehrendeNullen",
     "Im Feld '$F/1.1$' sind führende Nullen nicht zulässig."_latin9},
    {&BETRAG, "-0,00", "zahlNullEnthaeltVorzeichen",
     "Feld '$F/1.1$': Unzulässiges Vorzeichen. Der Betrag 0,00 sowie positive Beträge müssen "
     "ohne Vorzeichen eingegeben werden."_latin9},
    {&BETRAG, "+5,00", "zahlMitPlus",
     "Feld '$F/1.1$': Unzulässiges Vorzeichen. Der Betrag 0,00 sowie positive Beträge müssen "
     "ohne Vorzeichen eingetragen werden."_latin9},
    {&BETRAG, "1234567890123,00", "zahlZuvieleVorkommastellen",
     "Das Feld '$F/1.1$' darf maximal 12 Vorkommastellen und ein negatives Vorzeichen enthalten."},
    {&BETRAG, "12345678901234,00", "stelligkeitZuLang",
     "Das Feld '$F/1.1$' darf nur maximal 15 Stellen umfassen."},
    {&ANZAHL, "-10", "zahlMitVorzeichen",
     "Feld '$F/1.1$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden."_latin9},
    {&ANZAHL, "00", "zahlIstNull",
     "Der im Feld '$F/1.1$' eingegebene Wert muss größer als 0 sein."_latin9},
    {&ANZAHL, "5,0", "zahlHatDezimalTrenner",
     "Das Feld '$F/1.1$' darf nur einen ganzzahligen Wert enthalten."},
    {&ANZAHL, "5", "zahlZuKurz",
     "Das Feld '$F/1.1$' muss mindestens 2 Zeichen enthalten."},
    {&ANZAHL, "1000", "zahlZuLang",
     "Das Feld '$F/1.1$' darf maximal 3 Zeichen enthalten."},
    {&ANZAHL, "19", "zahlZuKlein",
     "Der im Feld '$F/1.1$' eingegebene Wert muss größer oder gleich 20 sein."_latin9},
    {&ANZAHL, "501", "zahlZuGross",
     "Der im Feld '$F/1.1$' eingegebene Wert muss kleiner oder gleich 500 sein."},
    {&TEXT, "a", "stringZuKurz",
     "Das Feld '$F/1.1$' muss mindestens 2 Zeichen enthalten."},
    {&TEXT, "abcd", "stringZuLang",
     "Das Feld '$F/1.1$' darf maximal 3 Zeichen enthalten."},
    {&TEXT, "a\n", "stringMitNewline",
     "Das Feld '$F/1.1$' darf keine Zeilenumbrüche enthalten."_latin9},
    {&ZIFFERN, "1a", "stringFalschesMuster",
     "1a ist in $F/1.1$ keine Nummer."},
    {&AUSWAHL, "3", "stringFalschesMuster",
     "$F/1.1$ kennt 3 nicht."},
    {&VORSCHLAG, "abc", "stringZuLang",
     "Das Feld '$F/1.1$' darf maximal 2 Zeichen enthalten."},
    {&JA, "x", "feldJaFalsch",
     "'$F/1.1$': Unzulässiges Zeichen: Es darf nur 'X' (für Ja) eingetragen werden."_latin9},
    {&JA_NEIN, "0", "feldJaNeinFalsch",
     "'$F/1.1$': Unzulässiges Zeichen: Es darf nur '1' (für Ja) oder '2' (für Nein) eingetragen "
     "werden."_latin9},
    {&DATUM, "29.02.2015", "datumFormatFalsch",
     "Das Datum im Feld '$F/1.1$' ist nicht gültig. (Erforderliches Format: TT.MM.JJJJ)."_latin9},
    {&DATUM, "31.12.1899", "datumFalsch",
     "Das Datum im Feld '$F/1.1$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: "
     "TT.MM.JJJJ)."},
    {&TEIL_DATUM, "00.00.2014", "datumFalsch",
     "'$F/1.1$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen "
     "muss."_latin9},
    {&ZEITRAUM, "01.01.2014", "datumBereichTrennerFehlt",
     "Der Datumsbereich im Feld '$F/1.1$' ist nicht gültig. (Erforderliches Format: "
     "TT.MM.JJJJ-TT.MM.JJJJ)."_latin9},
    {&ZEITRAUM, "01.01.2014-", "datumBereichFormatFalsch",
     "Der Datumsbereich im Feld '$F/1.1$' ist nicht gültig. (Erforderliches Format: "
     "TT.MM.JJJJ-TT.MM.JJJJ)."_latin9},
    {&ZEITRAUM, "31.12.2014-01.01.2014", "datumBereichNichtGueltig",
     "Der Datumsbereich im Feld '$F/1.1$' beschreibt kein gültiges Datumsintervall, da das Ende "
     "des Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: "
     "TT.MM.JJJJ-TT.MM.JJJJ)."_latin9},
    {&ZEITRAUM, "01.01.1899-01.01.2014", "datumBereichDatumFalsch",
     "Datumsangaben für das Feld '$F/1.1$' dürfen nicht vor dem Jahr 1900 liegen. "
     "(Erforderliches Format: TT.MM.JJJJ-TT.MM.JJJJ)."_latin9},
    {&JAHRE, "1959-1960", "datumBereichAnfangVor1960",
     "Die Untergrenze für den Beginn des Wirtschaftsjahres ist das Jahr 1960."_latin9},
    {&JAHRE, "2014-2016", "datumBereichEndeNachVZPlusEins",
     "Die Obergrenze für das Ende des Wirtschaftsjahres ist das Ende des aktuellen "
     "Erhebungszeitraums (aktueller Veranlagungszeitraum + 1)."_latin9},
    {&JAHRE, "2010-2012", "datumBereichUmfasstMehrAlsEinJahr",
     "Das Wirtschaftsjahr kann maximal ein Jahr umfassen."},
    {&JAHRE, "2014-2013", "datumBereichEndeVorAnfang",
     "Das Jahr in dem das Wirtschaftsjahr endet kann nicht vor dem Jahr liegen, in dem das "
     "Wirtschaftsjahr beginnt."},
    {&STEUERNUMMER, "9181081508156", "ungueltigeSteuernummer",
     "Feld '$F/1.1$': Sie haben eine ungültige Steuernummer angegeben."_latin9},
    {&BUNDESSTEUERNUMMER, "9181081508156", "ungueltigeBundessteuernummer",
     "Feld '$F/1.1$': Sie haben eine ungültige Bundessteuernummer angegeben."_latin9},
    {&FINANZAMT, "9901", "ungueltigeBundesfinanzamtsnummer",
     "Feld '$F/1.1$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist ungültig "
     "oder wird aktuell im VELKA-Verfahren nicht unterstützt."_latin9},
    {&LAND, "XY", "ungueltigesLänderkürzel"_latin9,
     "Feld '$F/1.1$': Ungültiges Länderkürzel: Das Länderkürzel ist ungültig oder wird aktuell "
     "im VELKA-Verfahren nicht unterstützt."_latin9},
    {&ID_NR, "86095742718", "ungueltigeIDNummer",
     "Feld '$F/1.1$': Ungültige Identifikationsnummer."_latin9},
    {&UST_ID, "DE136695977", "ungueltigeUStIDNr",
     "Feld '$F/1.1$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist "
     "ungültig."_latin9},
    {&DEUTSCHE_UST_ID, "136695977", "ungueltigeDeutscheUStIDNr",
     "Feld '$F/1.1$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist "
     "ungültig."_latin9},
    {&EMAIL, "a@de", "ungueltigeEmail",
     "Feld '$F/1.1$': ungültige E-Mail-Adresse."_latin9},
    {&IBAN, "DE89370400440532013001", "ungueltigeIBAN",
     "Feld '$F/1.1$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu "
     "einer abweichenden Prüfziffer."_latin9},
    {&BIC, "ABCDUSFF", "ungueltigeBIC",
     "Feld '$F/1.1$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell "
     "im VELKA-Verfahren nicht unterstützt."_latin9},
    {&MMJJ, "13.14", "ungueltigesDatumMMJJ",
     "Das Datum im Feld '$F/1.1$' ist nicht gültig. (Erforderliches Format: MM.JJ)."_latin9},
    {&TTMMJJ, "29.02.01", "ungueltigesDatumTTMMJJ",
     "Das Datum im Feld '$F/1.1$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."_latin9},
    {&KENNUNG, "12345678904", "ungueltigeVerfahrenskennung",
     "Feld '$F/1.1$': Ungültige Verfahrenskennung: Die angegebene Verfahrenskennung ist "
     "ungültig."_latin9},
    {&REGISTRIERUNG, "EU276000014", "ungueltigeRegistrierungsnummer",
     "Feld '$F/1.1$': Ungültige Registrierungsnummer: Die angegebene Registrierungsnummer ist "
     "ungültig."_latin9},
    {&ID_NR, "02476291358", "testIDNummer",
     "Feld '$F/1.1$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."_latin9},
    {&EMAIL, "a@b.de", "stringZuKurz",
     "Das Feld '$F/1.1$' muss mindestens 8 Zeichen enthalten."},
    {&EMAIL, "abcde@de.de", "stringZuLang",
     "Das Feld '$F/1.1$' darf maximal 10 Zeichen enthalten."},
};
// clang-format on

struct FormalFehler : FormatPruefstand {
    FormalFehler() { defdaten = &bayern; }

    Befund pruefeMit(const FormatTabellenEintrag& record, std::string_view wert) {
        const ValidatorFeldData feldData({&record, 1}, {});
        return pruefe(*feldData.findeFormatDefinition(record), wert);
    }

    FakeDefdatenSteuernummer bayern;
};

TEST_F(FormalFehler, EachKeyComesWithItsExactText) {
    for (const Fall& fall : FAELLE) {
        const Befund befund = pruefeMit(fall.format, fall.wert);
        EXPECT_EQ(befund.id, fall.id) << fall.wert;
        EXPECT_EQ(befund.text, fall.text) << fall.wert;
    }
}

TEST_F(FormalFehler, AMegabyteGetsAFindingFromEveryFormat) {
    std::map<FormatTabellenEintrag, std::set<std::string_view>> idsJeFormat;
    for (const Fall& fall : FAELLE) {
        idsJeFormat[fall.format].insert(fall.id);
    }
    idsJeFormat[&ZIFFERN].insert("stringZuLang");
    idsJeFormat[&TEIL_DATUM].insert("datumFormatFalsch");
    idsJeFormat[&JAHRE].insert("datumBereichTrennerFehlt");
    idsJeFormat[&ANZAHL].insert("zahlHatUngueltigeZeichen");

    const std::string ziffern(1 << 20, '1');
    for (const std::string& wert : {ziffern, "DE" + ziffern, ziffern + "@de.de"}) {
        for (const auto& [format, ids] : idsJeFormat) {
            const Befund befund = pruefeMit(format, wert);
            EXPECT_EQ(befund.ergebnis, Pruefergebnis::FEHLER) << *ids.begin();
            EXPECT_THAT(ids, testing::Contains(befund.id));
        }
    }
}

}  // namespace
}  // namespace vaduravozu_22_0
