/*
 * Checks how the validation context stores values and which indices it derives from them, and how
 * UsbNummerierung maps external sub-area numbers to internal ones and back. Values go in through
 * Lauf::setze or addWert and are read back by identifier, as text or as a number. The numbering
 * tests work on UsbNummerierung alone: they register identifiers first and then ask, because the
 * order of registration determines the internal numbers.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "rules/runtime/evaluation/Lauf.h"

namespace vaduravozu_22_0 {
namespace {

using namespace testing;

// Each value is its own spec, so a mix-up of two places shows at once. The rows come unsorted and
// include 0, 1025 and the largest int; miete adds identifiers with four and six indices.
TEST(ValidierungsKontext, FindsValuesWhateverTheirOrderAndDepth) {
    const std::vector<std::string> specs = {"posten@-2@1@5",          "posten@-2@1@1", "posten@-2@1@900",
                                            "posten@-2@1@2147483647", "posten@-2@1@0", "posten@-2@2@1",
                                            "posten@-2@1@1025",       "miete@2@1@3@4", "miete@1@1@3@4",
                                            "miete@1@1@1@1@1@1"};
    Lauf lauf;
    for (const std::string& spec : specs) {
        lauf.setze(spec, spec);
    }
    for (const std::string& spec : specs) {
        EXPECT_EQ(lauf.validierung.getWert(id(spec)), spec);
    }
    // A free row between stored ones, an identifier that lacks its row, an empty field and an
    // unknown name all answer false; none of them throws.
    for (const char* spec :
         {"posten@-2@1@2", "posten@-2@1@1000", "posten@-2@1", "betrag@-2@1@1", "gibtsNicht@-2@1@1"}) {
        EXPECT_FALSE(lauf.validierung.hatWert(id(spec))) << spec;
    }
}

TEST(ValidierungsKontext, AddWertKeepsTheFirstValueAndSetzeWertTheLast) {
    Lauf lauf;
    const IdentifierImpl feld = id("betrag@-2@1@1");
    lauf.validierung.addWert(feld, "1,00", "1.00");
    lauf.validierung.addWert(feld, "2,00", "2.00");
    EXPECT_EQ(lauf.validierung.getAnzeigewert(feld), "1,00");
    EXPECT_EQ(lauf.regeln.zahl(feld), 1);
    // Although a value is stored, addWert has left the largest row at 0.
    EXPECT_EQ(lauf.validierung.getMaxZeile(), 0);
    lauf.setze("betrag@-2@1@1", "3");
    // The number was already read as 1 above, so a new value must also replace whatever that
    // reading left behind.
    EXPECT_EQ(lauf.regeln.zahl(feld), 3);
}

TEST(ValidierungsKontext, ReadsANumberAsItsTextReadsWhateverItsShape) {
    // Both fractions as they are stored: a zero keeps its denominator, and amounts add up in cents.
    for (const char* text :
         {"0,00", "12,50", "-3", "-0,50", "1.234,5", "1,2.3", "12-3,4", "abc", "", ",",
          "0,000000000000000001", "123456789012345678", "1234567890123456789", "99999999999999999999,99"}) {
        Lauf lauf;
        lauf.setze("betrag@-2@1@1", text);
        const IdentifierImpl feld = id("betrag@-2@1@1");
        const RationalNumber erwartet(text);
        // The second pass proves that adding a cent to the first result did not change the stored
        // number.
        for (int lesung = 0; lesung < 2; ++lesung) {
            RationalNumber gelesen = lauf.regeln.zahl(feld);
            EXPECT_EQ(gelesen.istUngueltig(), erwartet.istUngueltig()) << text;
            EXPECT_EQ(gelesen.toString(), erwartet.toString()) << text;
            EXPECT_EQ(gelesen.getNenner(), erwartet.getNenner()) << text;
            gelesen += RationalNumber("0,01");
            EXPECT_EQ(gelesen.toString(), (RationalNumber(text) += RationalNumber("0,01")).toString())
                << text;
        }
    }
}

TEST(ValidierungsKontext, RecordsTheIndicesOfValidValuesOnly) {
    Lauf lauf({{"posten@-2@1@3", "1"}, {"posten@-2@1@1", "1"}, {"posten@-2@1@5", Lauf::FEHLERHAFT}});
    // A reference, so that it also sees the values set further down.
    const ValidierungsKontext& validierung = lauf.validierung;
    // Row 5 holds a formal error and does not count, which leaves 3 as the largest row.
    EXPECT_EQ(validierung.getMaxZeile(), 3);
    EXPECT_EQ(validierung.getMaxLetzterIndex("posten", {-2, 1}), 3);
    EXPECT_FALSE(validierung.getIndexEbenen().enthaelt(std::vector{-2, 1, 5}));
    EXPECT_EQ(validierung.getMaxPosition(0), 0);
    EXPECT_EQ(validierung.getMaxPosition(2), 1);
    EXPECT_EQ(validierung.anzahlUsb(), 0);

    lauf.setze("miete@3@2@3@4", "1");
    lauf.setze("miete@3@1@1@1", "1");
    EXPECT_EQ(validierung.getMaxLetzterIndex("miete", {3, 2, 3}), 4);
    EXPECT_EQ(validierung.getFeldIndexInfo("miete").maxErsterIndex.at(3), 2);
    EXPECT_EQ(validierung.anzahlInstanzen("Anlage", 3), 2);
    // Values exist in sub-area 3 alone, yet the answer is 3: the highest number counts, not how
    // many are in use.
    EXPECT_EQ(validierung.anzahlUsb(), 3);
    // The first two indices stay as given and the others run from 1 to the largest in the data.
    // These are 3 and 4, from miete@3@2@3@4, though that value lies in another sub-area.
    const IndexBereich offen = lauf.regeln.offenerBereich({2, 2, 2, 2}, 2);
    EXPECT_EQ(offen.getVon(), Kombination({2, 2, 1, 1}));
    EXPECT_EQ(offen.getBis(), Kombination({2, 2, 3, 4}));
}

TEST(ValidierungsKontext, KnowsFormalErrorsByUniqueNameAndInternalUsb) {
    const Lauf lauf({{"/Anlage/anlageBetrag@3@1@1", Lauf::FEHLERHAFT}});
    // The error came in under the path and external sub-area 3; as the first sub-area in the data
    // it is now number 1.
    EXPECT_TRUE(lauf.validierung.isFormalFehlerhaft(id("anlageBetrag@1@1@1")));
    EXPECT_FALSE(lauf.validierung.isFormalFehlerhaft(id("anlageBetrag@3@1@1")));
}

TEST(UsbNummerierung, CountsSubAreasInTheOrderOfTheData) {
    UsbNummerierung nummern(Lauf::probeMeta());
    for (const int usb : {7, 3, 7, 12}) {
        nummern.registriere(IdentifierImpl("anlageBetrag", 1, 1, usb), "1");
    }
    // 7 comes first and gets 1, 3 gets 2, the repeated 7 changes nothing and 12 gets 3. The map is
    // sorted by the external number.
    EXPECT_THAT(nummern.getExternZuIntern(), ElementsAre(Pair(3, 2), Pair(7, 1), Pair(12, 3)));
    // Sub-area 0 stays 0, and betrag keeps its 12 because it is a field without sub-areas.
    EXPECT_THAT(nummern.wandleInIntern({id("anlageNr@0@1@1"), id("anlageNr@12@1@1"), id("betrag@12@1@1")}),
                ElementsAre(id("anlageNr@0@1@1"), id("anlageNr@3@1@1"), id("betrag@12@1@1")));
    EXPECT_EQ(nummern.getExternenIdentifier(id("anlageNr@2@1@1")), id("/Anlage/anlageNr@3@1@1"));
    // Internal number 9 was never given out and falls back to 1.
    EXPECT_EQ(nummern.getExternenIdentifier(id("anlageNr@9@1@1")).getUsb(), 1);
}

TEST(UsbNummerierung, FollowsTheIndexFields) {
    const TestRegelwerk regelwerk(testregelwerk::MIT_USB_INDEX_FELD);
    UsbNummerierung nummern(regelwerk.validierung);
    nummern.registriere(id("anlageNr@1@1@1"), "5");
    nummern.registriere(id("anlageNr@2@1@1"), "9");
    nummern.registriere(id("anlageNr@1@2@1"), "9");
    // Not an index field, so its text is not read as a number; "x" in an index field throws below.
    nummern.registriere(id("anlageBetrag@3@2@1"), "kein Indexfeld");
    // The value of the index field identifies the sub-area: 5 becomes internal 1 and 9 internal 2.
    // In form instance 2 the 9 stands in external sub-area 1, so 1 maps to 2 there and 2 back to
    // 1.
    EXPECT_EQ(nummern.getInterneUsb(id("anlageBetrag@1@2@1")), 2);
    EXPECT_EQ(nummern.getInterneUsb(id("anlageBetrag@1@0@1")), 1);
    EXPECT_EQ(nummern.getExternenIdentifier(id("anlageBetrag@2@1@1")).getUsb(), 2);
    EXPECT_EQ(nummern.getExternenIdentifier(id("anlageBetrag@2@2@1")).getUsb(), 1);
    EXPECT_THROW(nummern.registriere(id("anlageNr@3@1@1"), "x"), boost::bad_lexical_cast);
    EXPECT_FALSE(nummern.hatUsbIndexFehler());

    // The second 5 in form instance 1 is a duplicate. It goes into a copy, so that nummern still
    // has no error when the next case starts.
    UsbNummerierung doppelt = nummern;
    doppelt.registriere(id("anlageNr@3@1@1"), "5");
    EXPECT_TRUE(doppelt.hatUsbIndexFehler());
    // Sub-area 3 of instance 2 has no index value. The question still gets an answer, but the
    // error is noted.
    EXPECT_EQ(nummern.getInterneUsb(id("anlageBetrag@3@2@1")), 3);
    EXPECT_TRUE(nummern.hatUsbIndexFehler());
}

// "/A1" with instance 1 and "/A" with instance 11 would both read "A11" if name and number were
// simply joined. The second 5 would then be a duplicate, and y could be led to external sub-area 2
// instead of 3.
TEST(UsbNummerierung, KeepsFormsApartWhoseNameAndNumberReadAlike) {
    static constexpr MetaContainerDefinition CONTAINER[] = {{"/A1", 20, 3}, {"/A", 20, 3}};
    static constexpr MetaFeldDefinition IN_A1[] = {{0, "x", "1", 1, KANN, {'N', &testregelwerk::GANZZAHL}}};
    static constexpr MetaFeldDefinition IN_A[] = {{1, "y", "1", 1, KANN, {'N', &testregelwerk::GANZZAHL}}};
    static constexpr MetaFeldTabelle FELDER[] = {{"/A1", IN_A1}, {"/A", IN_A}};
    static constexpr std::string_view INDEX_FELDER[] = {"x", "y"};
    RegelwerkDefinition definition = testregelwerk::DEFINITION;
    definition.container = CONTAINER;
    definition.feldTabellen = FELDER;
    definition.regeln = {};
    definition.usbIndexFelderNamen = INDEX_FELDER;
    const TestRegelwerk regelwerk(definition);

    UsbNummerierung nummern(regelwerk.validierung);
    nummern.registriere(id("x@2@1@1"), "5");
    nummern.registriere(id("y@3@11@1"), "5");
    EXPECT_FALSE(nummern.hatUsbIndexFehler());
    EXPECT_EQ(nummern.getExternenIdentifier(id("y@1@11@1")).getUsb(), 3);
}

}  // namespace
}  // namespace vaduravozu_22_0
