// Each limit runs in a child process, so that a crash fails the case and not the whole test program.

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "host/Beispiele.h"
#include "host/Host.h"
#include "host/HostError.h"
#include "support/Druckspeicher.h"
#include "support/Sanitizer.h"
#include "support/Schriftschaeden.h"

namespace tarvik::host {
namespace {

using namespace iface::ergebniscode;

constexpr std::size_t KIB = 1024;
constexpr std::size_t MIB = KIB * KIB;

/// The address space that the process has mapped, in bytes.
std::size_t adressraum() {
    std::size_t seiten = 0;
    std::ifstream("/proc/self/statm") >> seiten;
    return seiten * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// What print answers with `frei` bytes of address space beyond what the process has mapped: the code, where
/// its reason names no exception of a library, or "HostError". Short enough not to allocate, since the
/// answer must come back where memory has run out.
std::string druckMitGrenze(Host& host, Anfrage& anfrage, const std::filesystem::path& ordner,
                           std::size_t frei) {
    print2::Druckauftrag auftrag;
    auftrag.ordner = ordner;
    const std::size_t grenze = adressraum() + frei;
    const rlimit limit{grenze, grenze};
    if (setrlimit(RLIMIT_AS, &limit) != 0) {
        return "setrlimit";
    }
    try {
        const Antwort antwort = host.print(anfrage, auftrag);
        // The lack of memory in words, not in the name of a library's exception.
        if (antwort.grund.find("bad_alloc") != std::string::npos) {
            return "a reason in a library's words";
        }
        return std::to_string(antwort.code);
    } catch (const HostError&) {
        return "HostError";
    } catch (...) {
        return "thrown";
    }
}

// The limits run from none at all to enough for the whole print, in steps that land within each of its
// parts: loading the PDF library, reading and embedding the fonts, drawing, saving and writing the file.
TEST(OutOfMemory, PrintAnswersACodeAndLeavesNoFileWhereMemoryRunsOut) {
    if (test::MIT_SANITIZER) {
        GTEST_SKIP() << "a sanitizer's address space is no measure";
    }
    // Finer where the fonts are loaded, coarser where the file is saved.
    std::vector<std::size_t> grenzen;
    for (std::size_t frei = 0; frei < 14 * MIB; frei += frei < 4 * MIB ? 96 * KIB : 320 * KIB) {
        grenzen.push_back(frei);
    }
    const std::string abgebrochen = std::to_string(print2::druckfehler::ABBRUCH);
    for (const char* name : {"faulty.xml", "typical.xml"}) {
        Host host;
        const std::string xml = beispiel(name);
        Anfrage anfrage(xml);
        ASSERT_EQ(host.read(anfrage).code, OK);
        host.process(anfrage);
        int gedruckt = 0;
        for (const std::size_t frei : grenzen) {
            const test::TempOrdner ordner;
            const std::optional<std::string> antwort =
                test::imKind(30, [&] { return druckMitGrenze(host, anfrage, ordner.pfad, frei); });
            ASSERT_TRUE(antwort.has_value()) << name << ": the print died with " << frei << " bytes free";
            const bool ok = *antwort == "0";
            EXPECT_THAT(*antwort, testing::AnyOf("0", abgebrochen, "HostError")) << name << ", " << frei;
            EXPECT_EQ(ordner.dateien().size(), ok ? 1U : 0U) << name << ", " << frei << ": " << *antwort;
            gedruckt += ok ? 1 : 0;
        }
        // The steps reach as far as a whole print, and start below what one needs.
        EXPECT_GT(gedruckt, 0) << name;
        EXPECT_LT(gedruckt, static_cast<int>(grenzen.size())) << name;
    }
}

// The PDF library's allocations fail from the nth on, at the allocator that it is given, which a sanitizer's
// malloc does not change: for n spread over a whole print, and its last ones, where the file is saved.
TEST(OutOfMemory, PrintAnswersACodeAndLeavesNoFileWhereThePdfLibraryRunsOut) {
    constexpr long SCHRITTE = 40;
    constexpr long LETZTE = 5;
    const test::Druckspeicher speicher;
    for (const char* name : {"faulty.xml", "typical.xml"}) {
        Host host;
        const std::string xml = beispiel(name);
        Anfrage anfrage(xml);
        ASSERT_EQ(host.read(anfrage).code, OK);
        host.process(anfrage);
        const auto drucke = [&](long n) {
            const test::TempOrdner ordner;
            print2::Druckauftrag auftrag;
            auftrag.ordner = ordner.pfad;
            test::gezaehlt = 0;
            test::bisZumFehler = n;
            const Antwort antwort = host.print(anfrage, auftrag);
            test::bisZumFehler = -1;
            return concat(antwort.code, ' ', ordner.dateien().size(), ' ', auftrag.dateien.size(), ' ',
                          antwort.grund.find("bad_alloc") == std::string::npos ? "" : antwort.grund);
        };
        ASSERT_EQ(drucke(LONG_MAX), "0 1 1 ") << name;
        const long alle = test::gezaehlt;
        std::vector<long> faelle;
        for (long i = 0; i < SCHRITTE; ++i) {
            faelle.push_back(alle * i / SCHRITTE);
        }
        for (long n = std::max(0L, alle - LETZTE); n < alle; ++n) {
            faelle.push_back(n);
        }
        for (const long n : faelle) {
            EXPECT_EQ(drucke(n), concat(print2::druckfehler::ABBRUCH, " 0 0 ")) << name << ", " << n;
        }
    }
}

}  // namespace
}  // namespace tarvik::host
