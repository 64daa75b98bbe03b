#pragma once

// Fails the allocations of a thread from the nth on, where a test chooses: the PDF library's at the allocator
// that it is given for each document, which it allocates nothing past, so under any malloc, a sanitizer's
// too.

#include <cstddef>
#include <cstdlib>

#include "platform/print2/output/PdfDocument.h"

namespace tarvik::test {

/// The allocations that `scheitert` has counted on this thread, and the first of them that fails: none
/// while it is negative.
inline thread_local long gezaehlt = 0;
inline thread_local long bisZumFehler = -1;

/// Counts an allocation, and answers whether it is to fail.
inline bool scheitert() {
    return bisZumFehler >= 0 && gezaehlt++ >= bisZumFehler;
}

/// The PDF library's allocations on this thread go through `scheitert` while one lives.
class Druckspeicher {
public:
    Druckspeicher() : vorher_(print2::PdfDocument::takeMemoryFrom(&nimm)) {}
    Druckspeicher(const Druckspeicher&) = delete;
    Druckspeicher& operator=(const Druckspeicher&) = delete;
    ~Druckspeicher() { print2::PdfDocument::takeMemoryFrom(vorher_); }

private:
    static void* nimm(std::size_t size) { return scheitert() ? nullptr : std::malloc(size); }

    print2::PdfDocument::MemorySource vorher_;
};

}  // namespace tarvik::test
