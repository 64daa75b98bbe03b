#pragma once

// Fails every caller's allocations on this thread from the chosen one on, or that one alone, while a
// `Ausfall` lives. A program that includes this links FailingAllocations.cpp, which brings a malloc of its
// own; under a sanitizer, whose malloc must stay in place, it brings the C++ allocation functions instead,
// and the PDF library's allocator, so that every caller but those that call malloc themselves is reached.

#include <climits>
#include <cstdlib>

#include "platform/print2/output/PdfDocument.h"
#include "support/Sanitizer.h"

namespace tarvik::test {

/// The allocations counted on this thread while a `Ausfall` lives, the first to fail, and whether only that
/// one fails, rather than all from it on.
inline thread_local bool ausfallAktiv = false;
inline thread_local long gezaehlt = 0;
inline thread_local long ersteFehlende = LONG_MAX;
inline thread_local bool nurEine = false;

/// Counts an allocation, and answers whether it is to fail.
inline bool faellt() {
    if (!ausfallAktiv) {
        return false;
    }
    const long nummer = gezaehlt++;
    return nurEine ? nummer == ersteFehlende : nummer >= ersteFehlende;
}

/// The allocations of this thread fail at the `n`th (counted from 0) while one lives, or from it on; none
/// where `n` is negative, while they are still counted.
class Ausfall {
public:
    Ausfall(long n, bool nurDie) {
        gezaehlt = 0;
        ersteFehlende = n < 0 ? LONG_MAX : n;
        nurEine = nurDie;
        if (MIT_SANITIZER) {
            vorher_ = print2::PdfDocument::takeMemoryFrom(&nimm);
        }
        ausfallAktiv = true;
    }
    Ausfall(const Ausfall&) = delete;
    Ausfall& operator=(const Ausfall&) = delete;
    ~Ausfall() {
        ausfallAktiv = false;
        if (MIT_SANITIZER) {
            print2::PdfDocument::takeMemoryFrom(vorher_);
        }
    }

private:
    static void* nimm(std::size_t size) { return faellt() ? nullptr : std::malloc(size); }

    print2::PdfDocument::MemorySource vorher_ = nullptr;
};

}  // namespace tarvik::test
