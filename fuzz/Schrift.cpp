// A font file, through the whole way that a printout's font takes: read and checked, embedded by the PDF
// library, and drawn on a page as text and as the watermark's shapes.

#include <filesystem>
#include <fstream>
#include <string_view>

#include "Fuzzer.h"
#include "platform/print2/output/PdfDocument.h"
#include "support/Pdf.h"
#include "util/text/Latin9.h"

namespace tarvik::fuzz {
namespace {

using print2::Font;

constexpr float A4_WIDTH = 595;
constexpr float A4_HEIGHT = 842;

// One folder serves the whole process, and each input overwrites the same font file in it. The
// folder is declared first because the font files are built from its path.
const print2::FontFiles& fonts() {
    static const test::TempOrdner ordner;
    static const print2::FontFiles files{ordner.pfad};
    return files;
}

void run(std::string_view bytes) {
    const std::filesystem::path datei = fonts().of(Font::REGULAR);
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the document reads them. Truncation removes the rest of a longer earlier input.
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << bytes;
    try {
        print2::PdfDocument pdf("Probe", fonts());
        pdf.addPage(A4_WIDTH, A4_HEIGHT);
        const print2::Pen pen{.font = Font::REGULAR, .size = 10};
        pdf.drawText(50, 100, pen, "Größe € Straße Œœ Šš Žž Ÿ «» 0123456789"_latin9);
        // Only the call matters here; its result is dropped.
        static_cast<void>(pdf.widths(Font::REGULAR));
        pdf.drawDiagonalText({.font = Font::REGULAR, .size = 44, .colour = 0x808080},
                             "Nicht für das Finanzamt bestimmt"_latin9);
        const std::string written = pdf.toBytes();
        // A rough lower bound on size: a font of 500,000 bytes must give a PDF of more than 5,000.
        require(written.starts_with("%PDF-") && written.size() > bytes.size() / 100, "the PDF is written",
                written.size());
    } catch (const print2::FontError& error) {
        // Only a FontError counts as a refusal; any other exception leaves the function and is a
        // find.
        const std::string_view message = error.what();
        require(message.find(datei.string()) != std::string_view::npos, "the refusal names the file",
                message);
        require(message.find("(Fehler ") == std::string_view::npos,
                "what the check let through, the PDF library embeds", message);
    }
}

}  // namespace
}  // namespace tarvik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarvik::fuzz::run(tarvik::fuzz::asText(data, size));
    return 0;
}
