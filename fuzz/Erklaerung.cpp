// A declaration of the dialect TARVIK_DIALEKT, through read, process, write and print of the loaded plugin.

#include <algorithm>
#include <initializer_list>

#include "Fuzzer.h"
#include "host/Befund.h"
#include "host/Host.h"
#include "support/Pdf.h"
#include "util/text/Concat.h"

namespace tarvik::fuzz {
namespace {

using namespace iface::ergebniscode;
using host::Anfrage;
using host::Dialekt;

// Kept for the whole process and never destroyed, so that the plugin stays loaded until the process ends:
// destroyed where it ends, the host would unload the plugin after the plugin left what it keeps for the
// process to the process, and a leak checker would take that for a leak.
host::Host& theHost() {
    static host::Host* const instance = new host::Host;
    return *instance;
}

int requireCode(std::string_view operation, int code, std::initializer_list<int> documented) {
    require(std::find(documented.begin(), documented.end(), code) != documented.end(),
            "the code is a documented one", operation, code);
    return code;
}

int process(Anfrage& anfrage) {
    const int code =
        requireCode("process", theHost().process(anfrage).code,
                    {OK, BEFUNDE, UNGUELTIGER_EMPFAENGER, FALSCHE_DATENART, UNERWARTETE_ELEMENTE});
    const std::string& ergebnis = anfrage.getErgebnisXml();
    if (code == OK || code == BEFUNDE) {
        require(host::leseBefunde(ergebnis).empty() == (code == OK), "the result agrees with the code",
                ergebnis);
    } else {
        require(ergebnis.empty(), "a run that was stopped has no result", ergebnis);
    }
    return code;
}

/// Whether the request could be written.
bool writeAndReadBack(Anfrage& anfrage) {
    if (requireCode("write", theHost().write(anfrage).code, {OK, SCHREIBFEHLER}) != OK) {
        return false;
    }
    const std::string xml =
        concat(R"(<?xml version="1.0" encoding="ISO-8859-15"?>)", anfrage.getAusgabeXml());
    Anfrage kopie(xml);
    require(theHost().read(kopie, Dialekt::PAYLOAD).code == OK, "what was written can be read", xml);
    require(theHost().write(kopie).code == OK && kopie.getAusgabeXml() == anfrage.getAusgabeXml(),
            "the values read back", xml, kopie.getAusgabeXml());
    return true;
}

int print(Anfrage& anfrage) {
    static const test::TempOrdner ordner;
    print2::Druckauftrag auftrag;
    auftrag.ordner = ordner.pfad;
    const int code = requireCode("print", theHost().print(anfrage, auftrag).code,
                                 {OK, ALLGEMEINER_FEHLER, print2::druckfehler::ABBRUCH});
    require(auftrag.dateien.size() == (code == OK ? 1 : 0), "there is a file exactly on success", code);
    for (const auto& datei : auftrag.dateien) {
        require(datei.parent_path() == ordner.pfad && std::filesystem::remove(datei),
                "the file is in its folder", datei);
    }
    return code;
}

void run(std::string_view xml) {
    // The input's length chooses the options, so that the input stays a plain document.
    const auto bit = [&](int nummer) { return (xml.size() >> nummer & 1) != 0; };
    Anfrage anfrage(
        std::string(xml),
        {.authentifiziert = bit(0), .erfolgsangaben = bit(1), .vorschau = bit(2), .testfall = bit(3)});
    if (requireCode("read", theHost().read(anfrage, Dialekt::TARVIK_DIALEKT).code,
                    {OK, LESEFEHLER, MEHRERE_NUTZDATEN, SAMMELDATEN_NICHT_ERLAUBT})
        != OK) {
        return;
    }
    require(!haeltNul(xml), "a document with a NUL is refused", xml);
    const bool angenommen = process(anfrage) == OK;
    const bool geschrieben = writeAndReadBack(anfrage);
    // Printing takes longest by far, so only some of the refused declarations get that far.
    if (angenommen) {
        require(geschrieben && print(anfrage) == OK, "what was accepted can be written and printed");
    } else if (std::hash<std::string_view>()(xml) % 8 == 0) {
        print(anfrage);
    }
}

}  // namespace
}  // namespace tarvik::fuzz

/// libFuzzer sees into the plugin only if that is loaded before the first input.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    tarvik::fuzz::theHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarvik::fuzz::run(tarvik::fuzz::asText(data, size));
    return 0;
}
