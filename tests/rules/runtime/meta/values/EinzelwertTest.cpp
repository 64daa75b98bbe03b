/*
 * Checks how single values are validated, converted between stored and display form, and
 * transformed from one field to another. Most questions go through getWertParams with a list of
 * parameters whose number, order and exact types matter; convert and pruefeWerte are called
 * directly. Failures are compared by their text, which in many cases is Latin-9 and therefore
 * written with the _latin9 suffix. Tax numbers additionally need the definitions that the fixture
 * supplies through a pointer.
 */
#include "rules/runtime/meta/MetaTest.h"
#include "rules/runtime/meta/values/WertePruefung.h"
#include "support/FakeDefdatenSteuernummer.h"
#include "support/FormatPruefstand.h"

namespace vaduravozu_22_0 {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct EinzelwertTest : MetaTest {
    /// The target's value, or the text of the failure.
    std::string transformiere(std::string_view quelle, const std::string& wert, std::string_view ziel,
                              const std::string& art = "", const std::string& artParameter = "",
                              bool nullStattNegativ = false) const {
        try {
            // Five parameters in this order are required; leaving one out or changing its type
            // leads to the error text about the second parameter.
            return boost::any_cast<std::string>(feld(quelle).getWertParams(
                KEY_WertTransformation, {wert, &feld(ziel), art, artParameter, nullStattNegativ}));
        } catch (const std::runtime_error& ausnahme) {
            return ausnahme.what();
        }
    }

