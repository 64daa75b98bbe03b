#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "platform/print2/PrintEngine.h"
#include "platform/print2/output/FontFiles.h"
#include "support/ImKind.h"
#include "support/Schriftpruefsummen.h"

/// Damaged copies of the installed fonts, made by the tests themselves: each changes one field of a
/// table or of the table directory, or some of a table's bytes, or puts something else than a font file in
/// its place.
namespace tarvik::test {

inline std::string liesSchrift(print2::Font font) {
    std::ifstream datei(print2::FontFiles{print2::STANDARD_SCHRIFTORDNER}.of(font), std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), {}};
}

/// Why a test of the fonts cannot run, or nothing where the installed fonts are there.
inline std::optional<std::string> schriftenFehlen() {
    const print2::FontFiles installiert{print2::STANDARD_SCHRIFTORDNER};
    for (const print2::Font font : {print2::Font::REGULAR, print2::Font::BOLD, print2::Font::ITALIC}) {
        if (!std::filesystem::is_regular_file(installiert.of(font))) {
            return "the fonts of fonts-liberation2 are not installed: " + installiert.of(font).string();
        }
    }
    return std::nullopt;
}

namespace schrift {

inline std::uint32_t lies32(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(at + i)));
    };
    return byte(0) << 24U | byte(1) << 16U | byte(2) << 8U | byte(3);
}

inline void setze16(std::string& bytes, std::size_t at, std::uint16_t wert) {
    bytes.at(at) = static_cast<char>(wert >> 8U);
    bytes.at(at + 1) = static_cast<char>(wert & 0xFFU);
}

inline void setze32(std::string& bytes, std::size_t at, std::uint32_t wert) {
    setze16(bytes, at, static_cast<std::uint16_t>(wert >> 16U));
    setze16(bytes, at + 2, static_cast<std::uint16_t>(wert & 0xFFFFU));
}

/// Where the table directory's record of `tag` lies. Its offset follows at 8, its length at 12.
inline std::size_t eintrag(std::string_view bytes, std::string_view tag) {
    const std::size_t anzahl = lies32(bytes, 4) >> 16U;
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (bytes.substr(12 + 16 * i, 4) == tag) {
            return 12 + 16 * i;
        }
    }
    throw std::out_of_range(std::string(tag));
}

inline std::size_t tabelle(std::string_view bytes, std::string_view tag) {
    return lies32(bytes, eintrag(bytes, tag) + 8);
}

/// Where the name table's record of `kennung` lies, in Macintosh Roman or in UTF-16 for American English.
/// Its name's id follows at 6, its length at 8, its offset at 10.
inline std::size_t namenseintrag(std::string_view bytes, bool utf16, std::uint16_t kennung) {
    const std::size_t namen = tabelle(bytes, "name");
    const std::size_t anzahl = lies32(bytes, namen) & 0xFFFFU;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const std::size_t eintrag = namen + 6 + 12 * i;
        if (lies32(bytes, eintrag) == (utf16 ? 0x00030001U : 0x00010000U)
            && lies32(bytes, eintrag + 4) == ((utf16 ? 0x0409U : 0U) << 16U | kennung)) {
            return eintrag;
        }
    }
    throw std::out_of_range(std::to_string(kennung));
}

/// Writes `bytes` as they are, so that a changed table no longer matches its checksum.
inline void schreibeRoh(const std::filesystem::path& pfad, std::string_view bytes) {
    std::ofstream(pfad, std::ios::binary) << bytes;
}

/// Writes `bytes` with the checksums that fit them, as a font made wrong by its maker has them, so that the
/// change meets the check of what it changed.
inline void schreibe(const std::filesystem::path& pfad, std::string_view bytes) {
    std::string versiegelt(bytes);
    versiegele({reinterpret_cast<unsigned char*>(versiegelt.data()), versiegelt.size()});
    schreibeRoh(pfad, versiegelt);
}

/// Writes the font `bytes` with `laenge` bytes of the table `tag` from `ab` on set to zero, and the checksums
/// left as they were; `laenge` of npos up to the table's end.
inline void schreibeGenullt(const std::filesystem::path& pfad, std::string bytes, std::string_view tag,
                            std::size_t ab = 0, std::size_t laenge = std::string_view::npos) {
    const std::size_t anfang = tabelle(bytes, tag) + ab;
    const std::size_t ende = tabelle(bytes, tag) + lies32(bytes, eintrag(bytes, tag) + 12);
    const std::size_t bis = laenge < ende - anfang ? anfang + laenge : ende;
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(anfang),
              bytes.begin() + static_cast<std::ptrdiff_t>(bis), '\0');
    schreibeRoh(pfad, bytes);
}

}  // namespace schrift

