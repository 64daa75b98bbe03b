#pragma once

#include <mutex>

namespace tarvik::host {

/// Held for whatever runs the plugin's code or hands it the host's creators: the plugin keeps its metadata,
/// its validator's lazily built rules and its random generator once for the process, and the creators belong
/// to the process too, so the operations of every Host in a process take turns. A thread that holds it may
/// take it again, as an embedder's logger may, called from inside an operation.
[[nodiscard]] std::unique_lock<std::recursive_mutex> sperreProzess();

}  // namespace tarvik::host
