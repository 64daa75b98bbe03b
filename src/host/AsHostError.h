#pragma once

namespace tarvik::host {

/// Rethrows the exception being handled as a HostError, the only exception that leaves the library: a
/// HostError as it is, one that needs no memory where memory ran out, and any other with its text. Only for
/// a handler of the library's outermost functions.
[[noreturn]] __attribute__((visibility("hidden"))) void rethrowAsHostError();

}  // namespace tarvik::host