    FakeDefdatenSteuernummer bayern;
    // boost::any remembers the static type, so the pointer is kept as a pointer to the interface;
    // &bayern would be stored as a pointer to the fake class.
    const IDefdatenSteuernummer* defdaten = &bayern;
};

TEST_F(EinzelwertTest, ChecksAValueInStoredForm) {
    EXPECT_TRUE(boost::any_cast<bool>(feld("betrag").getWertParams(KEY_Validierung, {"1,50"s})));
    EXPECT_EQ(fehler(feld("betrag"), KEY_Validierung, {"1.50"s}),
              "Der Wert '1.50' ist für das Feld '/Haupt/betrag' nicht gültig."_latin9);
    EXPECT_EQ(fehler(feld("betrag"), KEY_Validierung, {}),
              "Unerwarteter Fehler beim Aufruf des internen Schlüssels MetaFeld::KEY_Validierung."_latin9);
    // A wrong type escapes as bad_any_cast, which is no std::runtime_error, so the helper fehler
    // would not catch it.
    EXPECT_THROW(feld("betrag").getWertParams(KEY_Validierung, {1}), boost::bad_any_cast);
}

TEST_F(EinzelwertTest, ChecksATaxNumberOnlyAgainstDefinitions) {
    const IMetaFeld& nummer = feld("steuernummer");
    // Without definitions even "x" is not refused but reported as unchecked. With them the number
    // is really tested: ending in 5 it passes, ending in 6 it fails.
    EXPECT_EQ(boost::any_cast<ValidType::Value>(nummer.getWertParams(KEY_Validierung, {"x"s})),
              ValidType::Value::UNGEPRUEFT);
    EXPECT_EQ(fehler(nummer, KEY_Validierung, {"9181081508155"s, defdaten}), "");
    EXPECT_NE(fehler(nummer, KEY_Validierung, {"9181081508156"s, defdaten}), "");
}

TEST(Einzelwert, AcceptsATestNumberButNoValueRejectedWithoutWords) {
    static constexpr FormatParameterVordefiniert ID_NR{11, 11, "IDNr"};
    static constexpr FormatParameterEnumeration WORTLOS{"", testregelwerk::FARBEN};
    static constexpr FormatTabellenEintrag FORMATE[] = {&ID_NR, &WORTLOS};
    static constexpr MetaFeldDefinition FELDER[] = {{0, "id", "", 1, KANN, {' ', &ID_NR}},
                                                    {1, "farbe", "", 1, KANN, {' ', &WORTLOS}}};
    static constexpr MetaFeldTabelle TABELLEN[] = {{"/Haupt", FELDER}};
    // The one table lies in /Haupt, so the first container is enough.
    const TestRegelwerk regelwerk(
        {testregelwerk::DEFINITION.kopf, FORMATE, std::span(testregelwerk::CONTAINER).first(1), TABELLEN});
    EXPECT_NO_THROW(regelwerk.meta.getMetaFeld("id")->getWertParams(KEY_Validierung, {"02476291358"s}));
    EXPECT_THROW(regelwerk.meta.getMetaFeld("farbe")->convert("x", nullptr, true, nullptr),
                 FormalUngueltigException);
}

TEST_F(EinzelwertTest, ConvertsAValueThatIsValidInTheFormItComesIn) {
    DarstellungsInformation darstellung = datumsDarstellung("JMT", "-", "/");
    darstellung.setWert("DezimalTrenner", "", ".");
    darstellung.setWert("KonvertiereSteuernummer", "", "j");
    const struct {
        std::string_view feld, gespeichert, dargestellt;
    } faelle[] = {{"betrag", "1,50", "1.50"},
                  {"datum", "24.12.2014", "2014-12-24"},
                  {"steuernummer", "9181081508155", "181/815/08155@91"}};
    for (const auto& fall : faelle) {
        const IMetaFeld& metaFeld = feld(fall.feld);
        // The third argument gives the direction: true turns the stored form into the display
        // form, false goes back. The value has to be valid in the form it comes in, so a displayed
        // value passed with true throws.
        EXPECT_EQ(metaFeld.convert(fall.gespeichert, &darstellung, true, defdaten), fall.dargestellt);
        EXPECT_EQ(metaFeld.convert(fall.dargestellt, &darstellung, false, defdaten), fall.gespeichert);
        // Without display information the value comes back as it was.
        EXPECT_EQ(metaFeld.convert(fall.gespeichert, nullptr, false, defdaten), fall.gespeichert);
        EXPECT_THROW(metaFeld.convert(fall.dargestellt, &darstellung, true, defdaten),
                     FormalUngueltigException);
    }
    // The display form uses '.' as decimal separator, so the stored form "1,50" is refused when it
    // is passed as a displayed value.
    EXPECT_THROW(feld("betrag").convert("1,50", &darstellung, false, nullptr), FormalUngueltigException);
    // The line break given as \r\n appears in the message as \n alone.
    EXPECT_THAT([&] { feld("name").convert("a\r\nb", nullptr, true, nullptr); },
                ThrowsMessage<FormalUngueltigException>(std::string(
                    "Der Wert 'a\nb' ist mit der gegebenen Darstellungsinformation formal ungueltig: "
                    "Das Feld '$name/1.1$' darf keine Zeilenumbrüche enthalten."_latin9)));
}

TEST_F(EinzelwertTest, TransformsAValueForATargetThatAcceptsIt) {
    // Rounding goes away from zero here, from -12,50 to -13,00. With the last flag set, the
    // negative value becomes 0,00 instead.
    EXPECT_EQ(transformiere("betrag", "-12,50", "summe", "RUNDEN"), "-13,00");
    EXPECT_EQ(transformiere("betrag", "-12,50", "summe", "", "", true), "0,00");
    // The same 13 digits reach ort from the tax number field but are refused when they come from
    // name, so the source field takes part in the decision.
    EXPECT_EQ(transformiere("steuernummer", "9181081508155", "ort"), "9181081508155");
    EXPECT_EQ(transformiere("name", "9181081508155", "ort"),
              "Der Wert '9181081508155' ist für das Zielfeld '/Haupt/ort' nicht gültig."_latin9);
    // The parameter of this conversion replaces the source value, which is why the message quotes
    // it and not "Ulm".
    EXPECT_EQ(transformiere("name", "Ulm", "ort", "KONSTANTE_ZUORDNUNG", ""),
              "Der Wert '' ist für das Zielfeld '/Haupt/ort' nicht gültig."_latin9);
    EXPECT_EQ(transformiere("name", "Ulm", "ort", "RUNDEN"),
              "Der Wert 'Ulm' kann nicht vom Quellfeld '/Haupt/name' ins Zielfeld '/Haupt/ort' "
              "transformiert werden.");
    EXPECT_EQ(transformiere("name", "Ulm", "ort", "x"),
              "Die Konvertierungsart 'x' wird nicht unterstützt."_latin9);
}

TEST_F(EinzelwertTest, RefusesATransformationWithoutItsFiveParameters) {
    // Typed as a field pointer, so that the null value and not its type is what gets refused; a
    // bare nullptr would be stored as another type.
    const IMetaFeld* keines = nullptr;
    // In turn: no parameters, four instead of five, a null target field, and an int 0 where a bool
    // is expected. They share one message.
    for (const MetaParameter& parameter :
         {MetaParameter{}, MetaParameter{"Ulm"s, &feld("ort"), ""s, ""s},
          MetaParameter{"Ulm"s, keines, ""s, ""s, false}, MetaParameter{"Ulm"s, &feld("ort"), ""s, ""s, 0}}) {
        EXPECT_EQ(fehler(feld("name"), KEY_WertTransformation, parameter),
                  "Der zweite Parameter muss drei Referencen in der Reihenfolge "
                  "[String, IMetaFeld, KonvertierungsInformation] beinhalten.");
    }
}

TEST_F(EinzelwertTest, StopsAtTheFirstUnusableOneOfTheGivenValues) {
    // This map passes on its own, so when a case adds one entry to a copy of it, the failure must
    // stem from that entry.
    const IdentifierWerteMap gueltig{{{"anzahl", 1, 1, KEIN_USB}, "0"}};
    EXPECT_NO_THROW(pruefeWerte(gueltig, meta));
    const struct {
        IdentifierImpl feld;
        std::string wert;
        std::string_view meldung;
    } faelle[] = {
        {{"x", 1, 1, KEIN_USB},
         "\t",
         "Für das Feld x wurde ein ungültiger Wert übergeben. "
         "Der Leerstring und nur aus Leerzeichen bestehende Werte sind nicht erlaubt."_latin9},
        {IdentifierImpl::nurName("x"), "1", "Feld x unbekannt."},
        {{"betrag", {1}, KEIN_USB}, "1", "Anzahl der Indizes für Feld betrag muss 2 sein."_latin9},
        {{"betrag", 1, 1, KEIN_USB}, "1", "Der Wert '1' ist für das Feld '/Haupt/betrag'"_latin9},
    };
    for (const auto& fall : faelle) {
        IdentifierWerteMap werte = gueltig;
        werte.emplace(fall.feld, fall.wert);
        EXPECT_THAT([&] { pruefeWerte(werte, meta); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(std::string(fall.meldung))));
    }
    // A path with two containers above the field needs three indices here; with two it is refused.
    EXPECT_NO_THROW(pruefeIndexAnzahl(IdentifierImpl("/A/B/F", {1, 1, 1}, KEIN_USB), false));
    EXPECT_THROW(pruefeIndexAnzahl(IdentifierImpl("/A/B/F", 1, 1, KEIN_USB), false), std::runtime_error);
}

}  // namespace
}  // namespace vaduravozu_22_0
