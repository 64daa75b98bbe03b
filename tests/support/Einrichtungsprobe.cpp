// Fails allocations of the first read, the first print or the loading of the PDF library of a process, each
// case in a child of its own, made where the host has loaded its plugin and neither has set itself up, and
// compares what the child answers afterwards with what one answers that nothing failed in:
//
//     einrichtungsprobe <document> read|print|load once|from <first> <last> <step>
//
// fails in each case the allocation n, or every one from n on, for n from <first> up to <last> in steps of
// <step>; a <last> beyond the operation's allocations stops at its last one. It writes one line for each
// case that goes wrong, then a count of them, and its status is the number of those, at most 100. Without a
// sanitizer, every allocation is reached; under one, those of malloc's own callers are not
// (support/Allokationen.h).

#include <algorithm>
#include <cstring>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/Host.h"
#include "host/HostError.h"
#include "platform/print2/output/Haru.h"
#include "support/Allokationen.h"
#include "support/Beispiel.h"
#include "support/ImKind.h"
#include "support/Pdf.h"
#include "util/text/Concat.h"
#include "util/xml/XmlParser.h"

namespace tarvik::host {
namespace {

/// The operation under test: a host's first read or print, or the loading of the PDF library alone.
enum class Art { LESEN, DRUCKEN, LADEN };

/// How long a case may take before its child counts as hung.
constexpr unsigned SEKUNDEN = 60;

/// What `operation` answers, or the HostError that it throws.
template <typename Operation>
std::string antwort(const Operation& operation) {
    try {
        const Antwort antwort = operation();
        return concat(antwort.code, ' ', antwort.grund);
    } catch (const HostError& fehler) {
        return concat("HostError ", fehler.what());
    }
}

std::string gedruckt(Host& host, Anfrage& anfrage) {
    const test::TempOrdner ordner;
    print2::Druckauftrag auftrag;
    auftrag.ordner = ordner.pfad;
    const std::string ende = antwort([&] { return host.print(anfrage, auftrag); });
    return concat(ende, ' ', ordner.dateien().size(), ' ', auftrag.dateien.size());
}

/// All that a host answers for `xml`, which memory does not run out in.
std::string alles(Host& host, const std::string& xml) {
    Anfrage anfrage(xml);
    const std::string gelesen = antwort([&] { return host.read(anfrage); });
    const std::string geprueft = antwort([&] { return host.process(anfrage); });
    return concat(gelesen, '\n', geprueft, '\n', anfrage.getErgebnisXml(), '\n', gedruckt(host, anfrage),
                  '\n');
}

/// How the operation under test ends: with its code, or with what it throws, and whether it left a file
/// where it failed.
std::string ersteMit(Host& host, const std::string& xml, Art art, long n, bool nurEine, long& gezaehlt) {
    const bool drucken = art == Art::DRUCKEN;
    Anfrage anfrage(xml);
    if (drucken) {
        host.read(anfrage);
        host.process(anfrage);
    }
    const test::TempOrdner ordner;
    print2::Druckauftrag auftrag;
    auftrag.ordner = ordner.pfad;
    // Nothing is allocated while memory runs out but by the operation: the exception's words are copied.
    int code = 0;
    enum class Ende { CODE, HOST_ERROR, ANDERE, UNBEKANNT } ende = Ende::CODE;
    char was[128] = {};
    {
        const test::allokationen::Ausfall ausfall(n, !nurEine);
        try {
            if (art == Art::LADEN) {
                print2::haru();
            } else {
                code = drucken ? host.print(anfrage, auftrag).code : host.read(anfrage).code;
            }
        } catch (const HostError&) {
            ende = Ende::HOST_ERROR;
        } catch (const std::bad_alloc&) {
            // Where the PDF library is loaded, a lack of memory is its answer: the print makes it one.
            ende = art == Art::LADEN ? Ende::CODE : Ende::ANDERE;
            std::strncpy(was, "std::bad_alloc", sizeof was - 1);
            code = art == Art::LADEN ? 1 : 0;
        } catch (const std::exception& ausnahme) {
            ende = Ende::ANDERE;
            std::strncpy(was, ausnahme.what(), sizeof was - 1);
        } catch (...) {
            ende = Ende::UNBEKANNT;
        }
        gezaehlt = test::allokationen::gezaehlt();
    }
    switch (ende) {
        case Ende::HOST_ERROR: return "HostError";
        case Ende::ANDERE: return concat("thrown: ", was);
        case Ende::UNBEKANNT: return "thrown";
        case Ende::CODE: break;
    }
    return concat(code, code != 0 && !ordner.dateien().empty() ? " and a file left" : "");
}

/// The end of the operation under test, its allocations, and what comes after it on the same host and on a
/// new one.
std::string fall(Host& host, const std::string& xml, Art art, long n, bool nurEine) {
    long gezaehlt = 0;
    const std::string ende = ersteMit(host, xml, art, n, nurEine, gezaehlt);
    Host neuer;
    return concat(ende, '\n', gezaehlt, '\n', alles(host, xml), alles(neuer, xml));
}

/// `text` from its line `zeile` (counted from 0) on.
std::string_view abZeile(std::string_view text, int zeile) {
    for (; zeile > 0 && !text.empty(); --zeile) {
        const std::size_t ende = text.find('\n');
        text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
    }
    return text;
}

/// Whether what comes after says on both hosts that memory ran out while the parser set itself up, or while
/// the PDF library was loaded, and that only a new process will do: where it did so at the start, neither
/// can be made again.
bool sagtNeustart(std::string_view danach) {
    int gesagt = 0;
    for (const std::string_view neustart : {util::xml::XercesUnusable::RESTART, print2::HARU_RESTART}) {
        for (std::size_t an = danach.find(neustart); an != std::string_view::npos;
             an = danach.find(neustart, an + 1)) {
            ++gesagt;
        }
    }
    return gesagt >= 2;
}

int probe(const std::string& xml, Art art, bool nurEine, long erste, long letzte, long schritt) {
    Host host;
    const test::Kind frisch = test::laufImKind(SEKUNDEN, [&] { return fall(host, xml, art, -1, nurEine); });
    if (!frisch.tod.empty() || !frisch.antwort.starts_with("0\n")) {
        std::cout << "without a failure: " << frisch.antwort << '\n';
        return 100;
    }
    const long alle = std::stol(std::string(abZeile(frisch.antwort, 1)));
    const std::string_view danach = abZeile(frisch.antwort, 2);
    int falsch = 0;
    long versucht = 0;
    for (long n = erste; n <= std::min(letzte, alle - 1); n += schritt, ++versucht) {
        const test::Kind kind = test::laufImKind(SEKUNDEN, [&] { return fall(host, xml, art, n, nurEine); });
        const std::string_view ende = std::string_view(kind.antwort).substr(0, kind.antwort.find('\n'));
        std::string fehler;
        if (!kind.tod.empty()) {
            fehler = concat("died with ", kind.tod, ende.empty() ? "" : ", after ", ende);
        } else if (ende.ends_with("left") || ende.starts_with("thrown")) {
            fehler = std::string(ende);
        } else if (abZeile(kind.antwort, 2) != danach && !sagtNeustart(abZeile(kind.antwort, 2))) {
            fehler = concat("then answered ", abZeile(kind.antwort, 2));
        }
        if (!fehler.empty()) {
            std::cout << n << " of " << alle << ": " << fehler << std::endl;
            falsch += 1;
        }
    }
    std::cout << falsch << " of " << versucht << " cases went wrong, of " << alle << " allocations\n";
    return std::min(falsch, 100);
}

}  // namespace
}  // namespace tarvik::host

int main(int argc, char** argv) {
    if (argc != 7) {
        std::cerr << "usage: einrichtungsprobe <document> read|print|load once|from <first> <last> <step>\n";
        return 100;
    }
    const std::string_view art = argv[2];
    const std::string_view weise = argv[3];
    try {
        using tarvik::host::Art;
        const Art welche = art == "print" ? Art::DRUCKEN : art == "load" ? Art::LADEN : Art::LESEN;
        return tarvik::host::probe(tarvik::beispiel(argv[1]), welche, weise == "once", std::stol(argv[4]),
                                   std::stol(argv[5]), std::max(1L, std::stol(argv[6])));
    } catch (const std::runtime_error& fehler) {
        std::cerr << "einrichtungsprobe: " << fehler.what() << '\n';
        return 100;
    }
}
