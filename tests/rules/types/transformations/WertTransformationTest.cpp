/*
 * Tests how a value is carried from a source field to a target field under a conversion kind. The
 * source field's type picks the WertTransformation, the conversion kind says what happens to the
 * value, and the target field decides on decimals, separator, date pattern or length. Two rule
 * sets take part, one with a decimal comma and one with a point, so that values also cross between
 * separators. The last test covers summiereWerte, which adds up texts and formats the sum for a
 * target field.
 */
#include <gmock/gmock.h>

#include "rules/base/Texte.h"
#include "rules/types/transformations/WertTransformation.h"
#include "rules/types/transformations/ZahlTransformation.h"
#include "support/TestRegelwerk.h"

namespace vaduravozu_22_0 {
namespace {

using namespace testregelwerk;
using testing::ThrowsMessage;

constexpr FormatParameterZahl BIS_ZWEI{.nachkommastellen = 0, .maxNachkommastellen = 2};
constexpr FormatParameterZahl SECHS{.nachkommastellen = 6};
constexpr FormatParameterZahl ZWEI_BIS_SECHS{.nachkommastellen = 2, .maxNachkommastellen = 6};
constexpr FormatParameterDatumBereich TAGE{"dd.MM.", false, "/"};
// A yes/no format with texts of its own, which shows that a yes is translated by meaning and not
// copied.
constexpr FormatParameterJaNein BIT{"1", "0"};

// Every record that WEITERE_FELDER points to has to be listed here, or its field has no format
// definition.
constexpr FormatTabellenEintrag WEITERE_FORMATE[] = {&BIS_ZWEI, &SECHS,  &TAGE,
                                                     &BIT,      &BETRAG, &ZWEI_BIS_SECHS};
constexpr MetaFeldDefinition WEITERE_FELDER[] = {
    {0, "bisZwei", "", 1, KANN, {' ', &BIS_ZWEI}}, {1, "sechs", "", 1, KANN, {' ', &SECHS}},
    {2, "tage", "", 1, KANN, {' ', &TAGE}},        {3, "bit", "", 1, KANN, {' ', &BIT}},
    {4, "cent", "", 1, KANN, {' ', &BETRAG}},      {5, "zweiBisSechs", "", 1, KANN, {' ', &ZWEI_BIS_SECHS}}};
constexpr MetaFeldTabelle WEITERE_TABELLEN[] = {{"/Haupt", WEITERE_FELDER}};
constexpr MetaContainerDefinition NUR_HAUPT[] = {{"/Haupt", 1}};
constexpr RegelwerkDefinition MIT_PUNKT{
    {.datenart = "98", .dezimaltrenner = '.'}, WEITERE_FORMATE, NUR_HAUPT, WEITERE_TABELLEN};

/// The fields of the made-up rule set, and the six above, whose separator is a point.
class WertTransformationTest : public testing::Test {
protected:
    struct Fall {
        const char* quelle;
        const char* wert;
        const char* art;
        const char* ziel;
        const char* erwartet;
        // Turns a negative result into zero. It is applied after a change of sign, so 5 with
        // VORZEICHEN_WECHSEL gives 0.
        bool nullStattNegativ = false;
    };

    // Looks in the comma set first, so a name found in both means the field there. Every name used
    // in a test must exist in one of the two.
    const IMetaFeld& feld(std::string_view name) const {
        const IMetaFeld* mitKomma = komma.meta.getMetaFeld(name);
        return mitKomma != nullptr ? *mitKomma : *punkt.meta.getMetaFeld(name);
    }

    std::string transformiere(const Fall& fall) const {
        const IMetaFeld& quelle = feld(fall.quelle);
        // The type is taken from the source field alone. "fest" is the constant that
        // KONSTANTE_ZUORDNUNG delivers; the other kinds ignore it.
        return getWertTransformation(metaWert<std::string>(quelle, KEY_Feldtyp))
            .transformiere(fall.wert,
                           Konvertierung(parseKonvertierungsart(fall.art), "fest", fall.nullStattNegativ),
                           quelle, feld(fall.ziel));
    }

    void erwarte(std::initializer_list<Fall> faelle) const {
        for (const Fall& fall : faelle) {
            EXPECT_EQ(transformiere(fall), fall.erwartet)
                << fall.art << " of " << fall.wert << " into " << fall.ziel;
        }
    }

