// A declaration's file, read whole: the host takes its bytes, in whatever encoding its XML declaration names.

#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include <tarvik/host/HostError.h>

inline std::string readDeclaration(const char* path) {
    std::ostringstream bytes;
    if (!(bytes << std::ifstream(path, std::ios::binary).rdbuf())) {
        throw tarvik::host::HostError(std::string("cannot read ") + path);
    }
    return std::move(bytes).str();
}