struct Schriftschaden {
    std::string_view was;
    print2::Font font;
    /// Puts the damaged file at `pfad`, made from the intact `bytes`.
    void (*lege)(const std::filesystem::path& pfad, std::string bytes);
    /// The table whose checksum no longer matches it, which the refusal names; empty where the damage keeps
    /// the checksums.
    std::string_view pruefsumme = {};
    /// The change touches nothing that an embedding reads, so that the font prints as before.
    bool harmlos = false;
};

/// A printout that uses the regular and the bold font fails on each of these with the file named, but
/// not on a damage to the italic font, which it does not use, nor on a harmless one.
inline constexpr Schriftschaden SCHRIFTSCHAEDEN[] = {
    {"hhea at 0xFFFFFFFF", print2::Font::REGULAR,
     [](const std::filesystem::path& pfad, std::string bytes) {
         schrift::setze32(bytes, schrift::eintrag(bytes, "hhea") + 8, 0xFFFFFFFF);
         schrift::schreibe(pfad, bytes);
     }},
    {"head at 0x7FFFFFFF", print2::Font::REGULAR,
     [](const std::filesystem::path& pfad, std::string bytes) {
         schrift::setze32(bytes, schrift::eintrag(bytes, "head") + 8, 0x7FFFFFFF);
         schrift::schreibe(pfad, bytes);
     }},
    {"cmap at 0x7FFFFFFF", print2::Font::BOLD,
     [](const std::filesystem::path& pfad, std::string bytes) {
         schrift::setze32(bytes, schrift::eintrag(bytes, "cmap") + 8, 0x7FFFFFFF);
         schrift::schreibe(pfad, bytes);
     }},
    {"prep of 0xFFFFFFFF bytes", print2::Font::REGULAR,
     [](const std::filesystem::path& pfad, std::string bytes) {
         schrift::setze32(bytes, schrift::eintrag(bytes, "prep") + 12, 0xFFFFFFFF);
         schrift::schreibe(pfad, bytes);
     }},
    {"an empty post at the file's end", print2::Font::REGULAR,
     [](const std::filesystem::path& pfad, std::string bytes) {
         schrift::setze32(bytes, schrift::eintrag(bytes, "post") + 8,
                          static_cast<std::uint32_t>(bytes.size()));
         schrift::setze32(bytes, schrift::eintrag(bytes, "post") + 12, 0);
         schrift::schreibe(pfad, bytes);
     }},
    {"an empty cvt at the file's end, in the bold font", print2::Font::BOLD,
     [](const std::filesystem::path& pfad, std::string bytes) {
         schrift::setze32(bytes, schrift::eintrag(bytes, "cvt ") + 8,
                          static_cast<std::uint32_t>(bytes.size()));
         schrift::setze32(bytes, schrift::eintrag(bytes, "cvt ") + 12, 0);
         schrift::schreibe(pfad, bytes);
     }},
    {"the glyphs from the fourth on empty where the file ends", print2::Font::REGULAR,
     [](const std::filesystem::path& pfad, std::string bytes) {
         // glyf moves behind the other tables, holding the first three glyphs only, so that those of "H" and
         // "x", by which an embedding measures the font, begin at the file's end.
         const std::size_t loca = schrift::tabelle(bytes, "loca");
         const std::size_t glyf = schrift::tabelle(bytes, "glyf");
         const bool lang = schrift::lies32(bytes, schrift::tabelle(bytes, "head") + 50) >> 16U == 1;
         const std::size_t anzahl = schrift::lies32(bytes, schrift::tabelle(bytes, "maxp") + 4) >> 16U;
         const std::size_t behalten =
             lang ? schrift::lies32(bytes, loca + 12) : 2 * (schrift::lies32(bytes, loca + 6) >> 16U);
         for (std::size_t glyphe = 3; glyphe <= anzahl; ++glyphe) {
             if (lang) {
                 schrift::setze32(bytes, loca + 4 * glyphe, static_cast<std::uint32_t>(behalten));
             } else {
                 schrift::setze16(bytes, loca + 2 * glyphe, static_cast<std::uint16_t>(behalten / 2));
             }
         }
         const std::size_t eintrag = schrift::eintrag(bytes, "glyf");
         schrift::setze32(bytes, eintrag + 8, static_cast<std::uint32_t>(bytes.size()));
         schrift::setze32(bytes, eintrag + 12, static_cast<std::uint32_t>(behalten));
         bytes += bytes.substr(glyf, behalten);
         schrift::schreibe(pfad, bytes);
     }},
    {"one glyph in maxp", print2::Font::REGULAR,
     [](const std::filesystem::path& pfad, std::string bytes) {
         schrift::setze16(bytes, schrift::tabelle(bytes, "maxp") + 4, 1);
         schrift::schreibe(pfad, bytes);
     }},
    {"an empty hmtx", print2::Font::REGULAR,
     [](const std::filesystem::path& pfad, std::string bytes) {
         schrift::setze32(bytes, schrift::eintrag(bytes, "hmtx") + 12, 0);
         schrift::schreibe(pfad, bytes);
     }},
    {"one byte of loca, in the bold font", print2::Font::BOLD,
     [](const std::filesystem::path& pfad, std::string bytes) {
         // The first byte of the offset of the glyph 36, so that it lies behind the next one's.
         constexpr std::size_t GLYPH = 36;
         const std::size_t breite = bytes.at(schrift::tabelle(bytes, "head") + 51) == 0 ? 2 : 4;
         bytes.at(schrift::tabelle(bytes, "loca") + breite * GLYPH) = '\xFF';
         schrift::schreibe(pfad, bytes);
     }},
    {"a licence that forbids embedding", print2::Font::BOLD,
     [](const std::filesystem::path& pfad, std::string bytes) {
         schrift::setze16(bytes, schrift::tabelle(bytes, "OS/2") + 8, 0x0002);
         schrift::schreibe(pfad, bytes);
     }},
    {"a PostScript name of no characters", print2::Font::REGULAR,
     [](const std::filesystem::path& pfad, std::string bytes) {
         // The name of each record lies at the start of the names' strings, so that the first is NUL.
         const std::size_t namen = schrift::tabelle(bytes, "name");
         const std::size_t anzahl = schrift::lies32(bytes, namen) & 0xFFFFU;
         const std::size_t texte = schrift::lies32(bytes, namen + 2) & 0xFFFFU;
         for (std::size_t i = 0; i < anzahl; ++i) {
             schrift::setze16(bytes, namen + 6 + 12 * i + 10, 0);
         }
         bytes.at(namen + texte) = '\0';
         bytes.at(namen + texte + 1) = '\0';
         schrift::schreibe(pfad, bytes);
     }},
    {"no style's name that an embedding reads", print2::Font::REGULAR,
     [](const std::filesystem::path& pfad, std::string bytes) {
         // Each style's name is called the typographic one instead.
         constexpr std::uint16_t STIL = 2;
         constexpr std::uint16_t TYPOGRAFISCHER_STIL = 17;
         for (const bool utf16 : {false, true}) {
             schrift::setze16(bytes, schrift::namenseintrag(bytes, utf16, STIL) + 6, TYPOGRAFISCHER_STIL);
         }
         schrift::schreibe(pfad, bytes);
     }},
    {"a PostScript name and a style's name of 129 characters together", print2::Font::BOLD,
     [](const std::filesystem::path& pfad, std::string bytes) {
         // "LiberationSans-Bold" in Macintosh Roman, and only in UTF-16 "L" and a style of 110 characters
         // from the trademark's notice: each form fits, but the embedding takes the one's name and the
         // other's style.
         constexpr std::uint16_t POSTSCRIPT = 6;
         constexpr std::uint16_t STIL = 2;
         constexpr std::uint16_t MARKE = 7;
         constexpr std::uint16_t TYPOGRAFISCHER_STIL = 17;
         schrift::setze16(bytes, schrift::namenseintrag(bytes, false, STIL) + 6, TYPOGRAFISCHER_STIL);
         schrift::setze16(bytes, schrift::namenseintrag(bytes, true, POSTSCRIPT) + 8, 2);
         const std::size_t stil = schrift::namenseintrag(bytes, true, STIL);
         schrift::setze16(bytes, stil + 8, 2 * 110);
         schrift::setze16(bytes, stil + 10,
                          schrift::lies32(bytes, schrift::namenseintrag(bytes, true, MARKE) + 8) & 0xFFFFU);
         schrift::schreibe(pfad, bytes);
     }},
    {"more tables than an embedding reads", print2::Font::REGULAR,
     [](const std::filesystem::path& pfad, std::string bytes) {
         // 626 records, those behind the font's own of empty tables with tags of their own; the font's tables
         // move behind the longer directory.
         constexpr std::size_t ANZAHL = 626;
         const std::size_t echte = schrift::lies32(bytes, 4) >> 16U;
         const std::size_t mehr = 16 * (ANZAHL - echte);
         bytes.insert(12 + 16 * echte, mehr, '\0');
         schrift::setze16(bytes, 4, ANZAHL);
         for (std::size_t i = 0; i < echte; ++i) {
             schrift::setze32(bytes, 12 + 16 * i + 8, schrift::lies32(bytes, 12 + 16 * i + 8) + mehr);
         }
         for (std::size_t i = echte; i < ANZAHL; ++i) {
             bytes.replace(12 + 16 * i, 4, "z" + std::to_string(100 + i));
         }
         schrift::schreibe(pfad, bytes);
     }},
    {"a box beyond what a PDF number holds", print2::Font::REGULAR,
     [](const std::filesystem::path& pfad, std::string bytes) {
         // 16 units to the em, so that the glyphs' box is thousands of em wide.
         schrift::setze16(bytes, schrift::tabelle(bytes, "head") + 18, 16);
         schrift::schreibe(pfad, bytes);
     }},
    {"a block of 4 KiB in glyf zeroed", print2::Font::REGULAR,
     [](const std::filesystem::path& pfad, std::string bytes) {
         schrift::schreibeGenullt(pfad, std::move(bytes), "glyf", 16 << 10U, 4 << 10U);
     },
     "glyf"},
    {"glyf zeroed", print2::Font::REGULAR,
     [](const std::filesystem::path& pfad, std::string bytes) {
         schrift::schreibeGenullt(pfad, std::move(bytes), "glyf");
     },
     "glyf"},
    {"loca zeroed", print2::Font::REGULAR,
     [](const std::filesystem::path& pfad, std::string bytes) {
         schrift::schreibeGenullt(pfad, std::move(bytes), "loca");
     },
     "loca"},
    {"hmtx zeroed, in the bold font", print2::Font::BOLD,
     [](const std::filesystem::path& pfad, std::string bytes) {
         schrift::schreibeGenullt(pfad, std::move(bytes), "hmtx");
     },
     "hmtx"},
    {"a wrong checksum of head", print2::Font::BOLD,
     [](const std::filesystem::path& pfad, std::string bytes) {
         const std::size_t eintrag = schrift::eintrag(bytes, "head");
         schrift::setze32(bytes, eintrag + 4, schrift::lies32(bytes, eintrag + 4) + 1);
         schrift::schreibeRoh(pfad, bytes);
     },
     "head"},
    {"another adjustment of the file's checksum in head",
     print2::Font::REGULAR,
     [](const std::filesystem::path& pfad, std::string bytes) {
         // The one field that the table's checksum leaves out.
         const std::size_t head = schrift::tabelle(bytes, "head");
         schrift::setze32(bytes, head + 8, ~schrift::lies32(bytes, head + 8));
         schrift::schreibeRoh(pfad, bytes);
     },
     {},
     true},
    {"GPOS zeroed",
     print2::Font::REGULAR,
     [](const std::filesystem::path& pfad, std::string bytes) {
         schrift::schreibeGenullt(pfad, std::move(bytes), "GPOS");
     },
     {},
     true},
    {"cut in half", print2::Font::BOLD,
     [](const std::filesystem::path& pfad, std::string bytes) {
         schrift::schreibe(pfad, std::string_view(bytes).substr(0, bytes.size() / 2));
     }},
    {"no bytes", print2::Font::REGULAR,
     [](const std::filesystem::path& pfad, std::string) { schrift::schreibe(pfad, ""); }},
    {"no font", print2::Font::REGULAR,
     [](const std::filesystem::path& pfad, std::string) { schrift::schreibe(pfad, "keine Schrift"); }},
    {"3 GB, sparse", print2::Font::REGULAR,
     [](const std::filesystem::path& pfad, std::string bytes) {
         schrift::schreibe(pfad, bytes);
         std::filesystem::resize_file(pfad, std::uintmax_t{3} << 30U);
     }},
    {"missing", print2::Font::BOLD, [](const std::filesystem::path&, std::string) {}},
    {"a folder", print2::Font::BOLD,
     [](const std::filesystem::path& pfad, std::string) { std::filesystem::create_directory(pfad); }},
    {"a FIFO", print2::Font::REGULAR,
     [](const std::filesystem::path& pfad, std::string) { mkfifo(pfad.c_str(), 0600); }},
    {"a FIFO", print2::Font::BOLD,
     [](const std::filesystem::path& pfad, std::string) { mkfifo(pfad.c_str(), 0600); }},
    {"a FIFO", print2::Font::ITALIC,
     [](const std::filesystem::path& pfad, std::string) { mkfifo(pfad.c_str(), 0600); }},
};

/// Fills `ordner` with the installed fonts, but the one of `schaden` damaged. Answers the damaged file.
inline std::filesystem::path legeSchriften(const std::filesystem::path& ordner,
                                           const Schriftschaden& schaden) {
    const print2::FontFiles kopie{ordner};
    std::filesystem::create_directories(ordner);
    for (const print2::Font font : {print2::Font::REGULAR, print2::Font::BOLD, print2::Font::ITALIC}) {
        std::filesystem::remove_all(kopie.of(font));
        if (font == schaden.font) {
            schaden.lege(kopie.of(font), liesSchrift(font));
        } else {
            schrift::schreibe(kopie.of(font), liesSchrift(font));
        }
    }
    return kopie.of(schaden.font);
}

}  // namespace tarvik::test
