/*
 * Checks how processing steps are chained: the composite that runs several steps on one block, the
 * loop that runs a step on every block of a request, and the adapter that narrows a block to a
 * declaration. Scripted steps return given codes and a recording progress object notes what is
 * reported, so the tests can tell both the final code and how far the processing got.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pomu2/steps/ProcessingSteps.h"
#include "support/Steuerfall.h"

namespace tarvik::pomu2 {
namespace {

using namespace ergebniscode;
using test::Steuerfall;
using testing::ElementsAre;

/// Answers its codes one after the other.
struct Antworten : INutzdatenProcessingStep {
    explicit Antworten(std::vector<int> antworten) : codes(std::move(antworten)) {}
    // Files one finding per call whatever the code, which lets a test see under which block it
    // ends up. at() throws if the step is called more often than it has codes, so running on too
    // far cannot go unnoticed.
    int process(POMUDaten&, const Umgebung& umgebung) override {
        umgebung.ergebnis.addPruefFehler(1);
        return codes.at(aufrufe++);
    }

    std::vector<int> codes;
    std::size_t aufrufe = 0;
};

// Writes each report as one line of title, text and number, and drops the remaining arguments.
struct Fortschritt : iface::IFortschritt {
    void beginne(std::string_view titel, std::string_view, std::string_view, int anzahl) override {
        zeilen.push_back(concat(titel, ' ', anzahl));
    }
    void schrittErledigt(std::string_view titel, std::string_view text, std::string_view, int i) override {
        zeilen.push_back(concat(titel, ' ', text, ' ', i));
    }

    std::vector<std::string> zeilen;
};

TEST(Composite, GoesOnAfterFindingsAndStopsAtAnyOtherCode) {
    // BEFUNDE is remembered and not overwritten by a later OK, while any other code ends the run
    // at once: in the third case FALSCHE_DATENART comes second, so the third step is not called.
    // An empty composite answers OK and still writes both debug lines.
    const struct {
        std::vector<int> codes;
        int antwort;
        std::size_t aufrufe;
    } cases[] = {
        {{}, OK, 0}, {{BEFUNDE, OK}, BEFUNDE, 2}, {{BEFUNDE, FALSCHE_DATENART, OK}, FALSCHE_DATENART, 2}};
    for (const auto& c : cases) {
        Steuerfall fall;
        fall.logger.debugEnabled = true;
        const auto schritt = std::make_shared<Antworten>(c.codes);
        NutzdatenProcessingSteps schritte(&fall.logger, "X");
        for (std::size_t i = 0; i < c.codes.size(); ++i) {
            // The same object is added each time, so its counter covers all positions and hands
            // out the codes in order.
            schritte.add(schritt);
        }
        EXPECT_EQ(schritte.process(fall.erklaerung, fall.umgebung), c.antwort);
        EXPECT_EQ(schritt->aufrufe, c.aufrufe);
        EXPECT_THAT(fall.logger.texte("debug"),
                    ElementsAre("Beginne Verarbeitung von X", "Beende Verarbeitung von X"));
    }
}

TEST(LoopNutzdaten, ReportsEachFinishedBlockAndFilesFindingsUnderTheirBlock) {
    Steuerfall fall;
    const POMUDaten& zweiter = fall.addBlock("2");
    fall.addBlock("3");
    fall.addBlock("4");
    Fortschritt fortschritt;
    fall.umgebung.fortschritt = &fortschritt;
    // Four blocks but three codes: the third code stops the loop, so the fourth block is never
    // processed. Only the two blocks that finished are reported, the one with findings among them,
    // but not the one that stopped the loop.
    LoopNutzdaten loop(nullptr, std::make_shared<Antworten>(std::vector{BEFUNDE, OK, UNERWARTETE_ELEMENTE}));

    EXPECT_EQ(loop.process(fall.anfrage, fall.umgebung), UNERWARTETE_ELEMENTE);
    EXPECT_THAT(fortschritt.zeilen, ElementsAre("Beginne Validierung 4", "Validiert: Steuerfall (0) 0",
                                                "Validiert: Steuerfall (1) 1"));
    // Each processed block filed one finding, so index 1 belongs to the second block and must
    // point to it.
    EXPECT_EQ(fall.ergebnis.getFehler().at(1).nutzdaten, &zweiter);
}

TEST(ProcessingSteps, RefuseDataOfAnotherKind) {
    Steuerfall fall;
    POMUDaten keineErklaerung("");
    ErklProcessingStepAdapter adapter(&fall.logger, ErklProcessingSteps::create(nullptr));
    EXPECT_EQ(adapter.process(keineErklaerung, fall.umgebung), INKONSISTENTER_ZUSTAND);

    LoopNutzdaten loop(&fall.logger, NutzdatenProcessingSteps::create(nullptr));
    // Adds a null entry behind the valid block. The empty composite passes the first block, and
    // the loop then has to refuse the entry rather than hand it on. Without any list, below, it
    // refuses as well.
    static_cast<POMUNutzdatenListe&>(*fall.anfrage.nutzdaten).add(nullptr);
    EXPECT_EQ(loop.process(fall.anfrage, fall.umgebung), INKONSISTENTER_ZUSTAND);
    fall.anfrage.nutzdaten.reset();
    EXPECT_EQ(loop.process(fall.anfrage, fall.umgebung), INKONSISTENTER_ZUSTAND);
    // One message for each of the three refusals.
    EXPECT_EQ(fall.logger.texte("error").size(), 3U);
}

}  // namespace
}  // namespace tarvik::pomu2
