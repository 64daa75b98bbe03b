#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/print2/PrintEngine.h"
#include "platform/print2/output/FontFiles.h"
#include "platform/print2/output/TrueTypeFont.h"

namespace tarvik::print2 {
namespace {

using testing::HasSubstr;

const FontFiles STANDARD{STANDARD_SCHRIFTORDNER};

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
        const float breite = font.appendOutline(fall.zeichen, 0, konturen) / font.unitsPerEm();
        EXPECT_EQ(konturen.size(), fall.konturen) << static_cast<int>(fall.zeichen);
        EXPECT_NEAR(breite * 1000, fall.breite, 1) << static_cast<int>(fall.zeichen);
    }

    std::vector<Contour> u;
    std::vector<Contour> ue;
    font.appendOutline(U'u', 0, u);
    font.appendOutline(U'ü', 0, ue);
    EXPECT_GT(highest(ue), highest(u) + font.unitsPerEm() / 10) << "the dots lie above the letter";

    std::vector<Contour> weiter;
    font.appendOutline(U'u', 1000, weiter);
    EXPECT_FLOAT_EQ(weiter.front().start.x, u.front().start.x + 1000);
}

TEST(TrueTypeFontTest, DrawsACharacterThatItLacksAsTextWould) {
    const TrueTypeFont font(STANDARD.read(Font::BOLD), "bold");
    std::vector<Contour> fehlt;
    EXPECT_GT(font.appendOutline(U'\U0001F600', 0, fehlt), 0);
    EXPECT_FALSE(fehlt.empty());
}

TEST(TrueTypeFontTest, RefusesADamagedFileAndNeverReadsBeyondIt) {
    const std::string echt = STANDARD.read(Font::BOLD);
    for (const std::string& bytes :
         {std::string(), std::string("keine Schrift"), echt.substr(0, 12 + 16 * 4)}) {
        try {
            const TrueTypeFont font(bytes, "kaputt.ttf");
            ADD_FAILURE() << bytes.size();
        } catch (const FontError& error) {
            EXPECT_THAT(error.what(), HasSubstr("kaputt.ttf"));
        }
    }
    // Cut short or changed anywhere, the file is read as far as it goes, and may be refused.
    for (std::size_t i = 0; i < echt.size(); i += echt.size() / 200) {
        std::string geaendert = echt;
        geaendert[i] = static_cast<char>(~geaendert[i]);
        for (const std::string& bytes : {echt.substr(0, i), geaendert}) {
            try {
                const TrueTypeFont font(bytes, "kaputt.ttf");
                std::vector<Contour> konturen;
                for (const char32_t zeichen : std::u32string(U"Nicht für das Finanzamt bestimmt €")) {
                    font.appendOutline(zeichen, 0, konturen);
                }
            } catch (const FontError&) {
            }
        }
    }
}

}  // namespace
}  // namespace tarvik::print2
