#pragma once

// Fails the allocations of one thread at a place that a test chooses. Without a sanitizer, the program
// replaces malloc, calloc and realloc, which operator new and every C library call, so that every allocation
// of every library is reached. A sanitizer brings its own malloc, which stays: under the address sanitizer, a
// program built with TARVIK_ALLOKATIONEN_NEW replaces the C++ allocation functions instead, and an `Ausfall`
// hands the PDF library an allocator that counts too, so that every caller but malloc's own is reached. The
// thread sanitizer's runtime keeps the C++ allocation functions to itself: there only the PDF library's
// allocations fail. The others replace nothing under a sanitizer, and keep its checks of new against delete.

#include "platform/print2/output/PdfDocument.h"

namespace tarvik::test::allokationen {

/// Whether this program fails every allocation where asked: none under a sanitizer.
bool verfuegbar();

/// Counts an allocation of the calling thread, and answers whether it is to fail: for the replaced
/// functions alone.
bool scheitert();

/// From here on, counts the calling thread's allocations from 0, and fails the nth of them, or where
/// `alleDanach` each from the nth on. A negative n fails none, and only counts.
void scheitereAb(long n, bool alleDanach);

/// Stops failing and counting, and answers how many allocations were counted.
long beende();

/// How many allocations were counted since `scheitereAb`.
long gezaehlt();

/// Whether one allocation has failed since `scheitereAb`.
bool gescheitert();

/// Fails allocations as `scheitereAb` says while it lives, the PDF library's among them under a sanitizer.
class Ausfall {
public:
    Ausfall(long n, bool alleDanach);
    Ausfall(const Ausfall&) = delete;
    Ausfall& operator=(const Ausfall&) = delete;
    ~Ausfall();

private:
    print2::PdfDocument::MemorySource vorher_ = nullptr;
};

}  // namespace tarvik::test::allokationen
