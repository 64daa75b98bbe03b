/*
 * Checks the fonts of a printout from both ends. The first tests print with intact fonts and
 * examine the PDF: what is embedded, which characters can be copied out, and how the watermark
 * looks. The later ones give the engine damaged, missing or oddly named font files and expect a
 * refusal that names the file and leaves no output behind. Damaged fonts are tried in a child
 * process, so a hang or crash fails one case and not the whole run.
 */
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/print2/DruckFixture.h"
#include "platform/print2/output/FontFiles.h"
#include "support/Schriftschaeden.h"
#include "util/Strings.h"
#include "util/text/Latin9.h"

namespace tarvik::print2 {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr std::string_view STILE = R"(<stil name="f" groesse="10" schrift="fett"/>
    <stil name="k" groesse="10" schrift="kursiv"/><stil name="d" groesse="44" schrift="fett"/>)";
// Besides the umlauts this holds the eight characters in which ISO-8859-15 differs from
// ISO-8859-1: the euro sign, both cases of Œ, Š and Ž, and Ÿ.
constexpr std::string_view ZEICHEN = "Größe € § ß Jörg ÄÖÜ äöü Œœ Šš Žž Ÿ «»";
constexpr std::string_view WASSERZEICHEN =
    R"(<wasserzeichen stil="d">Nicht für das Finanzamt bestimmt</wasserzeichen>)";

std::string zeile(std::string_view stil, std::string_view text) {
    return concat(R"(<zeile stil=")", stil, R"("><zelle>)", text, "</zelle></zeile>");
}

struct FontsTest : DruckFixture {
    // The first file of the order, so a test that prints again has to clear the list before it
    // looks at the new one.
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
        // Makes sure that the iterators counted back from the end below stay within the row.
        ASSERT_GT(spalten.size(), 5U) << schrift;
        // Embedded, as a subset, and with a map to Unicode.
        EXPECT_THAT(std::vector(spalten.end() - 5, spalten.end() - 2), ElementsAre("yes", "yes", "yes"))
            << schrift;
        // An embedded subset has a prefix that ends in "+" before its name. It is cut off to
        // compare the name alone.
        namen.push_back(util::afterLast(spalten.front(), "+"));
    }
    EXPECT_THAT(namen, testing::UnorderedElementsAre("LiberationSans", "LiberationSans-Bold,Bold",
                                                     "LiberationSans-Italic,Italic"));
}

