// Pairs of declarations through one kept Host: the second of each pair must get the answers that it gets from
// a parser that has read nothing before. An input holds both documents, split at its first NUL byte; one
// without a NUL is paired with the input before it, and a find shows both, so that they can be joined.

#include <string>

#include "Fuzzer.h"
#include "host/Host.h"
#include "support/OhneZufall.h"
#include "util/text/Concat.h"

namespace tarvik::fuzz {
namespace {

using host::Anfrage;
using host::Dialekt;
using iface::ergebniscode::OK;

// Kept for the whole process and never destroyed, so that the plugin stays loaded until the process ends:
// destroyed where it ends, the host would unload the plugin after the plugin left what it keeps for the
// process to the process, and a leak checker would take that for a leak.
host::Host& theHost() {
    static host::Host* const instance = new host::Host;
    return *instance;
}

/// What read, process and write answer, with the result and the document written.
std::string antwortenAuf(std::string_view xml, Dialekt dialekt, const host::Anfrageparameter& parameter) {
    Anfrage anfrage(std::string(xml), parameter);
    const host::Antwort gelesen = theHost().read(anfrage, dialekt);
    std::string antworten = concat("read: ", gelesen.code, ' ', gelesen.grund);
    if (gelesen.code != OK) {
        return antworten;
    }
    const host::Antwort geprueft = theHost().process(anfrage);
    const host::Antwort geschrieben = theHost().write(anfrage);
    return test::ohneZufall(concat(antworten, "\nprocess: ", geprueft.code, ' ', geprueft.grund, '\n',
                                   anfrage.getErgebnisXml(), "\nwrite: ", geschrieben.code, ' ',
                                   geschrieben.grund, '\n', anfrage.getAusgabeXml()));
}

/// A document that the parser refuses takes the kept parser with it, so that the next is read by a new one.
void vergissDenParser() {
    Anfrage anfrage("<");
    require(theHost().read(anfrage).code != OK, "a broken document is refused");
}

void run(std::string_view input) {
    static std::string vorige;
    const std::size_t trenner = input.find('\0');
    const std::string erste(trenner == std::string_view::npos ? vorige : input.substr(0, trenner));
    const std::string_view zweite = trenner == std::string_view::npos ? input : input.substr(trenner + 1);
    vorige = zweite;

    // Each document's length chooses its dialect, and the second's the options, so that they stay plain
    // documents.
    const auto bit = [](std::string_view xml, int nummer) { return (xml.size() >> nummer & 1) != 0; };
    const auto dialektVon = [&](std::string_view xml) {
        return bit(xml, 4) ? Dialekt::PAYLOAD : Dialekt::ENTRY;
    };
    const host::Anfrageparameter parameter{.authentifiziert = bit(zweite, 0),
                                           .erfolgsangaben = bit(zweite, 1),
                                           .vorschau = bit(zweite, 2),
                                           .testfall = bit(zweite, 3)};
    const Dialekt dialekt = dialektVon(zweite);

    vergissDenParser();
    antwortenAuf(erste, dialektVon(erste), parameter);
    const std::string danach = antwortenAuf(zweite, dialekt, parameter);
    vergissDenParser();
    const std::string neu = antwortenAuf(zweite, dialekt, parameter);
    require(danach == neu, "a kept parser answers as a new one", "after:", erste, "the answers to:", zweite,
            "were:", danach, "where a new parser gives:", neu);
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
