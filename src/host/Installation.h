#pragma once

#include <filesystem>

/// The files that belong to the running program. They are found from its own place, so that a build folder
/// and an installation both work wherever they lie. Both functions throw HostError where that is unknown.
namespace tarvik::host {

/// ../lib/libkavo_2014.so
std::filesystem::path defaultPluginPath();

/// ../share/tarvik/tax-numbers.tsv, which need not exist.
std::filesystem::path installedFinanzamtsdatenPath();

}  // namespace tarvik::host
