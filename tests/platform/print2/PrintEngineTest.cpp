/*
 * Drives the print engine end to end: a test sets field values and a template, prints into the
 * fixture's folder and reads the text back out of the PDF. Two classes that the engine finds by
 * registered name take part. Begleiter is called back during the walk over the form and leaves
 * what it sees in variables, while Fixierung exports field values under names of its own; the rows
 * of the template read both through `${...}`. Successful prints are judged by their text, failing
 * ones by return code, log and the files left behind.
 */
#include <algorithm>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/print2/DruckFixture.h"
#include "platform/print2/FormatFixationExternalClass.h"
#include "platform/print2/IteratorAttendant.h"
#include "platform/print2/PrintException.h"
#include "util/Strings.h"
#include "util/text/Latin9.h"

namespace tarvik::print2 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;
using Scope = FormatState::variable_scope_t;

/// Publishes each field as "wert", and keeps a trace of the walk in the global "spur".
struct Begleiter : IteratorAttendant {
    // Appends one step and a blank to the global variable, which has no value before the first
    // step. Instance 1 of F followed by a block gives "F1 block ".
    static void merke(FormatState& state, std::string_view schritt) {
        FormatStateVariables& global = *state.getVariables(Scope::GLOBAL);
        global.setStringVariable("spur", concat(global.getStringVariable("spur").value_or(""), schritt, " "));
    }
    void beginPrintout(FormatState& state, const Group& group, unsigned nummer) override {
        merke(state, concat(group.getTemplate().getDefinition().getName(), nummer));
    }
    void beginSubArea(FormatState& state, const Group&, int usb) override {
        merke(state, concat("usb", usb));
    }
    void beginBlock(FormatState& state, const Group&) override { merke(state, "block"); }
    void beginMultiBlock(FormatState& state, const Group&, int zeile) override {
        merke(state, concat(zeile));
    }
    void beginField(FormatState& state, const Field&, const DataField& feld) override {
        // The local scope ends with the field, so a row outside it sees no value: "Kopf${wert}" in
        // the walk test prints a bare "Kopf", not "Kopfa1".
        state.getVariables(Scope::LOCAL)->setStringVariable("wert", feld.getWert());
    }
};

struct Fixierung : FormatFixationExternalClass {
    void evaluate(FormatState& state, const std::list<std::string>&, const SimplyTypedMap& parameter,
                  SimplyTypedMap& exporte) override {
        // The parameter comes from a `<variable>` element inside the `<fixierungsklasse>`, which
        // lets a template provoke a failure while the print is running.
        if (parameter.hasVariable("wirf")) {
            throw PrintException("kaputt", "Datei.cpp", 1);
        }
        // "a" arrives with its prefix as "A=...". "fehlt" has no value, and its export prints as
        // nothing, without the "B=".
        exportDataField(state, "a", exporte, "export.a", false, "A=");
        exportDataField(state, "fehlt", exporte, "export.fehlt", true, "B=");
    }
};

constexpr std::string_view WERT = R"(<zeile stil="s"><zelle>${wert}</zelle></zeile>)";
constexpr std::string_view FIXIERUNG = R"(<fixierungsklasse klassenname="Fixierung"/>)";

struct PrintEngineTest : DruckFixture {
    PrintEngineTest() {
        komponenten = "Haupt";
        IObjectRegistry& registry = engine->getObjectRegistry();
        registry.registerAllocator("AllocatorBegleiter", std::make_unique<Allocator<Fixierung>>());
        // The second registration under this name has to replace the first. Otherwise the
        // component would be a Fixierung, and the failure case that names Begleiter as its
        // fixation class would find a fitting one.
        registry.registerAllocator("AllocatorBegleiter", std::make_unique<Allocator<Begleiter>>());
        registry.registerAllocator("AllocatorFixierung", std::make_unique<Allocator<Fixierung>>());
    }

    // Declares the component that `komponenten` asks for and the template "wert" that the fields
    // use. `vorher` goes behind them, still ahead of the content.
    std::string mitBegleiter(std::string_view inhalt, std::string_view vorher = "") const {
        return vorlage(
            inhalt, concat(R"(<komponente name="Haupt" klassenname="Begleiter"/><vorlage name="wert">)", WERT,
                           "</vorlage>", vorher));
    }
    std::string text(std::string_view inhalt, std::string_view vorher = "") {
        EXPECT_EQ(drucke(mitBegleiter(inhalt, vorher)), 0) << testing::PrintToString(logger.zeilen);
        // Takes the newest file, since a test may print several times. With no file at all, 0 - 1
        // wraps to the largest index and `at` throws, which ends the test.
        return test::pdfText(auftrag.dateien.at(auftrag.dateien.size() - 1));
    }
};

