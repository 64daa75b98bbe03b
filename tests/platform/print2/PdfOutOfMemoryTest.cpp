// Fails the allocations of the PDF library, and of the print engine's own calls of malloc, from the nth on,
// for each n: the library calls malloc through the engine's allocator, or straight. The allocator of C++
// goes through the C++ library, so its allocations go on as before.

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <link.h>

#include "platform/print2/DruckFixture.h"
#include "platform/print2/PrintEngine.h"
#include "platform/print2/output/PdfDocument.h"
#include "support/Sanitizer.h"
#include "util/text/Latin9.h"

// A sanitizer brings its own malloc, which this one must not replace.
#define TARVIK_EIGENES_MALLOC (!TARVIK_MIT_SANITIZER)

namespace tarvik::print2 {
namespace {

struct Bereich {
    std::uintptr_t von;
    std::uintptr_t bis;
};

/// Where the code of the PDF library and of the print engine lies, once both are loaded.
Bereich bereiche[2] = {};
/// Negative while nothing fails.
thread_local long bisZumFehler = -1;
thread_local long gezaehlt = 0;
/// Whether the allocations of any code fail, not only those of the PDF library and the engine.
thread_local bool alleAufrufer = false;

[[maybe_unused]] bool vonDruck(std::uintptr_t aufrufer) {
    for (const Bereich& bereich : bereiche) {
        if (aufrufer >= bereich.von && aufrufer < bereich.bis) {
            return true;
        }
    }
    return false;
}

void findeBereiche() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const std::string_view name = info->dlpi_name;
            const int welcher = name.find("libhpdf") != name.npos           ? 0
                                : name.find("libtarvikprint2") != name.npos ? 1
                                                                            : -1;
            for (int i = 0; welcher >= 0 && i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& kopf = info->dlpi_phdr[i];
                if (kopf.p_type == PT_LOAD && (kopf.p_flags & PF_X) != 0) {
                    const std::uintptr_t von = info->dlpi_addr + kopf.p_vaddr;
                    bereiche[welcher] = {von, von + kopf.p_memsz};
                }
            }
            return 0;
        },
        nullptr);
}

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
    if (!TARVIK_EIGENES_MALLOC) {
        GTEST_SKIP() << "a sanitizer brings a malloc of its own";
    }
    zeichne();
    findeBereiche();
    ASSERT_NE(bereiche[0].bis, 0U);
    ASSERT_NE(bereiche[1].bis, 0U);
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
// around writing it, and those of the engine's answer.
TEST_F(DruckFixture, LeavesAFileOnlyWhereItAnswersThatItWroteIt) {
    if (!TARVIK_EIGENES_MALLOC) {
        GTEST_SKIP() << "a sanitizer brings a malloc of its own";
    }
    constexpr long LETZTE = 300;
    const std::string xml = vorlage(R"(<zeile stil="s"><zelle>Wert</zelle></zeile>)");
    const auto aufraeumen = [&] {
        std::filesystem::remove_all(ordner.pfad);
        std::filesystem::create_directory(ordner.pfad);
        std::vector<std::filesystem::path>().swap(auftrag.dateien);
    };
    ASSERT_EQ(drucke(xml), 0);
    aufraeumen();
    alleAufrufer = true;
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
    alleAufrufer = false;
    aufraeumen();
}

}  // namespace
}  // namespace tarvik::print2

#if TARVIK_EIGENES_MALLOC
extern "C" void* __libc_malloc(std::size_t size) noexcept;

extern "C" void* malloc(std::size_t size) noexcept {
    using namespace tarvik::print2;
    if (bisZumFehler >= 0
        && (alleAufrufer || vonDruck(reinterpret_cast<std::uintptr_t>(__builtin_return_address(0))))
        && gezaehlt++ >= bisZumFehler) {
        return nullptr;
    }
    return __libc_malloc(size);
}
#endif
