#include "host/Files.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/Abbruch.h"
#include "host/HostError.h"
#include "util/text/Concat.h"

namespace tarvik::host {
namespace {

[[noreturn]] void fail(std::string_view action, std::string_view name) {
    const std::string reason = std::generic_category().message(errno);
    throw HostError(concat("cannot ", action, ' ', name, ": ", reason));
}

[[noreturn]] void tooLarge(std::string_view name, std::size_t limit) {
    throw HostError(concat("cannot read ", name, ": it is larger than ", limit >> 20, " MiB"));
}

void writeAll(int fd, std::string_view bytes, std::string_view name) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            fail("write", name);
        }
    }
}

struct Descriptor {
    int fd;

    explicit Descriptor(int opened) : fd(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(fd); }
};

/// A regular file fits at once, with one byte to spare in which its end is seen; a stream grows in steps, so
/// that an endless one costs no more than `limit`.
std::string readAll(int fd, std::string_view name, std::size_t limit) {
    constexpr std::size_t STREAM_BUFFER_SIZE = 65536;
    struct stat status {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (regular && static_cast<std::size_t>(status.st_size) > limit) {
        tooLarge(name, limit);
    }
    std::string bytes(regular ? static_cast<std::size_t>(status.st_size) + 1 : STREAM_BUFFER_SIZE, '\0');
    std::size_t size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size > limit) {
                tooLarge(name, limit);
            }
            bytes.resize(std::min(2 * size, limit + 1));
        }
        const ssize_t count = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (count == 0) {
            break;
        }
        if (count > 0) {
            size += static_cast<std::size_t>(count);
        } else if (errno != EINTR) {
            fail("read", name);
        }
    }
    if (size > limit) {
        tooLarge(name, limit);
    }
    bytes.resize(size);
    return bytes;
}

int umbenennenImSystem(const char* von, const char* nach, unsigned art) {
    return ::renameat2(AT_FDCWD, von, AT_FDCWD, nach, art);
}

int verknuepfenImSystem(const char* von, const char* nach) {
    return ::linkat(AT_FDCWD, von, AT_FDCWD, nach, 0);
}

// Plain pointers, so that they need no construction; only a test changes them.
Umbenennung umbenennung = &umbenennenImSystem;
Verknuepfung verknuepfung = &verknuepfenImSystem;

bool gibt(const std::filesystem::path& pfad) {
    struct stat status {};
    return ::lstat(pfad.c_str(), &status) == 0;
}

bool istOrdner(const std::filesystem::path& pfad) {
    struct stat status {};
    return ::lstat(pfad.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

std::string readFile(const std::filesystem::path& path, std::size_t limit) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.fd < 0) {
        fail("read", path.native());
    }
    return readAll(file.fd, path.native(), limit);
}

std::string readStandardInput(std::size_t limit) {
    return readAll(STDIN_FILENO, "standard input", limit);
}

std::string readSettingsFile(const std::filesystem::path& path) {
    // Not blocking, so that a FIFO is refused rather than waited for.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.fd < 0) {
        fail("read", path.native());
    }
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) {
        fail("read", path.native());
    }
    if (!S_ISREG(status.st_mode)) {
        throw HostError(concat("cannot read ", path.native(), ": it is not a regular file"));
    }
    return readAll(file.fd, path.native(), SETTINGS_FILE_LIMIT);
}

void writeStandardOutput(std::string_view bytes) {
    writeAll(STDOUT_FILENO, bytes, "to standard output");
}

Umbenennung setzeUmbenennung(Umbenennung ersatz) {
    return std::exchange(umbenennung, ersatz);
}

Verknuepfung setzeVerknuepfung(Verknuepfung ersatz) {
    return std::exchange(verknuepfung, ersatz);
}

Zwischenordner::Zwischenordner(const std::filesystem::path& ziel, std::string_view was) : ziel_(ziel) {
    const std::filesystem::path ordner = ziel.empty() ? "." : ziel;
    std::string muster = (ordner / ".tarvik-XXXXXX").native();
    // So that no signal comes between making the folder and noting it.
    const Abbruchsperre sperre;
    if (::mkdtemp(muster.data()) == nullptr) {
        fail(concat("write ", was, was.empty() ? "" : " ", "into"), ordner.native());
    }
    pfad_ = std::move(muster);
    marke_ = merkeOrdner(pfad_.c_str());
}

