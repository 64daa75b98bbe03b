// Fails the allocations of the PDF library from the nth on, for each n, at the allocator that the library is
// given for each document: it allocates nothing past it, and so these tests run under any malloc. Where this
// test brings a malloc of its own, which a sanitizer's must stay in place of, a print also fails the
// allocations of every other caller, so that the failures reach the steps around the PDF library too.

#include <algorithm>
#include <climits>
#include <cstddef>
#include <functional>
#include <new>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/print2/DruckFixture.h"
#include "platform/print2/PrintEngine.h"
#include "platform/print2/output/PdfDocument.h"
#include "support/Druckspeicher.h"
#include "support/Sanitizer.h"
#include "util/text/Latin9.h"

#define TARVIK_EIGENES_MALLOC (!TARVIK_MIT_SANITIZER)

namespace tarvik::print2 {
namespace {

using test::bisZumFehler;
using test::Druckspeicher;
using test::gezaehlt;

/// Whether every caller's malloc goes through `scheitert`, the PDF library's too, which then takes its
/// memory from malloc.
thread_local bool alleAufrufer = false;

/// Every caller's allocations go through `scheitert` while one lives, where this test brings its own
/// malloc; else the PDF library's alone.
class AlleAufrufer {
public:
    AlleAufrufer() {
        alleAufrufer = TARVIK_EIGENES_MALLOC;
        if (!alleAufrufer) {
            speicher_.emplace();
        }
    }
    AlleAufrufer(const AlleAufrufer&) = delete;
    AlleAufrufer& operator=(const AlleAufrufer&) = delete;
    ~AlleAufrufer() { alleAufrufer = false; }

private:
    std::optional<Druckspeicher> speicher_;
};

/// The whole life of a document, with each kind of drawing, and `schritt` after each step.
void zeichne(const std::function<void()>& schritt = [] {}) {
    PdfDocument pdf("Titel", FontFiles{std::filesystem::path(STANDARD_SCHRIFTORDNER)});
    schritt();
    pdf.addPage(595, 842);
    schritt();
    const Pen stift{.font = Font::REGULAR, .size = 10, .colour = 0x336699};
    pdf.drawText(50, 100, stift, "Größe € Œœ"_latin9);
    schritt();
    pdf.fill({50, 130, 300, 150}, 0xDDDDDD);
    pdf.drawRule(50, 300, 160, 0);
    pdf.addPage(595, 842);
    pdf.drawText(50, 100, stift, "zweite Seite"_latin9);
    pdf.drawDiagonalText({.font = Font::REGULAR, .size = 44, .colour = 0xAA0000}, "Entwurf"_latin9);
    schritt();
    pdf.toBytes();
    schritt();
}

/// The allocations to fail: each, but where a step makes many, as loading a font makes one for each width,
/// only those at its ends, and a sample of the many alike between them.
std::vector<long> faelle(const std::vector<long>& grenzen) {
    constexpr long ENDE = 200;
    constexpr long PROBE = 29;
    std::vector<long> n;
    long von = 0;
    for (const long bis : grenzen) {
        for (long i = von; i < bis; ++i) {
            if (i - von < ENDE || bis - i <= ENDE || (i - von) % PROBE == 0) {
                n.push_back(i);
            }
        }
        von = bis;
    }
    return n;
}

TEST(PdfOutOfMemory, ThrowsBadAllocWhereverAnAllocationFails) {
    const Druckspeicher speicher;
    std::vector<long> grenzen;
    gezaehlt = 0;
    bisZumFehler = LONG_MAX;
    zeichne([&] { grenzen.push_back(gezaehlt); });
    bisZumFehler = -1;
    ASSERT_GT(grenzen.back(), 100);
    for (const long n : faelle(grenzen)) {
        gezaehlt = 0;
        bisZumFehler = n;
        try {
            zeichne();
            bisZumFehler = -1;
            ADD_FAILURE() << "the document was finished with allocation " << n << " failing";
        } catch (const std::bad_alloc&) {
            bisZumFehler = -1;
        } catch (const std::exception& fehler) {
            bisZumFehler = -1;
            ADD_FAILURE() << "allocation " << n << ": " << fehler.what();
        }
    }
}

// The file is written at the end of a print, so failing each of its last allocations reaches the steps
// around writing it, and those of the engine's answer; under a sanitizer, the PDF library's last ones, with
// which it saves.
TEST_F(DruckFixture, LeavesAFileOnlyWhereItAnswersThatItWroteIt) {
    constexpr long LETZTE = 300;
    const std::string xml = vorlage(R"(<zeile stil="s"><zelle>Wert</zelle></zeile>)");
    const auto aufraeumen = [&] {
        std::filesystem::remove_all(ordner.pfad);
        std::filesystem::create_directory(ordner.pfad);
        std::vector<std::filesystem::path>().swap(auftrag.dateien);
    };
    ASSERT_EQ(drucke(xml), 0);
    aufraeumen();
    {
        const AlleAufrufer aufrufer;
        gezaehlt = 0;
        bisZumFehler = LONG_MAX;
        drucke(xml);
        bisZumFehler = -1;
        const long alle = gezaehlt;
        for (long n = std::max(0L, alle - LETZTE); n < alle; ++n) {
            aufraeumen();
            gezaehlt = 0;
            bisZumFehler = n;
            int code = -1;
            try {
                code = drucke(xml);
            } catch (const std::bad_alloc&) {
                // Where even its answer could not be made.
            }
            bisZumFehler = -1;
            const std::size_t gemeldet = code == 0 ? 1 : 0;
            EXPECT_EQ(ordner.dateien().size(), gemeldet) << n << ": " << code;
            EXPECT_EQ(auftrag.dateien.size(), gemeldet) << n << ": " << code;
        }
    }
    aufraeumen();
}

}  // namespace
}  // namespace tarvik::print2

#if TARVIK_EIGENES_MALLOC
extern "C" void* __libc_malloc(std::size_t size) noexcept;

extern "C" void* malloc(std::size_t size) noexcept {
    using namespace tarvik::print2;
    if (alleAufrufer && tarvik::test::scheitert()) {
        return nullptr;
    }
    return __libc_malloc(size);
}
#endif
