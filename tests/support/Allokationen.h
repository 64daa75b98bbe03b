#pragma once

// Fails the allocations of one thread at a place that a test chooses, in every library of the process: the
// test program replaces malloc, calloc and realloc, which operator new and every C library call. A
// sanitizer brings its own malloc, so there the replacement is left out and `verfuegbar` answers false.

namespace tarvik::test::allokationen {

/// Whether this program fails allocations where asked.
bool verfuegbar();

/// Counts an allocation of the calling thread, and answers whether it is to fail: for the replaced
/// functions alone.
bool scheitert();

/// From here on, counts the calling thread's allocations from 0, and fails the nth of them, or where
/// `alleDanach` each from the nth on. A negative n fails none, and only counts.
void scheitereAb(long n, bool alleDanach);

/// Stops failing and counting, and answers how many allocations were counted.
long beende();

/// Whether one allocation has failed since `scheitereAb`.
bool gescheitert();

}  // namespace tarvik::test::allokationen
