/*
 * Checks what a rule reports and what it asks of the application's own conditions. Each test
 * builds a Lauf, sets up the context through lauf.validierung and then calls lauf.regeln as a rule
 * would. Messages arrive in lauf.ergebnis with names and placeholders already resolved, while the
 * conditions are mocks that check the arguments they get. In both groups setNeueSchnittstelle
 * decides how fields are named.
 */
#include "rules/base/Ausnahmen.h"
#include "rules/runtime/evaluation/Lauf.h"

namespace vaduravozu_22_0 {
namespace {

using namespace testing;

class MockBedingung : public IApplikationsBed {
public:
    MOCK_METHOD(bool, istErfuellt,
                (const IDaten&, const IIdentifier&, const IdentifierZeiger&, const IdentifierZeiger&,
                 ILogger&),
                (const, override));
};

// Takes keys instead of identifiers: betrag@-2@1@1 arrives here as FeldSchluessel("betrag", 1, 1).
class MockAlteBedingung : public IApplikationsBedAlt {
public:
    MOCK_METHOD(bool, istErfuellt,
                (const IDatenAlt&, const FeldSchluessel&, const std::set<FeldSchluessel>&,
                 const std::set<FeldSchluessel>&, ILogger&),
                (const, override));
};

TEST(Meldungen, NameRuleAndFieldAsTheInterfaceWantsThem) {
    Lauf lauf;
    // External sub-area 3 is the first to be registered and so becomes internal 1, the number the
    // messages below are raised with.
    lauf.validierung.getUsbNummerierung().registriere(id("anlageNr@3@1@1"), "1");
    lauf.regeln.fuegeMeldungEin("anlageNr", {1, 2, 1}, "7", "Nr. $#0$");
    // From here on a message carries the rule's bare name, the field's unique name and external
    // sub-area 3 instead of the paths and internal sub-area 1.
    lauf.validierung.setNeueSchnittstelle(false);
    lauf.regeln.beginneRegel("/Anlage/Tipp", Regelart::HINWEIS, true);
    lauf.regeln.fuegeMeldungEin("anlageNr", {1, 2, 1}, "8", Fehlerkategorie::AUSLASSUNGS_FEHLER, "Text");

    EXPECT_THAT(lauf.ergebnis.getEintraege(),
                ElementsAre(FieldsAre("7", ErgebnisFacade::Art::FEHLER, "/Haupt/Regel", "Nr. 2",
                                      id("/Anlage/anlageNr@1@2@1"), id("/Anlage/anlageNr@1@2@1"),
                                      Fehlerkategorie::WERT_FEHLER),
                            FieldsAre("8", ErgebnisFacade::Art::HINWEIS, "Tipp", "Text", id("anlageNr@3@2@1"),
                                      id("anlageNr@3@2@1"), Fehlerkategorie::AUSLASSUNGS_FEHLER)));
}

// Dollar signs in an exception's text are plain characters, so what() has to follow the fixed
// prefix unchanged.
TEST(Meldungen, AnExceptionTextIsNotResolved) {
    Lauf lauf;
    lauf.regeln.fuegeAuswertungsfehlerEin(id("betrag@-2@1@1"), "7", std::runtime_error("5 $ und $#9$"));
    EXPECT_EQ(lauf.ergebnis.getEintraege().at(0).text,
              "Es trat ein Fehler beim Auswerten der Datenprüfung auf: 5 $ und $#9$"_latin9);
}

TEST(Meldungen, Placeholders) {
    const Lauf lauf({{"posten@-2@1@3", "4,50"}});
    const IdentifierImpl feld = id("postenText@-2@1@3");
    // For @-2@1@3, #0 is the first index, 1, and #1 the row, 3; a blank before '#' or a missing
    // last dollar sign does no harm. A negative row becomes 0, as in 3 - 5, and a sum may exceed
    // int. '.Wert' inserts the value, or 0 where none is stored; without it the path, the index
    // and the first row of the range are written.
    const std::pair<const char*, const char*> faelle[] = {
        {"a$$b", "a$b"},
        {"$#0$/$ #1", "1/3"},
        {"$#Zeile+1$ $#-5$ $#+2147483647$", "4 0 2147483650"},
        // The distance is read as strtol reads it: blanks, a sign, digits; the row is 3.
        {"$#+-3$ $#+ 2$ $#- 1$", "0 5 2"},
        {"$#+\t2x$ $#+ -5$ $#-x1$ $#+$", "5 0 3 3"},
        // Split at every '+', or else at every '-': the distance is what stands between the first two.
        {"$#-+1$ $#--1$ $#+ +2$ $#+2-1$", "4 3 3 5"},
        {"$#LfdNr.AnlageNBez$", "steuerpflichtige Person/Ehemann/Lebenspartner(in) A"},
        {"$posten@e@e@z.Wert$ $betrag@e@e@1.Wert$", "4,50 0"},
        {"$posten@e@e@2-4$", "$/Haupt/Liste/posten/1.2$"}};
    for (const auto& [text, erwartet] : faelle) {
        EXPECT_EQ(lauf.regeln.ersetzePlatzhalter(text, feld), erwartet);
    }
    // Behind the sub-area there are just the indices #0 and #1, and no description exists for a
    // third instance.
    EXPECT_THROW(lauf.regeln.ersetzePlatzhalter("$#2$", feld), std::out_of_range);
    EXPECT_THROW(lauf.regeln.ersetzePlatzhalter("$#LfdNr.AnlageNBez$", id("posten@-2@3@1")),
                 std::out_of_range);
}

TEST(Applikationsbedingung, SeesThePathTheErrorsAndInAPartialValidationTheChanges) {
    Lauf lauf({{"summe@-2@1@1", Lauf::FEHLERHAFT}});
    const IdentifierImpl feld = id("betrag@-2@1@1");
    const MockBedingung bedingung;
    lauf.validierung.setApplikationsBedingungen({{"Neu", &bedingung}});
    // Has no effect yet: in a full validation the condition gets an empty set of changes.
    lauf.validierung.setRelevanteFelder({&feld});
    EXPECT_CALL(bedingung, istErfuellt(Ref(lauf.daten), Property(&IIdentifier::getName, "/Haupt/betrag"),
                                       IsEmpty(), SizeIs(1), _))
        .WillOnce(Return(true));
    EXPECT_EQ(lauf.regeln.applikationsbedingung("Neu", feld), WAHR);

    lauf.teilvalidierung({"betrag@-2@1@1"});
    // The set holds the same pointer that setRelevanteFelder got, so feld has to outlive the
    // calls.
    EXPECT_CALL(bedingung, istErfuellt(_, _, ElementsAre(&feld), _, _)).WillOnce(Return(false));
    EXPECT_EQ(lauf.regeln.applikationsbedingung("Neu", feld), FALSCH);

    const IDatenAlt datenAlt;
    const MockAlteBedingung alte;
    // "Neu" is registered on both sides, so this switch alone decides which mock is asked.
    lauf.validierung.setNeueSchnittstelle(false);
    lauf.validierung.setDatenAlt(datenAlt);
    lauf.validierung.setApplikationsBedingungenAlt({{"Neu", &alte}});
    EXPECT_CALL(alte, istErfuellt(_, FeldSchluessel("betrag", 1, 1), _,
                                  ElementsAre(FeldSchluessel("summe", 1, 1)), _))
        .WillOnce(Return(true));
    EXPECT_EQ(lauf.regeln.applikationsbedingung("Neu", feld), WAHR);
}

TEST(Applikationsbedingung, ThatIsMissingOrThrowsFailsTheRule) {
    Lauf lauf;
    const MockBedingung bedingung;
    const auto frage = [&] { lauf.regeln.applikationsbedingung("Neu", id("betrag@-2@1@1")); };
    EXPECT_THAT(frage, ThrowsMessage<ValidatorException>(
                           Eq("Fehler für Applikation <test> Datenart <99> VeranlagungsJahr <2014>: "
                              "Applikationsbedingung 'Neu' für Regel '/Haupt/Regel' fehlt"_latin9)));

    lauf.validierung.setApplikationsBedingungen({{"Neu", &bedingung}});
    // An int has no what(), hence the second log line without a reason. A missing condition logs
    // nothing, as the two lines below are the whole log.
    EXPECT_CALL(bedingung, istErfuellt).WillOnce(Throw(std::runtime_error("x"))).WillOnce(Throw(7));
    EXPECT_THROW(frage(), ValidatorException);
    EXPECT_THROW(frage(), ValidatorException);
    EXPECT_THAT(
        lauf.logger.lines,
        ElementsAre("error: Applikationsbedingung 'Neu' in Regel '/Haupt/Regel' wirft Exception: 'x'.",
                    "error: Applikationsbedingung 'Neu' in Regel '/Haupt/Regel' wirft unbekannte Exception"));
}

}  // namespace
}  // namespace vaduravozu_22_0
