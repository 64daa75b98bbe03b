/*
 * Finds the printout's font files and reads them whole into memory, refusing what is unsuitable
 * with a FontError in German. The file is opened first, and its type and size are asked of the
 * open descriptor, so the answers hold for the same file that the bytes come from, even if the
 * path is replaced meanwhile. Paths in the messages pass through describe, which yields text even
 * for a name that is not valid UTF-8.
 */
#include "platform/print2/output/FontFiles.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "util/Utf8.h"
#include "util/text/Concat.h"
#include "util/text/Latin9.h"

namespace tarvik::print2 {
namespace {

/// In the order of Font. Their widths are those of the standard Helvetica, which the layout was made for.
constexpr std::array<std::string_view, FONT_COUNT> FILE_NAMES = {
    "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf"};

[[noreturn]] void unreadable(const std::filesystem::path& path, std::string_view reason) {
    throw FontError(concat("Die Schriftdatei ", describe(path), " kann nicht gelesen werden: ", reason));
}

// Must directly follow the failed system call: errno becomes a message here before describe
// allocates and could change it.
[[noreturn]] void failed(const std::filesystem::path& path) {
    unreadable(path, std::generic_category().message(errno));
}

struct Descriptor {
    int fd;

    explicit Descriptor(int opened) : fd(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        // A failed open leaves a negative number, which is nothing to close.
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

}  // namespace

std::filesystem::path FontFiles::of(Font font) const {
    return folder / FILE_NAMES.at(static_cast<std::size_t>(font));
}

std::string FontFiles::read(Font font) const {
    const std::filesystem::path path = of(font);
    // Not blocking, so that a FIFO is refused rather than waited for.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat status {};
    if (file.fd < 0) {
        if (errno == ENOENT) {
            throw FontError(concat("Die Schriftdatei ", describe(path), " fehlt"));
        }
        failed(path);
    }
    if (::fstat(file.fd, &status) != 0) {
        failed(path);
    }
    if (!S_ISREG(status.st_mode)) {
        unreadable(path, "sie ist keine gewöhnliche Datei"_latin9);
    }
    // A size equal to the limit passes. Checked before the buffer is allocated, so an oversized
    // file costs no memory.
    if (static_cast<std::uintmax_t>(status.st_size) > FONT_FILE_LIMIT) {
        unreadable(path, concat("sie ist größer als "_latin9, FONT_FILE_LIMIT >> 20, " MiB"));
    }
    // One byte to spare, in which a file that grew since is seen.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t size = 0;
    // One read may deliver less than was asked for, or be interrupted by a signal, so this goes on
    // until the file ends or the buffer is full.
    while (size < bytes.size()) {
        const ssize_t count = ::read(file.fd, bytes.data() + size, bytes.size() - size);
        if (count == 0) {
            break;
        }
        if (count > 0) {
            size += static_cast<std::size_t>(count);
        } else if (errno != EINTR) {
            failed(path);
        }
    }
    // For a file of 1000 bytes the buffer holds 1001: a size of 1001 here means that it grew, 999
    // that it shrank.
    if (size != static_cast<std::size_t>(status.st_size)) {
        unreadable(path, "sie hat sich beim Lesen geändert"_latin9);
    }
    bytes.resize(size);
    return bytes;
}

std::optional<std::filesystem::path> FontFiles::firstMissing() const {
    for (std::size_t i = 0; i < FONT_COUNT; ++i) {
        const std::filesystem::path path = of(static_cast<Font>(i));
        std::error_code ignored;
        // A status that fails for another reason, such as a denied folder, gives a different type
        // and does not count as missing.
        if (std::filesystem::status(path, ignored).type() == std::filesystem::file_type::not_found) {
            return path;
        }
    }
    return std::nullopt;
}

std::string describe(const std::filesystem::path& path) {
    const std::string& bytes = path.native();
    if (std::optional<std::string> text = util::fromUtf8(bytes)) {
        return std::move(*text);
    }
    std::string text;
    for (std::size_t at = 0; at < bytes.size();) {
        // A character at a time: one that converts is kept, and each other character, or byte that is none,
        // becomes one '?'.
        const auto lead = static_cast<unsigned char>(bytes[at]);
        // The lead byte says how long the character claims to be. In 'a', 0xC3, '.ttf' the 0xC3
        // claims two bytes, but the dot is no continuation byte, so the length drops to 1 and the
        // result is 'a?.ttf'.
        std::size_t laenge = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (laenge > 1
            && (at + laenge > bytes.size()
                || !std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(at + 1),
                                bytes.begin() + static_cast<std::ptrdiff_t>(at + laenge),
                                [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }))) {
            laenge = 1;
        }
        const std::optional<std::string> zeichen = util::fromUtf8(std::string_view(bytes).substr(at, laenge));
        text += zeichen ? *zeichen : "?";
        at += laenge;
    }
    return text;
}

}  // namespace tarvik::print2
