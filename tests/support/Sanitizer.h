#pragma once

// What a test may measure depends on whether a sanitizer runs: it brings its own allocator, reserves far more
// address space than it maps, and enlarges stack frames.

#include <cstddef>

#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define TARVIK_MIT_SANITIZER 1
#endif
#endif
#if !defined(TARVIK_MIT_SANITIZER) && (defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__))
#define TARVIK_MIT_SANITIZER 1
#endif
#ifndef TARVIK_MIT_SANITIZER
#define TARVIK_MIT_SANITIZER 0
#endif

// The thread sanitizer's runtime defines the C++ allocation functions for good: no test may bring its own.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TARVIK_MIT_THREAD_SANITIZER 1
#endif
#endif
#if !defined(TARVIK_MIT_THREAD_SANITIZER) && defined(__SANITIZE_THREAD__)
#define TARVIK_MIT_THREAD_SANITIZER 1
#endif
#ifndef TARVIK_MIT_THREAD_SANITIZER
#define TARVIK_MIT_THREAD_SANITIZER 0
#endif

/// Null without the address sanitizer, whose heap mallinfo2 does not see.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace tarvik::test {

constexpr bool MIT_SANITIZER = TARVIK_MIT_SANITIZER != 0;
constexpr bool MIT_THREAD_SANITIZER = TARVIK_MIT_THREAD_SANITIZER != 0;

/// The bytes that the program holds on its heap now, by the allocator in use.
inline std::size_t belegterSpeicher() {
    if (__sanitizer_get_current_allocated_bytes != nullptr) {
        return __sanitizer_get_current_allocated_bytes();
    }
    const struct mallinfo2 stand = mallinfo2();
    return stand.uordblks + stand.hblkhd;
}

}  // namespace tarvik::test
