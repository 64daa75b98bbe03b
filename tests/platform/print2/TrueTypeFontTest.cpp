/*
 * Reads the standard fonts, takes glyph outlines and advance widths from them, and checks how
 * damaged copies are treated. The intact fonts are measured against known contour counts and
 * widths. Damage is then applied in two ways: with the checksums made to fit again, so that the
 * parsing behind them is reached, and with the checksums left wrong, so that the constructor has
 * to refuse the file with a FontError.
 */
#include <algorithm>
#include <cstdint>
#include <random>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/print2/PrintEngine.h"
#include "platform/print2/output/FontFiles.h"
#include "platform/print2/output/TrueTypeFont.h"
#include "support/Schriftpruefsummen.h"
#include "util/text/Concat.h"
#include "util/text/Latin9.h"

namespace tarvik::print2 {
namespace {

using testing::HasSubstr;

const FontFiles STANDARD{STANDARD_SCHRIFTORDNER};

// Control points count as well, so for a curve this is an upper bound rather than its exact top.
// Without any segment the result is -1e9.
float highest(const std::vector<Contour>& contours) {
    float top = -1e9F;
    for (const Contour& contour : contours) {
        for (const Contour::Segment& segment : contour.segments) {
            top = std::max({top, segment.end.y, segment.control.y});
        }
    }
    return top;
}

TEST(TrueTypeFontTest, GivesTheOutlinesAndWidthsOfSimpleAndCompositeGlyphs) {
    const TrueTypeFont font(STANDARD.read(Font::REGULAR), "regular");
    struct Fall {
        char32_t zeichen;
        std::size_t konturen;
        /// Those of Helvetica, in thousandths of the em.
        int breite;
    };
    for (const Fall& fall : {Fall{U'O', 2, 778},
                             {U'i', 2, 222},
                             {U' ', 0, 278},
                             {U'u', 1, 556},
                             {U'ü', 3, 556},
                             {U'€', 1, 556},
                             {U'ß', 1, 611}}) {
        std::vector<Contour> konturen;
        // The advance comes in font units, so dividing by the units per em makes fonts comparable.
        // With 2048 units, an advance of 1593 gives 777.8 thousandths, within 1 of the 778 for O.
        const float breite = font.appendOutline(fall.zeichen, 0, konturen) / font.unitsPerEm();
        EXPECT_EQ(konturen.size(), fall.konturen) << static_cast<int>(fall.zeichen);
        EXPECT_NEAR(breite * 1000, fall.breite, 1) << static_cast<int>(fall.zeichen);
    }

    std::vector<Contour> u;
    std::vector<Contour> ue;
    font.appendOutline(U'u', 0, u);
    font.appendOutline(U'ü', 0, ue);
    // A ü whose dots were added without their offset would still have three contours; only the
    // height tells the difference.
    EXPECT_GT(highest(ue), highest(u) + font.unitsPerEm() / 10) << "the dots lie above the letter";

    std::vector<Contour> weiter;
    font.appendOutline(U'u', 1000, weiter);
    EXPECT_FLOAT_EQ(weiter.front().start.x, u.front().start.x + 1000);
}

TEST(TrueTypeFontTest, DrawsACharacterThatItLacksAsTextWould) {
    const TrueTypeFont font(STANDARD.read(Font::BOLD), "bold");
    std::vector<Contour> fehlt;
    // The character has no glyph here, yet an advance and an outline are expected, so it leaves a
    // visible mark and does not vanish from the text.
    EXPECT_GT(font.appendOutline(U'\U0001F600', 0, fehlt), 0);
    EXPECT_FALSE(fehlt.empty());
}

TEST(TrueTypeFontTest, RefusesADamagedFileAndNeverReadsBeyondIt) {
    const std::string echt = STANDARD.read(Font::BOLD);
    // The last case keeps the 12 byte header and four directory entries of 16 bytes each, but none
    // of the tables they point to.
    for (const std::string& bytes :
         {std::string(), std::string("keine Schrift"), echt.substr(0, 12 + 16 * 4)}) {
        try {
            const TrueTypeFont font(bytes, "kaputt.ttf");
            ADD_FAILURE() << bytes.size();
        } catch (const FontError& error) {
            EXPECT_THAT(error.what(), HasSubstr("kaputt.ttf"));
        }
    }
    // Cut short or changed anywhere, the file is read as far as it goes, and may be refused. The checksums
    // fit the change, so that it meets the check of what it changed.
    for (std::size_t i = 0; i < echt.size(); i += echt.size() / 200) {
        std::string geaendert = echt;
        // Inverting all bits guarantees that the byte differs. The checksums have to be renewed
        // after this, not before.
        geaendert[i] = static_cast<char>(~geaendert[i]);
        test::versiegele({reinterpret_cast<unsigned char*>(geaendert.data()), geaendert.size()});
        for (const std::string& bytes : {echt.substr(0, i), geaendert}) {
            // Nothing is asserted on the outlines: a FontError is as good as success, while any
            // other exception or a crash fails the test.
            try {
                const TrueTypeFont font(bytes, "kaputt.ttf");
                std::vector<Contour> konturen;
                // The copy into a string drops the literal's terminating zero, which a loop over
                // the literal itself would draw as a character.
                for (const char32_t zeichen : std::u32string(U"Nicht für das Finanzamt bestimmt €")) {
                    font.appendOutline(zeichen, 0, konturen);
                }
            } catch (const FontError&) {
            }
        }
    }
}

// Each table that an embedding reads, changed at random places, one byte at a time; the others it may hold
// as they come. The head's adjustment of the whole file's checksum is no part of its own.
TEST(TrueTypeFontTest, RefusesATableThatItReadsWhereItsChecksumDoesNotMatch) {
    constexpr std::string_view GELESEN[] = {"OS/2", "cmap", "cvt ", "fpgm", "glyf", "head", "hhea",
                                            "hmtx", "loca", "maxp", "name", "post", "prep"};
    constexpr int TREFFER = 20;
    // A fixed seed makes every run damage the same bytes, so a failure can be repeated.
    std::minstd_rand zufall(32);
    for (const Font font : {Font::REGULAR, Font::BOLD, Font::ITALIC}) {
        const std::string echt = STANDARD.read(font);
        EXPECT_NO_THROW(TrueTypeFont(echt, "echt.ttf"));
        const auto lies32 = [&](std::size_t at) {
            return test::pruefsumme::lies32(
                {reinterpret_cast<const unsigned char*>(echt.data()), echt.size()}, at);
        };
        // The table count is the upper half of the word at 4: 0x000D0080 >> 16 gives 13 tables,
        // with entries from 12 up to 220. Within an entry, the table's offset lies at 8 and its
        // length at 12.
        for (std::size_t eintrag = 12; eintrag < 12 + 16 * (lies32(4) >> 16U); eintrag += 16) {
            const std::string_view tag = std::string_view(echt).substr(eintrag, 4);
            const bool gelesen = std::find(std::begin(GELESEN), std::end(GELESEN), tag) != std::end(GELESEN);
            for (int treffer = 0; treffer < TREFFER; ++treffer) {
                std::string bytes = echt;
                const std::size_t at = lies32(eintrag + 8) + zufall() % lies32(eintrag + 12);
                // The mask runs from 1 to 255 and is never 0, so the byte really changes, and with
                // it the sum.
                bytes[at] = static_cast<char>(bytes[at] ^ (1 + zufall() % 255));
                // The adjustment occupies bytes 8 to 11 of the table. Unsigned arithmetic makes
                // one comparison enough: byte 9 gives 1, while byte 3 wraps to a huge number.
                const bool angepasst = tag == "head" && at - lies32(eintrag + 8) - 8 < 4;
                const std::string fall = concat(tag, " at ", at);
                if (gelesen && !angepasst) {
                    try {
                        const TrueTypeFont kaputt(bytes, "kaputt.ttf");
                        ADD_FAILURE() << fall;
                    } catch (const FontError& error) {
                        EXPECT_THAT(error.what(),
                                    HasSubstr(concat("kaputt.ttf ist keine brauchbare TrueType-Schrift (",
                                                     tag, ": Prüfsumme falsch)"_latin9)))
                            << fall;
                    }
                } else {
                    // Damage that no checksum of a table in use covers must not make the font
                    // unusable.
                    EXPECT_NO_THROW(TrueTypeFont(bytes, "heil.ttf")) << fall;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarvik::print2
