#pragma once

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>

/// Looks into printouts with the tools of poppler-utils.
namespace tarvik::test {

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

    std::vector<std::string> dateien() const {
        std::vector<std::string> namen;
        for (const auto& eintrag : std::filesystem::directory_iterator(pfad)) {
            namen.push_back(eintrag.path().filename());
        }
        return namen;
    }
};

/// The text in UTF-8 and in the order of drawing, with a blank for each run of white space and a form feed
/// after each page. Throws unless the file is read without complaint.
inline std::string pdfText(const std::filesystem::path& datei, const std::string& optionen = "") {
    const std::string befehl = "pdftotext -raw -enc UTF-8 " + optionen + " '" + datei.string() + "' - 2>&1";
    std::FILE* ausgabe = popen(befehl.c_str(), "r");
    std::string text;
    for (int zeichen = 0; ausgabe != nullptr && (zeichen = std::fgetc(ausgabe)) != EOF;) {
        const bool leer = zeichen == ' ' || zeichen == '\n';
        if (!leer || !text.ends_with(' ')) {
            text += leer ? ' ' : static_cast<char>(zeichen);
        }
    }
    if (ausgabe == nullptr || pclose(ausgabe) != 0 || text.find("Syntax Error") != std::string::npos) {
        throw std::runtime_error(befehl + ": " + text);
    }
    return text;
}

}  // namespace tarvik::test
