/*
 * Checks one rule of the test rule set: which fields it names, and how it turns a concrete
 * instance of its error field into identifiers of the fields it refers to. The error field travels
 * as a pointer inside the parameter list, and a question that does not fit is answered with an
 * exception whose text is compared.
 */
#include "MetaTest.h"

namespace vaduravozu_22_0 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

constexpr const char* MIETER = "/Anlage/Objekt/Zeilen/mieter";
constexpr std::string_view REFERENZEN = "ReferenzierteFeldIdentifier";

class MetaRegelTest : public MetaTest {
protected:
    // Stores just the address, typed as const IIdentifier*, so the identifier must outlive the
    // call that uses the parameter.
    static MetaParameter fuer(const IIdentifier& fehlerfeld) { return {&fehlerfeld}; }

    const IMetaRegel& regel = *meta.getMetaRegel("MieterFehlt");
};

TEST_F(MetaRegelTest, KnowsItsFields) {
    EXPECT_EQ(metaWert<const IMetaFeld*>(regel, "Fehlerfeld"), &feld("mieter"));
    EXPECT_THAT(regel.getRefFelder(),
                ElementsAre(Pair("Anlage", ElementsAre(&feld("mieter"), &feld("miete"))),
                            Pair("Haupt", ElementsAre(&feld("name")))));
    EXPECT_EQ(boost::any_cast<std::string>(regel.getWertParams("Fehlercode", {1})), "200");
}

TEST_F(MetaRegelTest, FillsTheOpenPlacesOfItsReferencesFromTheErrorField) {
    const IdentifierImpl mieter(MIETER, {2, 3, 4}, 7);
    std::vector<IdentifierImpl> referenzen;
    for (const auto& referenz :
         boost::any_cast<ReferenzierteFeldIdentifier>(regel.getWertParams(REFERENZEN, fuer(mieter)))) {
        // Copies each identifier, since the answer that holds them is gone after the loop.
        referenzen.emplace_back(*referenz);
    }
    // From {2, 3, 4} with USB index 7, miete takes over 2, 4 and 7 while its middle index stays at
    // 1; name lies in another form and gets no USB index.
    EXPECT_THAT(referenzen, ElementsAre(mieter, IdentifierImpl("/Anlage/Objekt/Zeilen/miete", {2, 1, 4}, 7),
                                        IdentifierImpl("/Haupt/name", 1, 1, KEIN_USB)));
}

TEST_F(MetaRegelTest, RefusesAnythingButOneConcreteInstanceOfTheErrorField) {
    const std::pair<IdentifierImpl, std::string> faelle[] = {
        {{"mieter", {1, 1, 1}, 1}, "muss das Fehlerfeld sein."},
        {{MIETER, {1, 0, 1}, 1}, "konkrete Indices"},
        {{MIETER, {1, 1, -1}, 1}, "konkrete Indices"},
        {{MIETER, {1, 1, 1}, -1}, "ein konkreter Index"},
        {{MIETER, {1, 1}, 1}, concat("Index-Angaben von ", MIETER, " passen nicht")},
        {{MIETER, {1, 1, 1}, KEIN_USB}, "spezifiziert keinen USB"},
    };
    for (const auto& [fehlerfeld, meldung] : faelle) {
        EXPECT_THAT(fehler(regel, REFERENZEN, fuer(fehlerfeld)), HasSubstr(meldung));
    }
    const std::string falscherTyp = "Falscher Datentyp fuer Parameter (erwartet: IIdentifer.)";
    EXPECT_EQ(fehler(regel, REFERENZEN, {std::string(MIETER)}), falscherTyp);
    // A null pointer of the right type is reported with the same text as a wrong type.
    EXPECT_EQ(fehler(regel, REFERENZEN, {static_cast<const IIdentifier*>(nullptr)}), falscherTyp);
    EXPECT_EQ(fehler(regel, REFERENZEN, {}), "Anzahl der Parameter muss 1 sein");
}

}  // namespace
}  // namespace vaduravozu_22_0