TEST_F(PrintEngineTest, WalksInstancesSubAreasAndRowsAndLosesNoValueOfTheForm) {
    daten.eintraege = {{"/F/a", "a1"},
                       {"/F/a", "doppelt", {1, 2}},
                       {"/F/a", "a2", {2, 1}},
                       {"/F/a", "usb", {1, 1}, 7},
                       {"/F/r", "r", {1, 2147483647}},
                       {"/F/s", "s", {1, 3}},
                       {"/FF/geheim", "fremd"}};
    const std::string_view inhalt = R"(
        <vordruck name="F">
          <feld id="a" vorlage="wert"/>
          <block><zeile stil="s"><zelle>Kopf${wert}</zelle></zeile>
            <mehrfachangabe><feld id="r" vorlage="wert"/><feld id="s" vorlage="wert"/></mehrfachangabe>
          </block>
        </vordruck>
        <rest name="F" vorlage="wert"/>
        <zeile stil="s"><zelle>${spur}</zelle></zeile>)";
    // Instance 1 gives a1, the block's heading, then row 3 before row 2147483647, though r stands
    // before s in the template; rows without values are not visited. Sub area 7 follows, then
    // instance 2. "doppelt", at an index that the form does not reach, is left for `<rest>`, while
    // "/FF/geheim" must not appear there, as its path merely begins with the same letter.
    const std::string erwartet = "a1 Kopf s r usb a2 doppelt F1 block 3 2147483647 usb7 F2";

    EXPECT_THAT(text(inhalt), StartsWith(erwartet));
    EXPECT_THAT(text(inhalt), StartsWith(erwartet)) << "the second printout has new variables";
}

TEST_F(PrintEngineTest, PrintsWhatTheFixationExportsAndNeverExpandsAValue) {
    daten.eintraege = {{"/F/a", std::string("Größe (€\\ Œ ${export.a}"_latin9)}};
    anfrage.parameter.vorschau = true;

    // The value itself contains "${export.a}" and has to come out literally, so text put in for a
    // variable is not searched for variables again. The closing 1 is the print mode with
    // `vorschau` set.
    EXPECT_THAT(
        text(
            R"(<zeile stil="s"><zelle>${export.a}|${export.fehlt}|${tarvikprint.druckmodus}</zelle></zeile>)",
            FIXIERUNG),
        StartsWith("A=Größe (€\\ Œ ${export.a}||1"));
    EXPECT_THAT(logger.zeilen, IsEmpty());
}

TEST_F(PrintEngineTest, WrapsAHugeWordOverPagesAndCutsItOnlyInTheMargin) {
    constexpr std::size_t LAENGE = 100'000;
    daten.eintraege = {{"/F/a", std::string(LAENGE, 'x')}};
    const std::string vorher = concat(FIXIERUNG, R"(<stil name="k" groesse="8" zeilen="1"/>
        <rand oben="20"><zeile stil="k"><zelle>S${seite.nummer}/${seite.anzahl} ${export.a}</zelle></zeile></rand>)");
    text(
        R"(<block><zeile stil="s" wiederholen="ja"><zelle>Kopf</zelle></zeile><feld id="a" vorlage="wert"/></block>)",
        vorher);

    // What lies outside the margins is not read here.
    const std::string rumpf = test::pdfText(auftrag.dateien[0], "-x 50 -y 60 -W 495 -H 722");
    // The text of each page ends in a form feed, so counting those counts the pages. The area read
    // starts at y = 60, below the margin row, whose own x's would otherwise spoil the sum.
    const auto seiten = std::count(rumpf.begin(), rumpf.end(), '\f');
    EXPECT_EQ(std::count(rumpf.begin(), rumpf.end(), 'x'), LAENGE);
    // "Kopf" holds the single K of the body, so equality means that the repeated row stands once
    // on every page.
    EXPECT_EQ(std::count(rumpf.begin(), rumpf.end(), 'K'), seiten);
    // The margin style allows one line. The huge word does not fit behind the page number and
    // gives way to "...", and page 2 already has to know the final page count.
    EXPECT_THAT(test::pdfText(auftrag.dateien[0], "-f 2 -l 2 -W 595 -H 60"),
                StartsWith(concat("S2/", seiten, "...")));
}

