/*
 * Derives the paths of the plugin and of the tax-number table from the place of the running
 * executable, without looking whether either file is there.
 */
#include "host/Installation.h"

#include "host/HostError.h"

namespace tarvik::host {
namespace {

std::filesystem::path prefix() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        throw HostError("cannot tell where the program lies: " + error.message());
    }
    // Drops the file name and then its folder, so /opt/t/bin/prog gives /opt/t.
    return program.parent_path().parent_path();
}

}  // namespace

std::filesystem::path defaultPluginPath() {
    return prefix() / "lib/libkavo_2014.so";
}

std::filesystem::path installedFinanzamtsdatenPath() {
    return prefix() / "share/tarvik/tax-numbers.tsv";
}

}  // namespace tarvik::host
