// Runs during the build: completes the print template, and writes it as XML and as the source that embeds it.

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <zlib.h>

#include "kavo/druckvorlage/generator/Feldteil.h"
#include "util/Strings.h"
#include "util/Utf8.h"
#include "util/text/Concat.h"
#include "util/text/Latin9.h"

namespace tarvik::kavo::druckvorlage {
namespace {

std::string lies(const char* pfad) {
    std::ostringstream inhalt;
    if (!(inhalt << std::ifstream(pfad, std::ios::binary).rdbuf())) {
        throw std::runtime_error(concat("cannot read ", pfad));
    }
    return inhalt.str();
}

void schreibe(const char* pfad, std::string_view inhalt) {
    std::ofstream datei(pfad, std::ios::binary);
    if (!(datei << inhalt << std::flush)) {
        throw std::runtime_error(concat("cannot write ", pfad));
    }
}

std::string alsLatin9(std::string_view utf8) {
    std::string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::optional<util::Utf8Character> zeichen = util::utf8CharacterAt(utf8, i);
        const std::optional<char> byte = zeichen ? latin9::encode(zeichen->value) : std::nullopt;
        if (!byte) {
            throw std::runtime_error(
                concat("byte ", i + 1, " begins no character of UTF-8 that ISO-8859-15 has"));
        }
        text += *byte;
        i += zeichen->length;
    }
    return util::replaceAll(text, R"(encoding="UTF-8")", R"(encoding="ISO-8859-15")");
}

std::vector<Bytef> komprimiere(std::string_view text) {
    uLongf groesse = compressBound(text.size());
    std::vector<Bytef> bytes(groesse);
    if (compress2(bytes.data(), &groesse, reinterpret_cast<const Bytef*>(text.data()), text.size(),
                  Z_BEST_COMPRESSION)
        != Z_OK) {
        throw std::runtime_error("cannot compress");
    }
    bytes.resize(groesse);
    return bytes;
}

std::string quelltext(std::string_view xml) {
    constexpr std::size_t BYTES_JE_ZEILE = 24;
    std::string liste;
    std::size_t anzahl = 0;
    for (const Bytef byte : komprimiere(xml)) {
        liste += concat(anzahl++ % BYTES_JE_ZEILE == 0 ? "\n" : "", byte, ",");
    }
    return concat("#include \"kavo/druckvorlage/Eingebettet.h\"\n",
                  "std::span<const unsigned char> tarvik::kavo::druckvorlage::komprimiert() {\n",
                  "static constexpr unsigned char BYTES[] = {", liste, "};\nreturn BYTES;\n}\n",
                  "std::uint32_t tarvik::kavo::druckvorlage::groesse() { return ", xml.size(), "; }\n");
}

}  // namespace
}  // namespace tarvik::kavo::druckvorlage

int main(int argc, char** argv) {
    using namespace tarvik::kavo::druckvorlage;
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " FRAME.xml TEMPLATE.xml SOURCE.cpp\n";
        return 2;
    }
    try {
        const std::string xml = setzeFelderEin(alsLatin9(lies(argv[1])));
        schreibe(argv[2], xml);
        schreibe(argv[3], quelltext(xml));
        return 0;
    } catch (const std::exception& fehler) {
        std::cerr << argv[1] << ": " << fehler.what() << '\n';
        return 1;
    }
}
