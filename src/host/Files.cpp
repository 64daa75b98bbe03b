#include "host/Files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "host/HostError.h"
#include "util/text/Concat.h"

namespace tarvik::host {
namespace {

[[noreturn]] void fail(std::string_view action, std::string_view name) {
    const std::string reason = std::generic_category().message(errno);
    throw HostError(concat("cannot ", action, ' ', name, ": ", reason));
}

/// A regular file fits at once, with one byte to spare in which its end is seen.
std::size_t firstBufferSize(std::FILE* file) {
    constexpr std::size_t STREAM_BUFFER_SIZE = 65536;
    struct stat status {};
    const bool regular = fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode);
    return regular ? static_cast<std::size_t>(status.st_size) + 1 : STREAM_BUFFER_SIZE;
}

std::string readAll(std::FILE* file, std::string_view name) {
    std::string bytes(firstBufferSize(file), '\0');
    std::size_t size = std::fread(bytes.data(), 1, bytes.size(), file);
    while (size == bytes.size()) {
        bytes.resize(2 * size);
        size += std::fread(bytes.data() + size, 1, bytes.size() - size, file);
    }
    if (std::ferror(file) != 0) {
        fail("read", name);
    }
    bytes.resize(size);
    return bytes;
}

struct Close {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::string readFile(const std::filesystem::path& path) {
    const std::unique_ptr<std::FILE, Close> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        fail("read", path.native());
    }
    return readAll(file.get(), path.native());
}

std::string readStandardInput() {
    return readAll(stdin, "standard input");
}

void writeStandardOutput(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            fail("write to", "standard output");
        }
    }
}

}  // namespace tarvik::host
