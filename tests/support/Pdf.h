#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <stdlib.h>

/// Looks into printouts with the tools of poppler-utils.
namespace tarvik::test {

/// The names of what lies in `ordner`, in order.
inline std::vector<std::string> dateienIn(const std::filesystem::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) {
        namen.push_back(eintrag.path().filename());
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

/// A new folder, which is removed with all that is in it.
struct TempOrdner {
    std::filesystem::path pfad;

    TempOrdner() {
        std::string muster = std::filesystem::temp_directory_path() / "tarvik-XXXXXX";
        if (mkdtemp(muster.data()) == nullptr) {
            throw std::runtime_error("cannot create " + muster);
        }
        pfad = muster;
    }
    TempOrdner(const TempOrdner&) = delete;
    ~TempOrdner() { std::filesystem::remove_all(pfad); }

    std::vector<std::string> dateien() const { return dateienIn(pfad); }
};

/// What `befehl` writes, standard error included. Throws unless it succeeds.
inline std::string ausgabe(const std::string& befehl) {
    std::FILE* strom = popen((befehl + " 2>&1").c_str(), "r");
    std::string text;
    for (int zeichen = 0; strom != nullptr && (zeichen = std::fgetc(strom)) != EOF;) {
        text += static_cast<char>(zeichen);
    }
    if (strom == nullptr || pclose(strom) != 0) {
        throw std::runtime_error(befehl + ": " + text);
    }
    return text;
}

/// The text in UTF-8 and in the order of drawing, with a blank for each run of white space and a form feed
/// after each page. Throws unless the file is read without complaint, not even a warning.
inline std::string pdfText(const std::filesystem::path& datei, const std::string& optionen = "") {
    const std::string befehl = "pdftotext -raw -enc UTF-8 " + optionen + " '" + datei.string() + "' -";
    std::string text;
    for (const char zeichen : ausgabe(befehl)) {
        const bool leer = zeichen == ' ' || zeichen == '\n';
        if (!leer || !text.ends_with(' ')) {
            text += leer ? ' ' : zeichen;
        }
    }
    if (text.find("Syntax Error") != std::string::npos || text.find("Syntax Warning") != std::string::npos) {
        throw std::runtime_error(befehl + ": " + text);
    }
    return text;
}

/// One line for each font that the file uses, as pdffonts shows it, without the heading.
inline std::vector<std::string> pdfSchriften(const std::filesystem::path& datei) {
    std::vector<std::string> zeilen;
    std::string zeile;
    for (const char zeichen : ausgabe("pdffonts '" + datei.string() + "'")) {
        if (zeichen != '\n') {
            zeile += zeichen;
        } else if (!zeile.starts_with("name ") && !zeile.starts_with("---")) {
            zeilen.push_back(std::exchange(zeile, ""));
        } else {
            zeile.clear();
        }
    }
    return zeilen;
}

/// Whether the first page has something translucent drawn on it, as a watermark is.
inline bool pdfDurchscheinend(const std::filesystem::path& datei) {
    const std::string bild = ausgabe("pdftocairo -svg -f 1 -l 1 '" + datei.string() + "' -");
    return bild.find("opacity:0.") != std::string::npos;
}

/// The first page in shades of grey, 0 for black, a byte for each pixel, row by row.
struct Graubild {
    std::size_t breite = 0;
    std::size_t hoehe = 0;
    std::string punkte;

    unsigned char at(std::size_t x, std::size_t y) const {
        return static_cast<unsigned char>(punkte.at(y * breite + x));
    }
};

inline Graubild pdfGraubild(const std::filesystem::path& datei, int punkteJeZoll) {
    const std::string pgm = ausgabe("pdftoppm -gray -singlefile -f 1 -l 1 -r " + std::to_string(punkteJeZoll)
                                    + " '" + datei.string() + "'");
    // "P5", the width, the height and the largest value, each behind one blank or line break.
    std::size_t stelle = 0;
    std::vector<std::size_t> kopf;
    for (int feld = 0; feld < 4; ++feld) {
        const std::size_t ende = pgm.find_first_of(" \n", stelle);
        if (ende == std::string::npos) {
            throw std::runtime_error("no image of " + datei.string());
        }
        kopf.push_back(feld == 0 ? 0 : std::stoul(pgm.substr(stelle, ende - stelle)));
        stelle = ende + 1;
    }
    Graubild bild{kopf[1], kopf[2], pgm.substr(stelle)};
    if (bild.punkte.size() != bild.breite * bild.hoehe) {
        throw std::runtime_error("a damaged image of " + datei.string());
    }
    return bild;
}

/// What pdfinfo says of the file: "Title:           Anlage" and so on, a line each.
inline std::string pdfInfo(const std::filesystem::path& datei) {
    return ausgabe("pdfinfo '" + datei.string() + "'");
}

}  // namespace tarvik::test
