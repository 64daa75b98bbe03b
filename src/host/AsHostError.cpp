/*
 * Rethrows the exception in flight to sort it by type, and throws a HostError in its place.
 */
#include "host/AsHostError.h"

#include <exception>
#include <new>

#include "host/HostError.h"

namespace tarvik::host {
namespace {

/// Copying the text may find no memory either.
HostError mitText(const char* text) noexcept {
    try {
        return HostError(text);
    } catch (const std::bad_alloc&) {
        return HostError::speichermangel();
    }
}

}  // namespace

void rethrowAsHostError() {
    try {
        // Needs an exception being handled: without one, a bare throw ends the program.
        throw;
    } catch (const HostError&) {
        throw;
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base, which would otherwise take it.
        throw HostError::speichermangel();
    } catch (const std::exception& fehler) {
        throw mitText(fehler.what());
    } catch (...) {
        throw mitText("an exception of no known type");
    }
}

}  // namespace tarvik::host
