#include "platform/print2/output/OutputFile.h"

#include <cerrno>
#include <cstdio>
#include <new>
#include <random>
#include <system_error>

#include <unistd.h>

#include "util/Utf8.h"
#include "util/text/Concat.h"

namespace tarvik::print2 {
namespace {

[[noreturn]] void fail(int error) {
    // The C library's stream found no memory, which is no fault of the file.
    if (error == ENOMEM) {
        throw std::bad_alloc();
    }
    const std::error_code ursache(error, std::generic_category());
    throw OutputError(concat("Die Datei kann nicht geschrieben werden: ", ursache.message()), ursache);
}

/// Answers 0 or the errno of the step that failed.
int writeAndClose(std::FILE* file, std::string_view bytes) {
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()
                         && std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    const int error = written ? 0 : errno;
    return std::fclose(file) != 0 && written ? errno : error;
}

}  // namespace

std::filesystem::path outputPath(const std::filesystem::path& folder, std::string_view name) {
    constexpr std::string_view FORBIDDEN("/\0", 2);
    if (name.empty() || name == "." || name == ".." || name.find_first_of(FORBIDDEN) != name.npos) {
        throw OutputError("Der Ausdruck hat keinen brauchbaren Dateinamen");
    }
    return folder / util::toUtf8(name);
}

void writeWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    // In the same folder, because only there is a rename a single step.
    const auto temporary = path.parent_path() / concat(".tarvikprint-", std::random_device()(), ".tmp");
    std::FILE* file = std::fopen(temporary.c_str(), "wbxe");
    if (file == nullptr) {
        fail(errno);
    }
    int error = writeAndClose(file, bytes);
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        std::remove(temporary.c_str());
        fail(error);
    }
}

}  // namespace tarvik::print2