TEST_F(FontsTest, DrawsTheWatermarkAsAShapeThatIsNoPartOfTheText) {
    ASSERT_EQ(drucke(vorlage(concat(zeile("s", "Wert"), WASSERZEICHEN), STILE)), 0);
    EXPECT_EQ(test::pdfText(datei()), "Wert \f");
    EXPECT_TRUE(test::pdfDurchscheinend(datei()));
    // The watermark's style is bold, yet the regular font is the sole one listed: the mark is
    // drawn as outlines and needs no embedded font. The blank after the name rules out
    // "LiberationSans-Bold".
    EXPECT_THAT(test::pdfSchriften(datei()), ElementsAre(testing::HasSubstr("LiberationSans ")));

    // Without this, datei() would still name the first printout, which has a watermark.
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
    // Gives the difference between the lightest and the darkest pixel in a band of the page,
    // leaving out a fifth at either side. An even surface gives 0, so a larger value means that
    // the mark can be seen. Of 200 rows, 0.6 to 0.75 covers rows 120 to 149.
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

TEST_F(FontsTest, RefusesEachDamagedFontAtOnceAndNamesIt) {
    // The damaged files are made from the real fonts, so without those there is nothing to test.
    if (const auto grund = test::schriftenFehlen()) {
        GTEST_SKIP() << *grund;
    }
    // Uses the regular and the bold font but not the italic one. That is why damage to the italic
    // font is expected to go unnoticed below.
    const std::string xml = vorlage(concat(zeile("s", "Wert"), zeile("f", "Größe €"), WASSERZEICHEN), STILE);
    for (const test::Schriftschaden& schaden : test::SCHRIFTSCHAEDEN) {
        const test::TempOrdner schriften;
        const std::filesystem::path datei = test::legeSchriften(schriften.pfad, schaden);
        // A hang or a crash would end the child, which is given far more time than the second that a
        // refusal takes.
        const auto antwort = test::imKind(60, [&] {
            // Changes to the logger and the print order made here stay in the child. The parent
            // learns of them through the text that is returned: the code, then the log lines, then
            // the number of files.
            logger.zeilen.clear();
            const int code =
                createPrintEngine(&logger, schriften.pfad)->erstellePdf(anfrage, daten, xml, false, &auftrag);
            std::string antwort = concat(code, "\n");
            for (const std::string& zeile : logger.zeilen) {
                antwort += concat(zeile, "\n");
            }
            // Counted before the files are removed. Unlike the child's memory, its files remain on
            // disk and would be counted again in the next case.
            antwort += concat(ordner.dateien().size());
            for (const auto& pdf : auftrag.dateien) {
                std::filesystem::remove(pdf);
            }
            return antwort;
        });
        const std::string fall = concat(schaden.was, " in ", datei.filename().native());
        if (!antwort) {
            ADD_FAILURE() << fall << " hangs or crashes";
            // There is no answer to take apart, but the other damages are still worth trying.
            continue;
        }
        const std::vector<std::string> zeilen = util::split(*antwort, "\n");
        if (schaden.font == Font::ITALIC || schaden.harmlos) {
            // Code 0, no log line and one file.
            EXPECT_THAT(zeilen, ElementsAre("0", "1"))
                << fall << ": the printout reads nothing of what changed";
        } else {
            // Refused by the check, in its own words, not by the PDF library with its code, and before
            // anything is filed. A damage that keeps the checksums meets the check of what it changed.
            const testing::Matcher<const std::string&> grund =
                schaden.pruefsumme.empty()
                    ? testing::Matcher<const std::string&>(Not(HasSubstr("Prüfsumme"_latin9)))
                    : HasSubstr(concat("(", schaden.pruefsumme, ": Prüfsumme falsch)"_latin9));
            EXPECT_THAT(
                zeilen,
                ElementsAre(concat(druckfehler::SCHRIFT),
                            AllOf(StartsWith(concat("error: FEHLER: Die Schriftdatei ", datei.string(), " ")),
                                  Not(HasSubstr("(Fehler ")), grund),
                            "0"))
                << fall;
        }
    }
    // A folder that does not exist is refused with the same code as a damaged file. This runs in
    // the parent, so the print order checked next is the one that was used.
    EXPECT_EQ(createPrintEngine(&logger, ordner.pfad / "fehlt")
                  ->erstellePdf(anfrage, daten, vorlage(zeile("s", "Wert")), false, &auftrag),
              druckfehler::SCHRIFT);
    EXPECT_THAT(auftrag.dateien, IsEmpty());
    // Also shows that the children removed what they had printed.
    EXPECT_THAT(ordner.dateien(), IsEmpty());
}

TEST_F(FontsTest, NamesAFontFolderInTheTextOfItsMessages) {
    // The file system's names are UTF-8, the messages ISO-8859-15.
    logger.zeilen.clear();
    EXPECT_EQ(createPrintEngine(&logger, ordner.pfad / "Ärger")
                  ->erstellePdf(anfrage, daten, vorlage(zeile("s", "Wert")), false, &auftrag),
              druckfehler::SCHRIFT);
    EXPECT_THAT(logger.zeilen,
                Contains(HasSubstr(concat("Ärger"_latin9, "/LiberationSans-Regular.ttf fehlt"))));

    // A character that ISO-8859-15 lacks becomes a single question mark, as Ł and ź do, while ó is
    // kept. Bytes that are not valid UTF-8 give one question mark each, so the first two bytes of
    // a euro sign give two.
    const struct {
        std::string_view pfad;
        std::string text;
    } FAELLE[] = {{"/a/b.ttf", "/a/b.ttf"},
                  {"/Größe/€.ttf", std::string("/Größe/€.ttf"_latin9)},
                  {"/\xC4rger/\xFF.ttf", "/?rger/?.ttf"},
                  {"/Łódź", concat("/?", "ó"_latin9, "d?")},
                  {"/\xE2\x82", "/??"}};
    for (const auto& [pfad, text] : FAELLE) {
        EXPECT_EQ(describe(std::filesystem::path(std::string(pfad))), text) << pfad;
    }
}

}  // namespace
}  // namespace tarvik::print2
