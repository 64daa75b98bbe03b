#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/print2/DruckFixture.h"
#include "platform/print2/output/FontFiles.h"
#include "util/Strings.h"

namespace tarvik::print2 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view STILE = R"(<stil name="f" groesse="10" schrift="fett"/>
    <stil name="k" groesse="10" schrift="kursiv"/><stil name="d" groesse="44" schrift="fett"/>)";
constexpr std::string_view ZEICHEN = "Größe € § ß Jörg ÄÖÜ äöü Œœ Šš Žž Ÿ «»";
constexpr std::string_view WASSERZEICHEN =
    R"(<wasserzeichen stil="d">Nicht für das Finanzamt bestimmt</wasserzeichen>)";

std::string zeile(std::string_view stil, std::string_view text) {
    return concat(R"(<zeile stil=")", stil, R"("><zelle>)", text, "</zelle></zeile>");
}

struct FontsTest : DruckFixture {
    std::filesystem::path datei() const { return auftrag.dateien.at(0); }
};

TEST_F(FontsTest, EmbedsEachFontThatItUsesAndCopiesOutTheSameCharacters) {
    ASSERT_EQ(drucke(vorlage(concat(zeile("s", ZEICHEN), zeile("f", ZEICHEN), zeile("k", ZEICHEN)), STILE)),
              0);

    EXPECT_EQ(test::pdfText(datei()), concat(ZEICHEN, " ", ZEICHEN, " ", ZEICHEN, " \f"));
    const std::vector<std::string> schriften = test::pdfSchriften(datei());
    std::vector<std::string> namen;
    for (const std::string& schrift : schriften) {
        std::istringstream woerter(schrift);
        const std::vector<std::string> spalten{std::istream_iterator<std::string>(woerter), {}};
        ASSERT_GT(spalten.size(), 5U) << schrift;
        // Embedded, as a subset, and with a map to Unicode.
        EXPECT_THAT(std::vector(spalten.end() - 5, spalten.end() - 2), ElementsAre("yes", "yes", "yes"))
            << schrift;
        namen.push_back(util::afterLast(spalten.front(), "+"));
    }
    EXPECT_THAT(namen, testing::UnorderedElementsAre("LiberationSans", "LiberationSans-Bold,Bold",
                                                     "LiberationSans-Italic,Italic"));
}

TEST_F(FontsTest, DrawsTheWatermarkAsAShapeThatIsNoPartOfTheText) {
    ASSERT_EQ(drucke(vorlage(concat(zeile("s", "Wert"), WASSERZEICHEN), STILE)), 0);
    EXPECT_EQ(test::pdfText(datei()), "Wert \f");
    EXPECT_TRUE(test::pdfDurchscheinend(datei()));
    EXPECT_THAT(test::pdfSchriften(datei()), ElementsAre(testing::HasSubstr("LiberationSans ")));

    auftrag.dateien.clear();
    ASSERT_EQ(drucke(vorlage(zeile("s", "Wert"), STILE)), 0);
    EXPECT_FALSE(test::pdfDurchscheinend(datei()));
}

TEST_F(FontsTest, DrawsTheWatermarkOverADarkGroundAsPlainlyAsOverWhite) {
    // A bar of the watermark's own colour over the upper half of the page, which the mark crosses.
    const std::string balken = R"(<stil name="balken" groesse="10" farbe="#1F3A5F" hintergrund="#1F3A5F"
        polster="180"/><stil name="d" groesse="44" schrift="fett" farbe="#1F3A5F"/>)";
    ASSERT_EQ(drucke(vorlage(concat(zeile("balken", "x"), WASSERZEICHEN), balken)), 0);

    const test::Graubild bild = test::pdfGraubild(datei(), 24);
    const auto spanne = [&](double oben, double unten) {
        int hellste = 0;
        int dunkelste = 255;
        for (auto y = static_cast<std::size_t>(oben * bild.hoehe); y < unten * bild.hoehe; ++y) {
            for (std::size_t x = bild.breite / 5; x < bild.breite * 4 / 5; ++x) {
                hellste = std::max<int>(hellste, bild.at(x, y));
                dunkelste = std::min<int>(dunkelste, bild.at(x, y));
            }
        }
        return hellste - dunkelste;
    };
    // Within the bar, and on white below it.
    EXPECT_GT(spanne(0.3, 0.45), 25);
    EXPECT_GT(spanne(0.6, 0.75), 15);
}

TEST_F(FontsTest, RefusesToPrintWhereAFontIsMissingOrDamaged) {
    const FontFiles standard{STANDARD_SCHRIFTORDNER};
    const std::string echt = standard.read(Font::BOLD);
    const test::TempOrdner schriften;
    const FontFiles kopie{schriften.pfad};
    const auto lege = [&](Font font, std::string_view bytes) { std::ofstream(kopie.of(font)) << bytes; };
    lege(Font::REGULAR, standard.read(Font::REGULAR));
    lege(Font::ITALIC, standard.read(Font::ITALIC));

    const std::pair<std::function<void()>, std::filesystem::path> faelle[] = {
        {[] {}, kopie.of(Font::BOLD)},
        {[&] { std::filesystem::create_directory(kopie.of(Font::BOLD)); }, kopie.of(Font::BOLD)},
        {[&] {
             std::filesystem::remove(kopie.of(Font::BOLD));
             lege(Font::BOLD, echt.substr(0, echt.size() / 2));
         },
         kopie.of(Font::BOLD)},
        {[&] { lege(Font::REGULAR, "keine Schrift"); }, kopie.of(Font::REGULAR)},
    };
    for (const auto& [vorbereitung, fehlend] : faelle) {
        vorbereitung();
        logger.zeilen.clear();
        const auto eigene = createPrintEngine(&logger, schriften.pfad);
        const std::string xml = vorlage(concat(zeile("s", "Wert"), WASSERZEICHEN), STILE);
        EXPECT_EQ(eigene->erstellePdf(anfrage, daten, xml, false, &auftrag), druckfehler::SCHRIFT) << fehlend;
        EXPECT_THAT(
            logger.zeilen,
            ElementsAre(StartsWith(concat("error: FEHLER: Die Schriftdatei ", fehlend.string(), " "))));
    }
    EXPECT_EQ(createPrintEngine(&logger, ordner.pfad / "fehlt")
                  ->erstellePdf(anfrage, daten, vorlage(zeile("s", "Wert")), false, &auftrag),
              druckfehler::SCHRIFT);
    EXPECT_THAT(auftrag.dateien, IsEmpty());
    EXPECT_THAT(ordner.dateien(), IsEmpty());
}

}  // namespace
}  // namespace tarvik::print2
