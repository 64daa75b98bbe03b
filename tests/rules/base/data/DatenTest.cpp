/*
 * Covers the way of a field value from the data through the iterator wrapper to the identifier a
 * check sees, and the collecting of findings at the end. DatenImpl stores and orders the values,
 * the wrapper walks them and writes trace lines, and AktuellerIdentifier reads the wrapper's
 * current identifier without copying it. ErgebnisFacade, in contrast, keeps copies of the
 * identifiers it is given.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "rules/base/Texte.h"
#include "rules/base/data/AktuellerIdentifier.h"
#include "rules/base/data/DatenImpl.h"
#include "rules/base/data/FeldWerteIteratorWrapper.h"
#include "rules/base/findings/ErgebnisFacade.h"
#include "support/RecordingLogger.h"

namespace vaduravozu_22_0 {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(DatenImpl, KeepsFirstValuesAndWalksThemInOrder) {
    DatenImpl daten;
    daten.setWert(IdentifierImpl("B", 1, 1, KEIN_USB), "b");
    daten.setWert(IdentifierImpl("A", {2}, 4), "a");
    // An identifier that is already present keeps its first value, so this call changes nothing.
    daten.setWert(IdentifierImpl("A", {2}, 4), "zu spaet");
    daten.setWert(IdentifierImpl("A", {7, 2, 3}, KEIN_USB), "c");

    std::vector<std::string> gelesen;
    // The wrapper also works without a logger.
    for (FeldWerteIteratorWrapper werte(nullptr, daten.createIterator()); werte.hasNext(); werte.next()) {
        gelesen.push_back(
            concat(daten.getFeldBezeichner(werte.getAktuellenIdentifier()), "=", werte.getWert()));
    }
    // The order is by name and then by USB, with KEIN_USB in front, so c comes first although it
    // was stored last. The printed form leaves out the middle index of 7, 2, 3, fills in 1 for the
    // second index that {2} lacks, and has no at sign without a USB.
    EXPECT_THAT(gelesen, ElementsAre("A/7.3=c", "A/2.1@4=a", "B/1.1=b"));
    EXPECT_EQ(daten.getWert(IdentifierImpl("A", {2}, 4)), "a");
    // An absent value reads as an empty text, not as an error.
    EXPECT_EQ(daten.getWert(IdentifierImpl("A", {2}, 5)), "");
    EXPECT_EQ(daten.getFeldBezeichner(IdentifierImpl::nurName("A")), "A");
    EXPECT_EQ(daten.getFeldBezeichner(IdentifierImpl("A", std::vector<int>{}, 4)), "A@4");
}

TEST(FeldWerteIteratorWrapper, TracesItsMovesAndRefusesToReadPastTheEnd) {
    DatenImpl daten;
    daten.setWert(IdentifierImpl("A", 1, 1, KEIN_USB), "a");
    RecordingLogger logger;
    logger.traceEnabled = true;

    FeldWerteIteratorWrapper werte(&logger, daten.createIterator());
    EXPECT_EQ(werte.getIdentifier().getName(), "A");
    // This moves past the only value, so the next read has nothing to stand on.
    werte.next();
    EXPECT_THROW(werte.getIdentifier(), std::runtime_error);
    // One line for each step, in call order: construction, first read, move, and the refused read,
    // which logs its error as well as throwing.
    EXPECT_THAT(logger.lines,
                ElementsAre(StartsWith("trace: Neuer FeldWerteIteratorWrapper fuer iterator @0x"),
                            StartsWith("trace: Aktuelles Element"), StartsWith("trace: FeldWerteIterator @"),
                            StartsWith("error: Es wird versucht")));
}

// The formal check reads the whole identifier only of some values, and with trace on the wrapper tells
// once for each value which identifier the data gave, however much of it is read.
TEST(AktuellerIdentifier, ReadsAsTheDataOwnIdentifierAndTracesItOnce) {
    DatenImpl daten;
    const IdentifierImpl feld("A", {7, 2, 3}, 4);
    daten.setWert(feld, "a");
    for (const bool trace : {false, true}) {
        RecordingLogger logger;
        logger.traceEnabled = trace;
        const FeldWerteIteratorWrapper werte(&logger, daten.createIterator());
        // This must not outlive the wrapper, since it refers to the wrapper's identifier.
        const AktuellerIdentifier aktuell(werte);
        EXPECT_EQ(aktuell.getUsb(), 4) << trace;
        EXPECT_THAT(aktuell.sicht().indices, ElementsAre(7, 2, 3)) << trace;
        EXPECT_EQ(IdentifierImpl(aktuell), feld) << trace;
        EXPECT_EQ(IdentifierImpl(*aktuell.clone()), feld) << trace;

        // Several reads have gone before, and each could have added a line of its own; one is
        // expected with trace and none without.
        const auto getraced = std::count_if(
            logger.lines.begin(), logger.lines.end(),
            [](const std::string& zeile) { return zeile.starts_with("trace: Aktuelles Element"); });
        EXPECT_EQ(getraced, trace ? 1 : 0);
        // Comparing addresses proves that no copy is made, which equal values would not show.
        EXPECT_EQ(&aktuell.identifier(), &werte.getAktuellenIdentifier()) << trace;
        EXPECT_EQ(&aktuell.getName(), &aktuell.identifier().getName()) << trace;
    }
}

TEST(ErgebnisFacade, CopiesFindingsAndCountsThemByCategory) {
    ErgebnisFacade ergebnis;
    IdentifierImpl feld("/V/A", 1, 1, KEIN_USB);
    ergebnis.addFehler("regel", "1", feld, IdentifierImpl::nurName("A"), "text",
                       Fehlerkategorie::WERT_FEHLER);
    // The renaming comes after the first finding was added; that entry must still say "/V/A", so
    // the facade may not hold a reference to feld.
    feld.setName("B");
    ergebnis.addHinweis("regel", "2", feld, feld, "text", Fehlerkategorie::WERT_FEHLER);
    ergebnis.addFehler("regel", "3", feld, feld, "text", Fehlerkategorie::AUSLASSUNGS_FEHLER);

    // The count goes by category alone: one error and one hint make 2.
    EXPECT_EQ(ergebnis.getAnzahl(Fehlerkategorie::WERT_FEHLER), 2);
    EXPECT_THAT(ergebnis.getEintraege().at(0),
                testing::FieldsAre("1", ErgebnisFacade::Art::FEHLER, "regel", "text",
                                   IdentifierImpl("/V/A", 1, 1, KEIN_USB), IdentifierImpl::nurName("A"),
                                   Fehlerkategorie::WERT_FEHLER));
    EXPECT_EQ(ergebnis.getEintraege().at(1).art, ErgebnisFacade::Art::HINWEIS);
}

}  // namespace
}  // namespace vaduravozu_22_0