Zwischenordner::~Zwischenordner() {
    const Abbruchsperre sperre;
    vergissOrdner(marke_);
    // The message named this folder as the place of the user's files.
    if (!behalten_) {
        std::error_code ignored;
        std::filesystem::remove_all(pfad_, ignored);
    }
}

void Zwischenordner::behalte(const std::filesystem::path& name,
                             const std::filesystem::path& wo) const noexcept {
    behalten_ = true;
    behalteOrdner(marke_);
    const int grund = errno;
    try {
        zurueckgelassen_ += concat("; what was at ", (ziel_ / name).native(), " could not go back there (",
                                   std::generic_category().message(grund), ") and is kept in ", wo.native());
    } catch (...) {
        // The file stays all the same; only the message cannot say where.
    }
}

std::filesystem::path Zwischenordner::beiseite(const std::filesystem::path& name) const {
    return pfad_ / concat(name.native(), '~');
}

void Zwischenordner::schreibe(const std::filesystem::path& name, std::string_view bytes) const {
    const std::filesystem::path datei = pfad_ / name;
    const Descriptor file(::open(datei.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    const std::string ziel = (ziel_ / name).native();
    if (file.fd < 0) {
        fail("write", ziel);
    }
    writeAll(file.fd, bytes, ziel);
    if (::fsync(file.fd) != 0) {
        fail("write", ziel);
    }
}

std::error_code Zwischenordner::verschiebe(const std::filesystem::path& name) const {
    const std::filesystem::path von = pfad_ / name;
    const std::filesystem::path ziel = ziel_ / name;
    const auto umbenennen = [&](unsigned art) { return umbenennung(von.c_str(), ziel.c_str(), art) == 0; };
    // A swap takes a folder as well as a file, where a rename refuses it.
    if (istOrdner(ziel)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (umbenennen(RENAME_NOREPLACE)) {
        return {};
    }
    if (errno == EEXIST && umbenennen(RENAME_EXCHANGE)) {
        if (!istOrdner(von)) {
            return {};
        }
        // It became one meanwhile.
        if (!umbenennen(RENAME_EXCHANGE)) {
            behalte(name, von);
        }
        return std::make_error_code(std::errc::is_a_directory);
    }
    // The file system swaps no files, or cannot even refuse to replace one.
    return errno == EINVAL ? ersetze(name) : std::error_code{errno, std::generic_category()};
}

std::error_code Zwischenordner::ersetze(const std::filesystem::path& name) const {
    const std::filesystem::path von = pfad_ / name;
    const std::filesystem::path ziel = ziel_ / name;
    const std::filesystem::path frueher = beiseite(name);
    // A link keeps the earlier file at its place until the new one takes it; a file system without links
    // takes the earlier file out of the way first.
    bool verschoben = false;
    if (verknuepfung(ziel.c_str(), frueher.c_str()) != 0 && gibt(ziel)) {
        if (umbenennung(ziel.c_str(), frueher.c_str(), 0) != 0) {
            return {errno, std::generic_category()};
        }
        // As a swap may, this move takes a folder that appeared at the place meanwhile: it goes back.
        if (istOrdner(frueher)) {
            if (umbenennung(frueher.c_str(), ziel.c_str(), 0) != 0) {
                behalte(name, frueher);
            }
            return std::make_error_code(std::errc::is_a_directory);
        }
        verschoben = true;
    }
    if (umbenennung(von.c_str(), ziel.c_str(), 0) == 0) {
        return {};
    }
    const std::error_code fehler{errno, std::generic_category()};
    if (!verschoben) {
        ::unlink(frueher.c_str());
    } else if (umbenennung(frueher.c_str(), ziel.c_str(), 0) != 0) {
        behalte(name, frueher);
    }
    return fehler;
}

void Zwischenordner::nimmZurueck(const std::filesystem::path& name) const noexcept {
    const std::filesystem::path ziel = ziel_ / name;
    // Where the two were swapped, the earlier file bears its own name here.
    std::filesystem::path frueher = pfad_ / name;
    if (!gibt(frueher)) {
        frueher = beiseite(name);
    }
    if (!gibt(frueher)) {
        ::unlink(ziel.c_str());
    } else if (umbenennung(frueher.c_str(), ziel.c_str(), 0) != 0) {
        behalte(name, frueher);
    }
}

}  // namespace tarvik::host
