// Hosts on several threads, and on a thread with a small stack, answer as one host on the main thread does.

#include <barrier>
#include <fstream>
#include <functional>
#include <thread>

#include <gmock/gmock.h>
#include <pthread.h>
#include <sys/mman.h>

#include "host/Beispiele.h"
#include "host/Host.h"
#include "support/OhneZufall.h"
#include "support/Pdf.h"
#include "support/Sanitizer.h"

namespace tarvik::host {
namespace {

using namespace iface::ergebniscode;

/// A request through every operation, as text: each code, the result and the payload, and the printout's
/// names.
std::string lauf(Host& host, const std::string& xml, bool drucken = true) {
    Anfrage anfrage(xml);
    std::string protokoll = concat("read ", host.read(anfrage).code, '\n');
    protokoll += concat("process ", host.process(anfrage).code, '\n');
    protokoll += test::ohneZufall(anfrage.getErgebnisXml());
    protokoll += concat("\nwrite ", host.write(anfrage).code, '\n');
    protokoll += test::ohneZufall(anfrage.getAusgabeXml());
    if (!drucken) {
        return protokoll;
    }
    const test::TempOrdner ordner;
    print2::Druckauftrag auftrag;
    auftrag.ordner = ordner.pfad;
    protokoll += concat("\nprint ", host.print(anfrage, auftrag).code);
    for (const std::string& datei : ordner.dateien()) {
        protokoll += concat(' ', datei);
    }
    return protokoll;
}

/// Tax-office data under which the examples' Bavarian tax number has a wrong check digit.
class EigeneFinanzamtsdaten {
public:
    EigeneFinanzamtsdaten() {
        std::ofstream(datei_)
            << "state_numbers\tstate\tcode\tprefix\toffice_digits\tdistrict_digits\t"
               "serial_digits\tmethod\tfactors\tsummands\texample\n"
               "91 92\tBayern\tBY\t\t3\t3\t4\t11er-Verfahren\t0 5 4 3 0 2 7 6 5 4 3 3\t\t\n";
    }
    std::string pfad() const { return datei_.string(); }

private:
    test::TempOrdner ordner_;
    std::filesystem::path datei_ = ordner_.pfad / "finanzaemter.tsv";
};

TEST(Threads, HostsWithTheirOwnSettingsAnswerAsOneAtATimeDoes) {
    const EigeneFinanzamtsdaten finanzamtsdaten;
    const std::vector<Einstellungen> einstellungen = {
        {},
        {{"validieren.fehler_max", "2"}},
        {{"finanzamtsdaten.datei", finanzamtsdaten.pfad()}},
        {{"validieren.fehler_max", "1"}, {"finanzamtsdaten.datei", finanzamtsdaten.pfad()}},
    };
    const std::vector<std::string> erklaerungen = {beispiel("typical.xml"), beispiel("faulty.xml"),
                                                   tabImTicket()};
    constexpr int RUNDEN = 2;
    // Everything that one host answers, in order: made, each request, the select lists and the properties.
    const auto alles = [&](const Einstellungen& eigene) {
        std::vector<std::string> antworten;
        Host host({.einstellungen = eigene});
        for (int runde = 0; runde < RUNDEN; ++runde) {
            for (const std::string& xml : erklaerungen) {
                antworten.push_back(lauf(host, xml));
            }
            std::string listen;
            antworten.push_back(concat(host.getSelectList("", listen), '\n', listen));
            antworten.push_back(host.getProcessingInfo());
        }
        return antworten;
    };

    // First on threads, so that the plugin's first set-up overlaps too; with the last host the plugin is
    // unloaded, so that the answers below come from a fresh one.
    std::vector<std::vector<std::string>> nebenlaeufig(einstellungen.size());
    {
        std::barrier start(static_cast<std::ptrdiff_t>(einstellungen.size()));
        std::vector<std::jthread> faeden;
        for (std::size_t i = 0; i < einstellungen.size(); ++i) {
            faeden.emplace_back([&, i] {
                start.arrive_and_wait();
                nebenlaeufig[i] = alles(einstellungen[i]);
            });
        }
    }
    for (std::size_t i = 0; i < einstellungen.size(); ++i) {
        const std::vector<std::string> allein = alles(einstellungen[i]);
        ASSERT_EQ(nebenlaeufig[i].size(), allein.size());
        for (std::size_t j = 0; j < allein.size(); ++j) {
            EXPECT_TRUE(nebenlaeufig[i][j] == allein[j]) << "settings " << i << ", answer " << j;
        }
    }
    // The settings matter, so that a mix of them shows.
    EXPECT_NE(nebenlaeufig[0][1], nebenlaeufig[1][1]);
    EXPECT_NE(nebenlaeufig[0][0], nebenlaeufig[2][0]);
}

TEST(Threads, RequestsOutliveTheirHostsOnOtherThreads) {
    const std::string xml = beispiel("faulty.xml");
    std::string erwartet;
    {
        Host host;
        Anfrage anfrage(xml);
        host.read(anfrage);
        host.process(anfrage);
        erwartet = anfrage.getErgebnisXml();
    }
    std::vector<std::unique_ptr<Anfrage>> anfragen;
    {
        Host host;
        for (int i = 0; i < 4; ++i) {
            anfragen.push_back(std::make_unique<Anfrage>(xml));
            ASSERT_EQ(host.read(*anfragen.back()).code, OK);
        }
    }
    // Each request is dropped on its own thread while another host works on another.
    std::vector<std::jthread> faeden;
    for (std::unique_ptr<Anfrage>& anfrage : anfragen) {
        faeden.emplace_back([&anfrage] { anfrage.reset(); });
        faeden.emplace_back([&] {
            Host host;
            Anfrage neue(xml);
            host.read(neue);
            host.process(neue);
            EXPECT_TRUE(neue.getErgebnisXml() == erwartet);
        });
    }
}

/// Runs `arbeit` on a thread of `groesse` bytes of stack. The stack is the test's own, since the C library
/// would reuse the larger stack of an earlier thread; and a frame larger than the stack would skip a guard
/// page of the usual size and write into whatever lies below, so its guard is larger than any frame.
void mitStapel(std::size_t groesse, const std::function<void()>& arbeit) {
    constexpr std::size_t SCHUTZ = std::size_t{4} << 20;
    void* speicher = mmap(nullptr, SCHUTZ + groesse, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(speicher, MAP_FAILED);
    char* stapel = static_cast<char*>(speicher) + SCHUTZ;
    ASSERT_EQ(mprotect(stapel, groesse, PROT_READ | PROT_WRITE), 0);
    pthread_attr_t attribute;
    ASSERT_EQ(pthread_attr_init(&attribute), 0);
    ASSERT_EQ(pthread_attr_setstack(&attribute, stapel, groesse), 0);
    pthread_t faden;
    std::function<void()> auftrag = arbeit;
    const auto start = [](void* zeiger) -> void* {
        (*static_cast<std::function<void()>*>(zeiger))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&faden, &attribute, start, &auftrag), 0);
    pthread_attr_destroy(&attribute);
    ASSERT_EQ(pthread_join(faden, nullptr), 0);
    munmap(speicher, SCHUTZ + groesse);
}

// The PDF library itself takes more than 128 KiB of stack to embed a font, so a printout has a larger stack
// than reading, checking and writing, which need far less than the 16 KiB a function may take.
TEST(SmallStack, EveryOperationRunsOnASmallThread) {
    // A sanitizer's instrumentation takes stack of its own.
    const std::size_t kib = test::MIT_SANITIZER ? 4 : 1;
    const std::pair<std::size_t, bool> faelle[] = {{256 * kib, true}, {64 * kib, false}};
    for (const std::string& xml : {beispiel("largest.xml"), tabImTicket()}) {
        for (const auto& [stapel, mitDruck] : faelle) {
            const bool drucken = mitDruck;
            std::string erwartet;
            {
                Host host;
                erwartet = lauf(host, xml, drucken);
            }
            std::string klein;
            mitStapel(stapel * 1024, [&] {
                Host host;
                klein = lauf(host, xml, drucken);
            });
            EXPECT_TRUE(klein == erwartet) << stapel << " KiB";
        }
    }
}

}  // namespace
}  // namespace tarvik::host