TEST_F(PrintEngineTest, AFailureIsACodeAndALineAndLeavesNoFile) {
    const std::string fremd = ordner.pfad / "fremd.txt";
    std::ofstream(fremd) << "geheim";
    // A chain in which v1 uses v0 and so on up to v1000. It has no cycle, unlike the template v
    // that uses itself, and is refused for its depth.
    std::string tief;
    for (int i = 0; i < 1000; ++i) {
        tief += concat(R"(<vorlage name="v)", i + 1, R"("><verwende vorlage="v)", i, R"("/></vorlage>)");
    }
    // Faults of the template, among them an external entity naming an existing file, give
    // DRUCKVORLAGE. An exception from the fixation gives ABBRUCH, and a file name that is empty,
    // leaves the folder or is too long gives AUSGABE.
    const std::pair<std::string, int> faelle[] = {
        {"", druckfehler::DRUCKVORLAGE},
        {"<tarvikprint>", druckfehler::DRUCKVORLAGE},
        {concat("<!DOCTYPE tarvikprint [<!ENTITY e SYSTEM '", fremd, "'>]>",
                mitBegleiter(R"(<zeile stil="s"><zelle>&e;</zelle></zeile>)")),
         druckfehler::DRUCKVORLAGE},
        {mitBegleiter("<unbekannt/>"), druckfehler::DRUCKVORLAGE},
        {mitBegleiter("<zelle/>"), druckfehler::DRUCKVORLAGE},
        {mitBegleiter(WERT, R"(<stil name="t" groesse="nan"/>)"), druckfehler::DRUCKVORLAGE},
        {mitBegleiter(WERT, R"(<vorlage name="v"><verwende vorlage="v"/></vorlage>)"),
         druckfehler::DRUCKVORLAGE},
        {mitBegleiter(WERT, R"(<vorlage name="v0"/>)" + tief), druckfehler::DRUCKVORLAGE},
        {vorlage(WERT), druckfehler::DRUCKVORLAGE},
        {mitBegleiter(WERT, R"(<fixierungsklasse klassenname="Begleiter"/>)"), druckfehler::DRUCKVORLAGE},
        {mitBegleiter(R"(<feld id="nie"><bedingtevorlage><alternative><bedingung auswerten="Fehlt"/>
                         </alternative></bedingtevorlage></feld>)"),
         druckfehler::DRUCKVORLAGE},
        {mitBegleiter(
             WERT, R"(<fixierungsklasse klassenname="Fixierung"><variable name="wirf"/></fixierungsklasse>)"),
         druckfehler::ABBRUCH},
        {util::replaceAll(mitBegleiter(WERT), "a.pdf", "../a.pdf"), druckfehler::AUSGABE},
        {util::replaceAll(mitBegleiter(WERT), "a.pdf", ""), druckfehler::AUSGABE},
        // Fails only when the finished file is to get its name.
        {util::replaceAll(mitBegleiter(WERT), "a.pdf", std::string(300, 'a')), druckfehler::AUSGABE},
    };
    for (const auto& [xml, code] : faelle) {
        logger.zeilen.clear();
        EXPECT_EQ(drucke(xml), code) << xml.substr(0, 1000);
        // Exactly one line for each failure, which is why the log is emptied before every print.
        EXPECT_THAT(logger.zeilen, ElementsAre(StartsWith("error: FEHLER: ")));
    }
    EXPECT_EQ(engine->erstellePdf(anfrage, daten, mitBegleiter(WERT), false, nullptr),
              druckfehler::KEIN_DRUCKAUFTRAG);
    // Stays behind the other prints, because it points the order at a folder that does not exist.
    auftrag.ordner /= "fehlt";
    EXPECT_EQ(drucke(mitBegleiter(WERT)), druckfehler::AUSGABE);
    EXPECT_THAT(auftrag.dateien, IsEmpty());
    EXPECT_THAT(ordner.dateien(), ElementsAre("fremd.txt"));
}

TEST_F(PrintEngineTest, BlocksOfOneRequestDoNotOverwriteEachOther) {
    dateiname = "ä.pdf";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(drucke(mitBegleiter(WERT), true), 0);
    }
    // The first print keeps the plain name; later ones get their number ahead of the extension,
    // starting at 2.
    EXPECT_THAT(ordner.dateien(), UnorderedElementsAre("ä.pdf", "ä_2.pdf", "ä_3.pdf"));
}

}  // namespace
}  // namespace tarvik::print2