    TestRegelwerk komma;
    TestRegelwerk punkt{MIT_PUNKT};
};

TEST_F(WertTransformationTest, RoundsToWholeNumbersBeforeItChangesTheSign) {
    // RUNDEN takes halves away from zero, AUFRUNDEN goes toward plus infinity and ABRUNDEN toward
    // minus infinity; a result of zero loses its minus sign. The order shows with -12,1: rounded
    // up it is -12, then 12 after the change of sign. The other way round, 12,1 would become 13.
    erwarte({{"betrag", "12,5", "RUNDEN", "betrag", "13,00"},
             {"betrag", "-12,5", "RUNDEN", "betrag", "-13,00"},
             {"betrag", "-0,49", "RUNDEN", "betrag", "0,00"},
             {"betrag", "-12,5", "AUFRUNDEN", "betrag", "-12,00"},
             {"betrag", "12,01", "AUFRUNDEN", "cent", "13.00"},
             {"betrag", "-12,5", "ABRUNDEN", "betrag", "-13,00"},
             {"cent", "12.99", "ABRUNDEN", "anzahl", "12"},
             {"betrag", "12,5", "RUNDEN_UND_VORZEICHEN_WECHSEL", "anzahl", "-13"},
             {"betrag", "-12,1", "AUFRUNDEN_UND_VORZEICHEN_WECHSEL", "anzahl", "12"},
             {"betrag", "12,5", "ABRUNDEN_UND_VORZEICHEN_WECHSEL", "anzahl", "-12"}});
}

TEST_F(WertTransformationTest, GivesANumberTheDecimalsAndSeparatorOfItsTarget) {
    // Without a conversion, 12,345 stays as it is between fields of the same format, but a change
    // of sign formats it anew and rounds it to -12,35. bisZwei allows zero to two decimals, so
    // trailing zeros go: 12,300 becomes -12.3 and 10,000 becomes -10. A text target gives no
    // decimals, so -12,5 is rounded to -13.
    erwarte({{"anzahl", "100", "", "betrag", "100,00"},
             {"betrag", "12,345", "NONE", "betrag", "12,345"},
             {"cent", "1.5", "none", "betrag", "1,50"},
             {"betrag", "12,345", "VORZEICHEN_WECHSEL", "betrag", "-12,35"},
             {"betrag", "12,345", "VORZEICHEN_WECHSEL", "bisZwei", "-12.35"},
             {"betrag", "12,300", "VORZEICHEN_WECHSEL", "bisZwei", "-12.3"},
             {"betrag", "10,000", "VORZEICHEN_WECHSEL", "bisZwei", "-10"},
             {"betrag", "12,5", "VORZEICHEN_WECHSEL", "name", "-13"},
             {"anzahl", "5", "VORZEICHEN_WECHSEL", "cent", "0.00", true},
             {"anzahl", "-3", "NONE", "anzahl", "0", true},
             {"anzahl", "3", "NONE", "anzahl", "3", true}});
}

TEST_F(WertTransformationTest, RewritesDatesAndMovesThemToTheNextYear) {
    // The next year keeps day and month and does not add a fixed number of days: 365 days after
    // 01.02.2028 is 31.01.2029. Only 29 February has to move, to the 28th. An unknown year 0000
    // stays, and so does a date whose target is a text field. Each end of a range is rewritten
    // separately and joined with the target's separator.
    erwarte({{"datum", "05.11.2014", "NONE", "tagMonat", "05.11."},
             {"datum", "31.12.2014", "FOLGE_JAHR", "datum", "31.12.2015"},
             {"datum", "29.02.2012", "FOLGE_JAHR", "datum", "28.02.2013"},
             {"datum", "29.02.2000", "FOLGE_JAHR", "datum", "28.02.2001"},
             {"datum", "29.03.2012", "FOLGE_JAHR", "datum", "29.03.2013"},
             {"datum", "01.02.2028", "FOLGE_JAHR", "datum", "01.02.2029"},
             {"datum", "12.05.0000", "FOLGE_JAHR", "datum", "12.05.0000"},
             {"datum", "31.12.2014", "FOLGE_JAHR", "name", "31.12.2014"},
             {"zeitraum", "01.02.2014-31.12.2015", "NONE", "zeitraum", "01.02.2014-31.12.2015"},
             {"zeitraum", "01.02.2014-31.12.2015", "NONE", "tage", "01.02./31.12."}});
    // The target demands a year that the source pattern cannot supply.
    EXPECT_THROW(transformiere({"tagMonat", "05.11.", "NONE", "datum", ""}), std::exception);
    EXPECT_THROW(transformiere({"datum", "05", "NONE", "datum", ""}), std::out_of_range);
}

TEST_F(WertTransformationTest, TranslatesTextsOnlyForTargetsOfAFittingType) {
    // A mapping is keyed by the source path and the target name. Both entries start from farbe,
    // but the one for ort has no effect because the type of that target does not fit.
    komma.meta.setWertZuordnungen(
        {{"/Haupt/farbe;name", {{"r", "rot"}}}, {"/Haupt/farbe;ort", {{"r", "Ulm"}}}});
    // J turns into 1 only because bit is a yes/no field too; into ja or a text it goes unchanged.
    // A value without an entry, such as "bl", is kept, and with NONE the mapping is not consulted
    // at all. TRUNCATE cuts to the target's length, here four characters.
    erwarte({{"ja", "X", "NONE", "bit", "1"},
             {"ja", "X", "NONE", "name", "X"},
             {"jaNein", "J", "NONE", "bit", "1"},
             {"jaNein", "Nein", "NONE", "bit", "0"},
             {"jaNein", "J", "NONE", "ja", "J"},
             {"farbe", "r", "WERTE_ZUORDNUNG", "name", "rot"},
             {"farbe", "bl", "WERTE_ZUORDNUNG", "name", "bl"},
             {"farbe", "r", "WERTE_ZUORDNUNG", "ort", "r"},
             {"farbe", "r", "NONE", "name", "r"},
             {"name", "abcdef", "TRUNCATE", "anzahl", "abcd"},
             {"name", "abcdef", "NONE", "anzahl", "abcdef"},
             {"betrag", "1,00", "KONSTANTE_ZUORDNUNG", "betrag", "fest"}});
}

TEST_F(WertTransformationTest, NamesWhatItDoesNotSupport) {
    const auto wirft = [](std::string_view text) {
        // Given a string instead of a matcher, ThrowsMessage compares the complete text, so the
        // final line feed counts as well.
        return ThrowsMessage<std::runtime_error>(std::string(text));
    };
    for (const Fall& fall :
         {Fall{"betrag", "1", "TRUNCATE", "name", ""}, Fall{"steuernummer", "1", "TRUNCATE", "name", ""},
          Fall{"zeitraum", "1", "FOLGE_JAHR", "zeitraum", ""}}) {
        EXPECT_THAT([&] { transformiere(fall); },
                    wirft(concat("Die Konvertierungsart '", fall.art, "' wird für das Feld '"_latin9,
                                 fall.quelle, "' nicht unterstützt\n"_latin9)));
    }
    // Names of conversion kinds are not trimmed, so a leading blank makes the name unknown.
    EXPECT_THAT([] { parseKonvertierungsart(" RUNDEN"); },
                wirft("Die Konvertierungsart ' RUNDEN' wird nicht unterstützt."_latin9));
    EXPECT_THAT([] { getWertTransformation("string"); },
                wirft("Der Feldtyp 'string' wird nicht unterstützt."_latin9));
    // A text field must not receive an error text as its value.
    EXPECT_THROW(transformiere({"betrag", "99999999999999999999999", "RUNDEN", "name", ""}),
                 std::runtime_error);
}

// Four decimals whatever the target allows, and more only where it demands them.
TEST_F(WertTransformationTest, SumsExactlyAndRoundsAtTheFourthDecimalUnlessTheTargetDemandsMore) {
    // Empty texts and "null" count as nothing. The sum is rounded once at the end: 1 - 0,00005 is
    // 0,99995 and becomes 1,00, whereas rounding each value first would give 0,9999. A target
    // without decimals still shows 12,75, and a permitted maximum of six does not keep 0.123456
    // from becoming 0.1235; only sechs, which demands six, gets them. The last row needs 21
    // significant digits, more than a double can hold.
    const struct {
        const char* ziel;
        std::vector<std::string> werte;
        const char* summe;
    } faelle[] = {{"anzahl", {}, "0"},
                  {"betrag", {"", "null"}, "0,00"},
                  {"anzahl", {"12,5", "0,25"}, "12,75"},
                  {"betrag", {"0,75", "0,75", "-2,00"}, "-0,50"},
                  {"betrag", {"-0,75", "2,00"}, "1,25"},
                  {"betrag", {"-1,99995"}, "-2,00"},
                  {"betrag", {"1", "-0,00005"}, "1,00"},
                  {"betrag", {"-0,00004"}, "0,00"},
                  {"anzahl", {"999999999999999"}, "999999999999999"},
                  {"zweiBisSechs", {"0.123456"}, "0.1235"},
                  {"zweiBisSechs", {"-1.00005"}, "-1.0001"},
                  {"zweiBisSechs", {"1.5"}, "1.50"},
                  {"sechs", {"1.5"}, "1.500000"},
                  {"sechs", {"999999999999999.000001", "0.000002"}, "999999999999999.000003"}};
    for (const auto& fall : faelle) {
        // The target also settles the separator in which the values are read, so the rows for
        // zweiBisSechs and sechs are written with a point.
        EXPECT_EQ(summiereWerte(feld(fall.ziel), fall.werte), fall.summe);
    }
}

}  // namespace
}  // namespace vaduravozu_22_0
