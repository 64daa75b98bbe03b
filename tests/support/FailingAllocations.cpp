#include "support/FailingAllocations.h"

#include <cstddef>
#include <new>

#if TARVIK_MIT_THREAD_SANITIZER

// Nothing fails: the tests that need failures do not run under it.

#elif TARVIK_MIT_SANITIZER

namespace {

void* nimm(std::size_t size) {
    if (tarvik::test::faellt()) {
        return nullptr;
    }
    return std::malloc(size == 0 ? 1 : size);
}

void* nimmOderWirf(std::size_t size) {
    if (void* memory = nimm(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* nimmAusgerichtet(std::size_t size, std::align_val_t ausrichtung) {
    if (tarvik::test::faellt()) {
        return nullptr;
    }
    const auto schritt = static_cast<std::size_t>(ausrichtung);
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

#else

extern "C" void* __libc_malloc(std::size_t size) noexcept;

// Every caller's, the C++ allocation functions' too, which take their memory from here.
extern "C" void* malloc(std::size_t size) noexcept {
    if (tarvik::test::faellt()) {
        return nullptr;
    }
    return __libc_malloc(size);
}

#endif
