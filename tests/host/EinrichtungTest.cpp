// What the parser sets up at the first read and the first print belongs to the whole process, so each case
// runs in a program of its own, and each allocation that fails in a child of it made before that set-up.

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/Pdf.h"
#include "support/Sanitizer.h"
#include "util/text/Concat.h"

namespace tarvik::host {
namespace {

/// What the program writes, and the status that it ends with.
struct Ergebnis {
    int status;
    std::string ausgabe;
};

Ergebnis starte(const std::string& programm, const std::string& argumente) {
    const test::TempOrdner ordner;
    const std::string ausgabe = (ordner.pfad / "out").native();
    const int status = std::system(concat("'", programm, "' ", argumente, " >'", ausgabe, "' 2>&1").c_str());
    std::string text;
    if (std::FILE* datei = std::fopen(ausgabe.c_str(), "r")) {
        for (int zeichen = 0; (zeichen = std::fgetc(datei)) != EOF;) {
            text += static_cast<char>(zeichen);
        }
        std::fclose(datei);
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

struct Fall {
    const char* dokument;
    const char* weise;
    long erste;
    long letzte;
    long schritt;
};

/// Under a sanitizer, each case costs ten times as much, and a tenth of them are tried.
constexpr long DICHTE = test::MIT_SANITIZER ? 10 : 1;

/// Runs the cases of `art`, read or print.
void pruefe(const char* art, const std::vector<Fall>& faelle) {
    if (test::MIT_THREAD_SANITIZER) {
        GTEST_SKIP() << "the thread sanitizer keeps the allocation functions to itself";
    }
    for (const Fall& fall : faelle) {
        const std::string argumente = concat(fall.dokument, ' ', art, ' ', fall.weise, ' ', fall.erste, ' ',
                                             fall.letzte, ' ', fall.schritt * DICHTE);
        const Ergebnis ergebnis = starte(TARVIK_EINRICHTUNGSPROBE, argumente);
        EXPECT_EQ(ergebnis.status, 0) << argumente << ":\n" << ergebnis.ausgabe;
    }
}

// Each read or print after one whose allocation failed answers as a fresh process does, or, where the
// parser failed half-way through setting itself up, says that memory ran out and the process must be
// restarted; no failure ends the process, throws anything but HostError or leaves a file behind. The
// parser sets itself up within the first few hundred allocations of each, which the cases try one by one,
// and the rest of the operation in steps.
TEST(Einrichtung, AReadAfterMemoryRanOutAnswersAsAFreshProcess) {
    pruefe("read", {{"typical.xml", "once", 0, 100000, 1},
                    {"typical.xml", "from", 0, 100000, 3},
                    {"faulty.xml", "once", 0, 100000, 5}});
}

TEST(Einrichtung, APrintAfterMemoryRanOutAnswersAsAFreshProcess) {
    pruefe("print", {{"typical.xml", "once", 0, 600, 2},
                     {"typical.xml", "from", 0, 600, 7},
                     {"faulty.xml", "once", 0, 600, 11},
                     {"typical.xml", "once", 600, 1000000, 701},
                     {"faulty.xml", "from", 600, 1000000, 1103}});
}

// The process ends with its own status however it ends, while threads read, check and print: nothing that
// the library keeps for the process is destroyed under them.
// The first PDF of a process loads the PDF library. Where memory runs out then, that print says so, and the
// loader, which may not load the library again, is never taken for a library that is missing.
TEST(Einrichtung, APrintAfterMemoryRanOutWhileThePdfLibraryWasLoadedAnswersAsAFreshProcess) {
    pruefe("load", {{"typical.xml", "once", 0, 100000, 1}, {"typical.xml", "from", 0, 100000, 1}});
}

TEST(Einrichtung, AProcessEndsWithItsOwnStatusWhileThreadsWork) {
    constexpr int LAEUFE = 20;
    for (const char* weise : {"exit", "return", "thread", "leaked"}) {
        for (int lauf = 0; lauf < LAEUFE; ++lauf) {
            const Ergebnis ergebnis = starte(TARVIK_AUSSTIEG, weise);
            ASSERT_EQ(ergebnis.status, 7) << weise << ", run " << lauf << ":\n" << ergebnis.ausgabe;
        }
    }
}

}  // namespace
}  // namespace tarvik::host
