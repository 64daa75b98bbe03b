#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/Beispiele.h"

namespace tarvik::host {

struct Lauf {
    int status;
    std::string out;
    std::string err;
};

/// Runs the program in a folder of its own.
struct ProgramTest : testing::Test {
    const std::filesystem::path ordner =
        std::filesystem::path(testing::TempDir()) / concat("tarvik-host-", getpid());

    ProgramTest() { std::filesystem::create_directories(ordner / "pdf"); }
    ~ProgramTest() override { std::filesystem::remove_all(ordner); }

    /// `xml` is both the file in.xml and standard input. `argumente` go through the shell.
    Lauf starte(std::string_view argumente, std::string_view xml = beispiel("typical.xml")) const {
        std::ofstream(ordner / "in.xml") << xml;
        const int status = std::system(
            concat("cd '", ordner.native(), "' && '" TARVIK_HOST_PROGRAM "' <in.xml >out 2>err ", argumente)
                .c_str());
        return {WEXITSTATUS(status), readFile(ordner / "out"), readFile(ordner / "err")};
    }
};

}  // namespace tarvik::host
