/*
 * Runs the print service against a fake engine and checks the view of the data that the engine is
 * given. The fixture joins a prepared request with that engine, so a test changes the request or
 * the engine's answer, prints and looks at the recorded calls, the result code and the log. Data
 * problems have to surface before the engine is called, and engine failures have to end the run.
 * The choice of page template is tested separately, with a fake file system.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "pomu2/services/PrintUtils.h"
#include "support/Druckstand.h"

namespace tarvik::pomu2 {
namespace {

using namespace iface::ergebniscode;
using testing::ElementsAre;
using testing::EndsWith;

/// Knows the files "lesbar" and "gesperrt".
struct FakeDatei : iface::IFileSystemObject {
    std::string name;

    void setPfad(std::string_view pfad) override { name = pfad; }
    // "gesperrt" passes as a file here but fails on reading, which separates a missing file from
    // an unreadable one.
    int pruefePfad() const override { return name == "lesbar" || name == "gesperrt" ? IST_DATEI : 0; }
    bool leseDatei(std::string& inhalt) const override {
        // The text is written even when reading fails. A caller that ignored the result would use
        // "aus Datei" for "gesperrt", and the template test would notice.
        inhalt = "aus Datei";
        return name == "lesbar";
    }
};

struct PrintTest : testing::Test, test::Druckstand {
    test::FakePrintEngine engine;

    int drucke() {
        // Clears earlier calls so that a test can print repeatedly and see just the latest run.
        // The log is not cleared and keeps growing.
        engine.aufrufe.clear();
        return PrintUtils::doPrinting(anfrage, engine, defdaten, nullptr, "", validator, &logger);
    }
};

// The unreadable sub-area belongs to a field with no value in the block, and the run stops before
// the engine sees anything.
TEST_F(PrintTest, RefusesABlockThatLacksTheValueOfAnUnreadableSubArea) {
    erklaerung.addNotParsableUntersachbereich(feld("6001201"), "x");
    EXPECT_EQ(drucke(), iface::ergebniscode::ALLGEMEINER_FEHLER);
    EXPECT_TRUE(engine.aufrufe.empty());
}

TEST_F(PrintTest, TheViewAnswersFromTheMetadata) {
    EXPECT_EQ(daten.getKennzahl(feld("6001201")), "159");
    EXPECT_EQ(daten.getFeldtyp(feld("6001201")), "GeldBetragMitCent");
    EXPECT_EQ(daten.getNachkommastellen(feld("6001201")), 2);
    // A known field without decimal places gives -1, an unknown one gives 0 and a warning.
    EXPECT_EQ(daten.getNachkommastellen(feld("6000016")), -1);
    EXPECT_EQ(daten.getFormat(feld("6000016")), "");
    EXPECT_EQ(daten.getSonderdruck(feld("6000016")), "");
    EXPECT_FALSE(daten.isErsteSeiteFeld(feld("6000016")));
    EXPECT_EQ(daten.getOberflaechenwert("6000604", "2"), "Ehefrau/Lebenspartner(in) B");
    // A code without a display text comes back unchanged, as does the value of a field that has no
    // such texts.
    EXPECT_EQ(daten.getOberflaechenwert("6000604", "4"), "4");
    EXPECT_EQ(daten.getOberflaechenwert("6000016", "2"), "2");
    EXPECT_THAT(logger.zeilen, ElementsAre());

    EXPECT_EQ(daten.getNachkommastellen(POMUIdentifier("fremd")), 0);
    EXPECT_THAT(logger.zeilen,
                ElementsAre("info: WARNUNG: Meta-Informationen zum Feld fremd nicht gefunden"));
    std::string pfad;
    EXPECT_TRUE(daten.getPfadName("6000016", pfad));
    // A failed lookup leaves the path from the call before in place.
    EXPECT_FALSE(daten.getPfadName("fremd", pfad));
    EXPECT_EQ(pfad, "/KAVO/AnlKavo801/6000016");
}

// The first row is the one with indices {1, 1}. The walk skips a and b{1, 0}, starts at b{1, 1}
// and runs on past b to the end. c has only a second row, so it neither exists in this sense nor
// offers a start, and the failed call leaves the iterator at b.
TEST_F(PrintTest, TheViewIteratesFromAFieldsFirstRow) {
    erklaerung.addWert(POMUIdentifier("a"), "0");
    erklaerung.addWert(POMUIdentifier("b", {1, 0}), "0");
    erklaerung.addWert(POMUIdentifier("b"), "1");
    erklaerung.addWert(POMUIdentifier("b", {1, 2}), "2");
    erklaerung.addWert(POMUIdentifier("c", {1, 2}), "3");

    std::shared_ptr<iface::IPrintDatenIterator> iterator;
    ASSERT_TRUE(daten.createIteratorAbFeld("b", iterator));
    EXPECT_FALSE(daten.createIteratorAbFeld("c", iterator));
    EXPECT_FALSE(daten.existiertFeld("c"));
    std::string werte;
    for (; iterator->hasNext(); iterator->next()) {
        werte += iterator->getIdentifier().getName() + daten.getWert(iterator->getIdentifier());
    }
    EXPECT_EQ(werte, "b1b2c3");
}

TEST_F(PrintTest, TheEmbeddedTemplateServesUnlessTheSettingLeadsToAnother) {
    const Bytef innen[] = {'i', 'n', 'n', 'e', 'n'};
    std::vector<unsigned char> gepackt(64);
    // compress reads the capacity from this variable and writes the packed length back into it.
    uLongf laenge = gepackt.size();
    ASSERT_EQ(compress(gepackt.data(), &laenge, innen, sizeof innen), Z_OK);
    const DruckvorlageBeschreibung beschreibung{.groesse = sizeof innen};
    const test::FakeFactory<FakeDatei> dateien;
    test::FakeEinstellungen einstellungen;
    std::string vorlage;

    // Text that starts like XML, even after a blank, is itself the template; other text is a path.
    // An empty setting selects the embedded template silently, an unusable path selects it with
    // one error.
    const std::tuple<const char*, const char*, std::size_t> faelle[] = {{"", "innen", 0},
                                                                        {" <?xml x", " <?xml x", 0},
                                                                        {"lesbar", "aus Datei", 0},
                                                                        {"gesperrt", "innen", 1},
                                                                        {"fehlt", "innen", 1}};
    for (const auto& [einstellung, erwartet, fehler] : faelle) {
        einstellungen.texte["test.druckvorlage"] = einstellung;
        logger.zeilen.clear();
        EXPECT_TRUE(PrintUtils::getPageDescription(gepackt, beschreibung, vorlage, &einstellungen, &logger));
        EXPECT_EQ(vorlage, erwartet);
        EXPECT_EQ(logger.texte("error").size(), fehler) << einstellung;
    }
    // Half a stream cannot be unpacked, and with no settings there is nothing else to use. Until
    // here the unused rest of the 64 bytes was passed along without harm.
    gepackt.resize(laenge / 2);
    EXPECT_FALSE(PrintUtils::getPageDescription(gepackt, beschreibung, vorlage, nullptr, nullptr));
}

TEST_F(PrintTest, PrintsEachBlockUntilOneFails) {
    EXPECT_EQ(drucke(), OK);
    EXPECT_THAT(engine.aufrufe, ElementsAre("1"));
    addBlock("2");
    EXPECT_EQ(drucke(), OK);
    // The plus appears on the last block too, so it marks a run of several blocks and not that
    // more will follow.
    EXPECT_THAT(engine.aufrufe, ElementsAre("1+", "2+"));

    engine.drucke = [](const iface::IPrintDaten&) { return 7; };
    // The engine's code is handed through unchanged, and block 2 is no longer tried.
    EXPECT_EQ(drucke(), 7);
    EXPECT_THAT(engine.aufrufe, ElementsAre("1+"));
    engine.drucke = [](const iface::IPrintDaten&) -> int { throw std::runtime_error("x"); };
    EXPECT_EQ(drucke(), ALLGEMEINER_FEHLER);
    // The service answers a lack of memory as the engine does.
    engine.drucke = [](const iface::IPrintDaten&) -> int { throw std::bad_alloc(); };
    EXPECT_THROW(drucke(), std::bad_alloc);
    anfrage.nutzdaten.reset();
    EXPECT_EQ(drucke(), ALLGEMEINER_FEHLER);
    auto liste = std::make_unique<POMUNutzdatenListe>();
    // A list whose block is null is answered like no list at all.
    liste->add(nullptr);
    anfrage.nutzdaten = std::move(liste);
    EXPECT_EQ(drucke(), ALLGEMEINER_FEHLER);
    // These are the errors of the whole test in order; the lack of memory left none.
    EXPECT_THAT(logger.texte("error"), ElementsAre(EndsWith("Fehlercode = 7"), EndsWith("gefangen: x"),
                                                   "Keine Nutzdaten vorhanden", "Keine Nutzdaten vorhanden"));
}

}  // namespace
}  // namespace tarvik::pomu2
