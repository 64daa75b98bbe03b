// Fails one allocation, or each one from there on, while a host reads or prints, each time in a child
// process: the library answers, or throws a HostError and nothing else, leaves no file, and reads and prints
// as a new host does once memory is back.

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/Beispiele.h"
#include "host/Display.h"
#include "host/Einstellungen.h"
#include "host/Host.h"
#include "host/HostError.h"
#include "support/Allokationen.h"
#include "support/Schriftschaeden.h"
#include "util/text/Concat.h"

namespace tarvik::host {
namespace {

using namespace iface::ergebniscode;
namespace allokationen = test::allokationen;

constexpr unsigned SEKUNDEN = 120;

/// Which allocation fails: the nth of the operation, counted from 0, or each from the nth on.
struct Fehlschlag {
    long n;
    bool alleDanach;
};

/// What `operation` comes to while allocations fail: its answer, or what it threw. Nothing here allocates
/// until memory is back: the answer is moved, and the exception only caught.
template <typename Operation>
std::string mitFehlschlag(Fehlschlag fehlschlag, const Operation& operation) {
    enum class Ausgang { ANTWORT, HOST_ERROR, ANDERE };
    Antwort antwort;
    Ausgang ausgang = Ausgang::ANDERE;
    allokationen::scheitereAb(fehlschlag.n, fehlschlag.alleDanach);
    try {
        antwort = operation();
        ausgang = Ausgang::ANTWORT;
    } catch (const HostError&) {
        ausgang = Ausgang::HOST_ERROR;
    } catch (...) {
        ausgang = Ausgang::ANDERE;
    }
    allokationen::beende();
    switch (ausgang) {
        case Ausgang::ANTWORT:
            // The lack of memory in the print's words.
            if (antwort.code == print2::druckfehler::ABBRUCH
                && antwort.grund.find(print2::druckfehler::SPEICHERMANGEL) != std::string::npos) {
                return concat(antwort.code, " for memory");
            }
            return concat(antwort.code, ' ', antwort.grund);
        case Ausgang::HOST_ERROR: return "HostError";
        case Ausgang::ANDERE: break;
    }
    return "another exception";
}

/// What a read, a check and a print of `xml` answer, in the words that tell two hosts apart.
std::string folge(Host& host, const std::string& xml) {
    Anfrage anfrage(xml);
    const Antwort gelesen = host.read(anfrage);
    const Antwort geprueft = host.process(anfrage);
    std::string befunde;
    if (!anfrage.getErgebnisXml().empty()) {
        for (const std::string& id : befundIds(anfrage.getErgebnisXml())) {
            befunde += concat(' ', id);
        }
    }
    const test::TempOrdner ordner;
    print2::Druckauftrag auftrag;
    auftrag.ordner = ordner.pfad;
    const Antwort gedruckt = host.print(anfrage, auftrag);
    return concat("read ", gelesen.code, ' ', gelesen.grund, "; process ", geprueft.code, befunde, "; print ",
                  gedruckt.code, ' ', gedruckt.grund, ", ", ordner.dateien().size(), " file(s)");
}

/// A host that has read nothing yet, with a request for it: the first read or the first print of a host is
/// what fails.
struct Stand {
    std::string xml;
    Host host;
    Anfrage anfrage;

    explicit Stand(const char* name, bool drucken) : xml(beispiel(name)), anfrage(xml) {
        if (drucken) {
            host.read(anfrage);
            host.process(anfrage);
        }
    }

    /// What the read or the print answers, and how many files are left, and listed in the job.
    std::string versuche(bool drucken, Fehlschlag fehlschlag) {
        const test::TempOrdner ordner;
        print2::Druckauftrag auftrag;
        auftrag.ordner = ordner.pfad;
        const std::string antwort = mitFehlschlag(
            fehlschlag, [&] { return drucken ? host.print(anfrage, auftrag) : host.read(anfrage); });
        return concat(antwort, "; ", ordner.dateien().size(), ' ', auftrag.dateien.size(), " file(s)");
    }

