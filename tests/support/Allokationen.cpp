#include "support/Allokationen.h"

#include <cerrno>
#include <cstddef>

#include "support/Sanitizer.h"

namespace tarvik::test::allokationen {
namespace {

// Plain thread-local values of the program itself, which need no allocation to be reached.
thread_local bool zaehlt = false;
thread_local long gezaehlt = 0;
thread_local long ab = -1;
thread_local bool alle = false;
thread_local bool einmalGescheitert = false;

}  // namespace

/// Counts an allocation of the calling thread, and answers whether it is to fail.
bool scheitert() {
    if (!zaehlt) {
        return false;
    }
    const long nummer = gezaehlt++;
    const bool fehlt = ab >= 0 && (alle ? nummer >= ab : nummer == ab);
    einmalGescheitert = einmalGescheitert || fehlt;
    return fehlt;
}

bool verfuegbar() {
    return !MIT_SANITIZER;
}

void scheitereAb(long n, bool alleDanach) {
    gezaehlt = 0;
    ab = n;
    alle = alleDanach;
    einmalGescheitert = false;
    zaehlt = true;
}

long beende() {
    zaehlt = false;
    return gezaehlt;
}

bool gescheitert() {
    return einmalGescheitert;
}

}  // namespace tarvik::test::allokationen

#if !TARVIK_MIT_SANITIZER
// glibc's own allocator under the names it exports for a program that replaces the public ones.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);

void* malloc(std::size_t size) {
    if (tarvik::test::allokationen::scheitert()) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    if (tarvik::test::allokationen::scheitert()) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_calloc(count, size);
}

// Shrinking to nothing frees, which never fails.
void* realloc(void* memory, std::size_t size) {
    if (size != 0 && tarvik::test::allokationen::scheitert()) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_realloc(memory, size);
}
}
#endif
