/*
 * Numbers the allocations of a thread and makes chosen ones fail. scheitereAb arms the
 * thread-local state, scheitert is asked by each replaced allocation function and moves the count
 * on, and beende disarms it but leaves the results to be read. Which functions are replaced is
 * settled at compile time by the sanitizer macros. Since scheitert runs inside malloc, it must not
 * allocate itself, or it would call itself without end.
 */
#include "support/Allokationen.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "support/Sanitizer.h"

namespace tarvik::test::allokationen {
namespace {

// Plain thread-local values of the program itself, which need no allocation to be reached.
thread_local bool zaehlt = false;
// The number of the next allocation, from 0; it keeps its value after `beende`, until
// `scheitereAb` resets it.
thread_local long anzahl = 0;
// Negative means that no allocation fails.
thread_local long ab = -1;
thread_local bool alle = false;
thread_local bool einmalGescheitert = false;

/// The PDF library's allocator while an `Ausfall` lives under a sanitizer.
void* nimmFuerPdf(std::size_t size) {
    // Its std::malloc is the sanitizer's own and does not count, so each request is counted once.
    return scheitert() ? nullptr : std::malloc(size);
}

}  // namespace

bool scheitert() {
    // Allocations outside the armed stretch are not counted, so they can't shift the numbers
    // within it.
    if (!zaehlt) {
        return false;
    }
    const long nummer = anzahl++;
    // With ab = 2, allocations 0 and 1 succeed and 2 fails; 3 succeeds again unless `alle` is set.
    const bool fehlt = ab >= 0 && (alle ? nummer >= ab : nummer == ab);
    einmalGescheitert = einmalGescheitert || fehlt;
    return fehlt;
}

bool verfuegbar() {
    return !MIT_SANITIZER;
}

void scheitereAb(long n, bool alleDanach) {
    anzahl = 0;
    ab = n;
    alle = alleDanach;
    einmalGescheitert = false;
    zaehlt = true;
}

long beende() {
    zaehlt = false;
    return anzahl;
}

long gezaehlt() {
    return anzahl;
}

bool gescheitert() {
    return einmalGescheitert;
}

// The allocator is exchanged before counting begins, and given back after it has ended, so the
// exchange itself is never counted. Two of these must not overlap on a thread: the inner one
// resets the count and ends it for the outer.
Ausfall::Ausfall(long n, bool alleDanach) {
    // Without a sanitizer malloc is replaced already, and a second counter in front of it would
    // count each request twice.
    if (MIT_SANITIZER) {
        vorher_ = print2::PdfDocument::takeMemoryFrom(&nimmFuerPdf);
    }
    scheitereAb(n, alleDanach);
}

Ausfall::~Ausfall() {
    beende();
    if (MIT_SANITIZER) {
        print2::PdfDocument::takeMemoryFrom(vorher_);
    }
}

}  // namespace tarvik::test::allokationen

#if !TARVIK_MIT_SANITIZER

// glibc's own allocator under the names it exports for a program that replaces the public ones.
extern "C" {
// The replacements below have to forward to these names, as a call to malloc would lead back into
// them.
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* memory, std::size_t size) noexcept;

void* malloc(std::size_t size) noexcept {
    if (tarvik::test::allokationen::scheitert()) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    if (tarvik::test::allokationen::scheitert()) {
        errno = ENOMEM;
        return nullptr;
    }
    // Count and size go on separately, which leaves the check for an overflowing product to glibc.
    return __libc_calloc(count, size);
}

// Shrinking to nothing frees, which never fails.
void* realloc(void* memory, std::size_t size) noexcept {
    // A size of 0 isn't counted either. On a failure the old block is untouched and still belongs
    // to the caller.
    if (size != 0 && tarvik::test::allokationen::scheitert()) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_realloc(memory, size);
}
}

#elif defined(TARVIK_ALLOKATIONEN_NEW) && !TARVIK_MIT_THREAD_SANITIZER

namespace {

void* nimm(std::size_t size) {
    if (tarvik::test::allokationen::scheitert()) {
        return nullptr;
    }
    // malloc may answer null for 0 bytes, which `nimmOderWirf` would take for a failure.
    return std::malloc(size == 0 ? 1 : size);
}

void* nimmOderWirf(std::size_t size) {
    if (void* memory = nimm(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* nimmAusgerichtet(std::size_t size, std::align_val_t ausrichtung) {
    if (tarvik::test::allokationen::scheitert()) {
        return nullptr;
    }
    const auto schritt = static_cast<std::size_t>(ausrichtung);
    // aligned_alloc wants a multiple of the alignment, so the size is rounded up: 100 bytes at 64
    // become 163 / 64 * 64 = 128.
    return std::aligned_alloc(schritt, (size + schritt - 1) / schritt * schritt);
}

void* nimmAusgerichtetOderWirf(std::size_t size, std::align_val_t ausrichtung) {
    if (void* memory = nimmAusgerichtet(size, ausrichtung)) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

// A sanitizer's malloc stays, and the C++ allocation functions are replaced.
void* operator new(std::size_t size) {
    return nimmOderWirf(size);
}
void* operator new[](std::size_t size) {
    return nimmOderWirf(size);
}
// Must go to `nimm`, which answers null: an exception leaving a noexcept function would end the
// program.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return nimm(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return nimm(size);
}
void* operator new(std::size_t size, std::align_val_t ausrichtung) {
    return nimmAusgerichtetOderWirf(size, ausrichtung);
}
void* operator new[](std::size_t size, std::align_val_t ausrichtung) {
    return nimmAusgerichtetOderWirf(size, ausrichtung);
}
void* operator new(std::size_t size, std::align_val_t ausrichtung, const std::nothrow_t& /*tag*/) noexcept {
    return nimmAusgerichtet(size, ausrichtung);
}
void* operator new[](std::size_t size, std::align_val_t ausrichtung, const std::nothrow_t& /*tag*/) noexcept {
    return nimmAusgerichtet(size, ausrichtung);
}
// All forms of delete end in std::free, which takes blocks of malloc and aligned_alloc alike, and
// none of them counts.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t /*ausrichtung*/) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t /*ausrichtung*/) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/, std::align_val_t /*ausrichtung*/) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t /*size*/, std::align_val_t /*ausrichtung*/) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t /*ausrichtung*/, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t /*ausrichtung*/,
                       const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}

#endif