    /// What the same host and a new one answer afterwards.
    std::string nachher() {
        Host neu;
        return concat(folge(host, xml), '\n', folge(neu, xml));
    }
};

const char* const BEISPIELE[] = {"typical.xml", "faulty.xml"};

TEST(AllocationFailure, TheHostErrorOfMemoryNeedsNone) {
    if (!allokationen::verfuegbar()) {
        GTEST_SKIP() << "a sanitizer's malloc stays";
    }
    // Made without an allocation; thrown, it takes the runtime's reserve for exceptions.
    allokationen::scheitereAb(0, true);
    const HostError fehler = HostError::speichermangel();
    const bool gemachtOhneAllokation = !allokationen::gescheitert();
    std::string_view text;
    try {
        throw fehler;
    } catch (const HostError& gefangen) {
        text = gefangen.what();
    }
    allokationen::beende();
    EXPECT_TRUE(gemachtOhneAllokation);
    EXPECT_EQ(text, "memory ran out");
}

// The host's own first allocations of an operation, and those of the print's template, where the print
// unpacks it, each failing in a process that has neither read nor printed before.
TEST(AllocationFailure, TheFirstAllocationsOfAReadOrPrintCostOneAnswer) {
    if (!allokationen::verfuegbar()) {
        GTEST_SKIP() << "a sanitizer's malloc stays";
    }
    constexpr long ERSTE_LESEN = 3;
    constexpr long ERSTE_DRUCKEN = 24;
    for (const char* name : BEISPIELE) {
        const std::optional<std::string> frisch = test::imKind(SEKUNDEN, [&] {
            Stand stand(name, false);
            return stand.nachher();
        });
        ASSERT_TRUE(frisch.has_value()) << name;
        for (const bool drucken : {false, true}) {
            for (long n = 0; n < (drucken ? ERSTE_DRUCKEN : ERSTE_LESEN); ++n) {
                for (const bool alleDanach : {false, true}) {
                    const std::optional<std::string> antwort = test::imKind(SEKUNDEN, [&] {
                        Stand stand(name, drucken);
                        return concat(stand.versuche(drucken, {n, alleDanach}), '\n', stand.nachher());
                    });
                    const std::string fall = concat(name, drucken ? " print" : " read", ", allocation ", n,
                                                    alleDanach ? " and those after it" : "");
                    ASSERT_TRUE(antwort.has_value()) << fall << ": died";
                    const std::string erwartet =
                        drucken ? concat(alleDanach ? "HostError" : "610501003 for memory", "; 0 0 file(s)")
                                : "HostError; 0 0 file(s)";
                    EXPECT_EQ(*antwort, concat(erwartet, '\n', *frisch)) << fall;
                }
            }
        }
    }
}

// The functions beside a host's operations, each of whose allocations fails in turn, once or with each after
// it, in a child process: each answers or throws HostError. The parser's set-up for the whole process is made
// first, as for the operations.
TEST(AllocationFailure, EachOtherEntryOfTheLibraryThrowsNothingButHostError) {
    if (!allokationen::verfuegbar()) {
        GTEST_SKIP() << "a sanitizer's malloc stays";
    }
    const std::string xml = beispiel("faulty.xml");
    // It keeps the plugin loaded.
    Host host;
    Anfrage anfrage(xml);
    host.read(anfrage);
    host.process(anfrage);
    const std::string& ergebnis = anfrage.getErgebnisXml();
    ASSERT_FALSE(leseBefunde(ergebnis).empty());
    // Made by the caller, and moved in.
    Anfrageparameter parameter{.fusstext = "Kanzlei Müller und Partner"};
    const Befund befund{"600014", "6000024", "1", "Ein Text, der länger ist, als ein String in sich hält"};
    const std::pair<const char*, std::function<void()>> eintritte[] = {
        {"Host", [] { const Host neu; }},
        {"Anfrage", [&] { const Anfrage anfrage(xml, std::move(parameter)); }},
        {"leseBefunde", [&] { leseBefunde(ergebnis); }},
        {"describeCode", [] { describeCode(BEFUNDE); }},
        {"describeBefund", [&] { describeBefund(befund); }},
        {"blankControls", [&] { blankControls(befund.text); }},
        {"checkSetting", [] { checkSetting("validieren.fehler_max", "x"); }},
    };
    for (const auto& [name, aufruf] : eintritte) {
        // A lambda takes no structured binding in each compiler.
        const std::function<void()>& eintritt = aufruf;
        const auto versuche = [&](Fehlschlag fehlschlag) {
            return mitFehlschlag(fehlschlag, [&] {
                eintritt();
                return Antwort{};
            });
        };
        const std::optional<std::string> anzahl = test::imKind(SEKUNDEN, [&] {
            versuche({-1, false});
            return std::to_string(allokationen::beende());
        });
        ASSERT_TRUE(anzahl.has_value()) << name;
        for (long n = 0; n < std::stol(*anzahl); ++n) {
            for (const bool alleDanach : {false, true}) {
                const std::optional<std::string> antwort = test::imKind(SEKUNDEN, [&] {
                    return versuche({n, alleDanach});
                });
                EXPECT_THAT(antwort, testing::Optional(testing::AnyOf("0 ", "HostError")))
                    << name << ", allocation " << n << (alleDanach ? " and those after it" : "");
            }
        }
    }
}

/// Every allocation of a read. Of a print, every one of its beginning, where the template is unpacked, and of
/// its end, where the PDF is compressed and the file written, with a spread between: all of them would take
/// half an hour.
std::vector<long> zuScheitern(long allokationen, bool drucken) {
    constexpr long ANFANG = 64;
    constexpr long ENDE = 400;
    constexpr long ABSTAND = 97;
    std::vector<long> ns;
    for (long n = 0; n < allokationen; ++n) {
        if (!drucken || n < ANFANG || n >= allokationen - ENDE || n % ABSTAND == 0) {
            ns.push_back(n);
        }
    }
    return ns;
}

// The parsers' set-up for the whole process is made first, by another host that keeps the plugin loaded, so
// that what fails is what a host makes for itself and for each request. A read or a print either gets
// through, or says that memory ran out, and leaves no file.
TEST(AllocationFailure, EachAllocationOfAHostsFirstReadOrPrintCostsOneAnswer) {
    if (!allokationen::verfuegbar()) {
        GTEST_SKIP() << "a sanitizer's malloc stays";
    }
    // It keeps the plugin loaded, and with it the plugin's set-up.
    Stand vorher("typical.xml", true);
    ASSERT_EQ(vorher.versuche(true, {-1, false}), "0 ; 1 1 file(s)");
    const std::vector<std::string> gelesen = {"0 ; 0 0 file(s)", "HostError; 0 0 file(s)"};
    const std::vector<std::string> gedruckt = {"0 ; 1 1 file(s)", "610501003 for memory; 0 0 file(s)",
                                               "HostError; 0 0 file(s)"};
    for (const char* name : BEISPIELE) {
        for (const bool drucken : {false, true}) {
            Stand stand(name, drucken);
            const std::optional<std::string> anzahl = test::imKind(SEKUNDEN, [&] {
                stand.versuche(drucken, {-1, false});
                return std::to_string(allokationen::beende());
            });
            ASSERT_TRUE(anzahl.has_value()) << name;
            const std::vector<std::string>& erlaubt = drucken ? gedruckt : gelesen;
            for (const long n : zuScheitern(std::stol(*anzahl), drucken)) {
                for (const bool alleDanach : {false, true}) {
                    const std::optional<std::string> antwort = test::imKind(SEKUNDEN, [&] {
                        return stand.versuche(drucken, {n, alleDanach});
                    });
                    const std::string fall = concat(name, drucken ? " print" : " read", ", allocation ", n,
                                                    alleDanach ? " and those after it" : "");
                    ASSERT_TRUE(antwort.has_value()) << fall << ": died";
                    EXPECT_NE(std::find(erlaubt.begin(), erlaubt.end(), *antwort), erlaubt.end())
                        << fall << ": " << *antwort;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarvik::host
