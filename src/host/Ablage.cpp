#include "host/Ablage.h"

#include <algorithm>
#include <iterator>
#include <system_error>

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include "host/Abbruch.h"
#include "host/HostError.h"
#include "util/text/Concat.h"

namespace tarvik::host {
namespace {

namespace fs = std::filesystem;

/// The file that `pfad` names, through any symbolic link, by its device and inode.
std::optional<std::pair<dev_t, ino_t>> dateiVon(const fs::path& pfad) {
    struct stat status {};
    if (::stat(pfad.empty() ? "." : pfad.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return std::pair(status.st_dev, status.st_ino);
}

/// Whether both name one file that exists.
bool dieselbe(const fs::path& einer, const fs::path& anderer) {
    const auto erste = dateiVon(einer);
    return erste && erste == dateiVon(anderer);
}

// As many links as the system follows in a chain.
constexpr int MOST_LINKS = 40;

/// Where a symbolic link at `pfad` leads, through a chain of them, even to a file that does not exist yet;
/// `pfad` itself where it is no link. A rename replaces the link, but whoever made it meant that place.
fs::path ziel(fs::path pfad) {
    for (int i = 0; i < MOST_LINKS; ++i) {
        std::error_code fehler;
        const fs::path weiter = fs::read_symlink(pfad, fehler);
        if (fehler) {
            break;
        }
        pfad = weiter.is_absolute() ? weiter : pfad.parent_path() / weiter;
    }
    return pfad;
}

/// Whether a file put at `platz` would be the printout `name` of `druck`: the same file already, or the same
/// name in the same folder. A name is the same as the file system takes it, in any case or normal form
/// where it folds them: in druck's folder, the printout already bears its name.
bool istDruck(const fs::path& platz, const Zwischenordner& druck, const fs::path& name) {
    return dieselbe(platz, druck.getZiel() / name)
           || (dieselbe(platz.parent_path(), druck.getZiel())
               && dieselbe(druck.getPfad() / platz.filename(), druck.getPfad() / name));
}

/// Whether `pfad` is an entry of a folder of open descriptors, as /proc/N/fd, /proc/N/task/M/fd, or /dev/fd
/// that leads there, are.
bool istDeskriptor(const fs::path& pfad) {
    const fs::path ordner = pfad.has_parent_path() ? pfad.parent_path() : fs::path(".");
    struct statfs system {};
    if (::statfs(ordner.c_str(), &system) != 0 || system.f_type != PROC_SUPER_MAGIC) {
        return false;
    }
    std::error_code fehler;
    const fs::path echt = fs::canonical(ordner, fehler);
    return (fehler ? ordner : echt).filename() == "fd";
}

/// What a file of the type in `modus` is, as a refusal names it; empty for a regular file.
std::string_view artVon(mode_t modus) {
    if (S_ISDIR(modus)) {
        return "the folder ";
    }
    if (S_ISCHR(modus) || S_ISBLK(modus)) {
        return "the device ";
    }
    if (S_ISFIFO(modus)) {
        return "the FIFO ";
    }
    if (S_ISSOCK(modus)) {
        return "the socket ";
    }
    return "";
}

/// Throws HostError where what is at `platz` is a device, a FIFO or a socket: a file put there would take its
/// place, and it would be gone, not written to. A folder is refused in words of its own; where the place
/// cannot be seen, the move says why.
void pruefeErsetzbar(const fs::path& platz) {
    std::error_code ignored;
    constexpr fs::file_type ERSETZBAR[] = {fs::file_type::none, fs::file_type::not_found,
                                           fs::file_type::regular, fs::file_type::symlink,
                                           fs::file_type::directory};
    if (std::find(std::begin(ERSETZBAR), std::end(ERSETZBAR), fs::symlink_status(platz, ignored).type())
        == std::end(ERSETZBAR)) {
        throw HostError(concat("cannot write ", platz.native(), ": it is no regular file"));
    }
}

/// Whether `text` is a number, in digits alone.
bool istZahl(std::string_view text) {
    return !text.empty()
           && std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void pruefeVerweis(const fs::path& platz) {
    struct stat status {};
    if (::lstat(platz.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        return;
    }
    // A descriptor's link is no path to follow: the system reaches what it holds open, a pipe or a file that
    // has no name any more just as well, so each step of the chain is seen for it.
    fs::path pfad = platz;
    for (int i = 0; i < MOST_LINKS; ++i) {
        if (istDeskriptor(pfad)) {
            throw HostError(concat("cannot write ", platz.native(),
                                   ": it is a symbolic link to the descriptor ", pfad.native()));
        }
        std::error_code fehler;
        const fs::path weiter = fs::read_symlink(pfad, fehler);
        if (fehler) {
            break;
        }
        pfad = weiter.is_absolute() ? weiter : pfad.parent_path() / weiter;
    }
    // Where it leads to nothing, or to what cannot be seen, the file takes its place, or its move says why.
    if (::stat(platz.c_str(), &status) != 0) {
        return;
    }
    if (const std::string_view art = artVon(status.st_mode); !art.empty()) {
        throw HostError(
            concat("cannot write ", platz.native(), ": it is a symbolic link to ", art, pfad.native()));
    }
}

std::optional<std::string> eigenerDeskriptor(const fs::path& pfad) {
    std::error_code fehler;
    const fs::path absolut = fs::absolute(pfad, fehler);
    if (fehler) {
        return std::nullopt;
    }
    const std::string normal = absolut.lexically_normal().native();
    // By their numbers.
    constexpr std::string_view STROEME[] = {"standard input", "standard output", "standard error"};
    constexpr std::string_view GERAETE[] = {"/dev/stdin", "/dev/stdout", "/dev/stderr"};
    for (std::size_t nummer = 0; nummer < std::size(GERAETE); ++nummer) {
        if (normal == GERAETE[nummer]) {
            return std::string(STROEME[nummer]);
        }
    }
    const std::string eigener = concat("/proc/", ::getpid(), "/fd/");
    for (const std::string_view ordner :
         {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/"),
          std::string_view("/proc/thread-self/fd/"), std::string_view(eigener)}) {
        const std::string_view nummer =
            std::string_view(normal).substr(std::min(ordner.size(), normal.size()));
        if (normal.starts_with(ordner) && istZahl(nummer)) {
            return nummer.size() == 1 && nummer[0] <= '2' ? std::string(STROEME[nummer[0] - '0'])
                                                          : concat("descriptor ", nummer);
        }
    }
    return std::nullopt;
}

void pruefePlatz(const fs::path& platz, const std::vector<Eingabe>& eingaben) {
    const auto datei = dateiVon(ziel(platz));
    if (!datei) {
        return;
    }
    for (const Eingabe& eingabe : eingaben) {
        std::optional<std::pair<dev_t, ino_t>> gelesen;
        if (struct stat status{}; eingabe.pfad != "-") {
            gelesen = dateiVon(eingabe.pfad);
        } else if (::fstat(STDIN_FILENO, &status) == 0) {
            gelesen = std::pair(status.st_dev, status.st_ino);
        }
        if (gelesen == datei) {
            throw HostError(concat("cannot write ", platz.native(), ": it is ", eingabe.wessen));
        }
    }
}

std::vector<fs::path> Ablage::lege(const std::vector<fs::path>& dateien,
                                   std::error_code& ausgabefehler) const {
    for (const fs::path& datei : dateien) {
        pruefePlatz(druck->getZiel() / datei.filename(), eingaben);
        pruefeVerweis(druck->getZiel() / datei.filename());
        pruefeErsetzbar(druck->getZiel() / datei.filename());
    }
    if (nutzdaten) {
        pruefeNutzdaten(dateien);
    }
    // A signal meanwhile comes once the files have all taken their places, or all been taken back.
    const Abbruchsperre sperre;
    std::vector<fs::path> gelegt;
    const auto zurueck = [&] {
        for (const fs::path& datei : gelegt) {
            druck->nimmZurueck(datei.filename());
        }
    };
    for (const fs::path& datei : dateien) {
        if (ausgabefehler = druck->verschiebe(datei.filename()); ausgabefehler) {
            zurueck();
            return {};
        }
        gelegt.push_back(druck->getZiel() / datei.filename());
    }
    if (nutzdaten) {
        if (const std::error_code fehler = nutzdaten->verschiebe(nutzdatenName)) {
            zurueck();
            throw HostError(concat("cannot write ", (nutzdaten->getZiel() / nutzdatenName).native(), ": ",
                                   fehler.message(), zurueckgelassen()));
        }
    }
    return gelegt;
}

std::string Ablage::zurueckgelassen() const {
    return concat(druck ? druck->getZurueckgelassen() : "", nutzdaten ? nutzdaten->getZurueckgelassen() : "");
}

void Ablage::pruefeNutzdaten(const std::vector<fs::path>& dateien) const {
    const fs::path payload = nutzdaten->getZiel() / nutzdatenName;
    pruefeVerweis(payload);
    std::error_code ignored;
    const fs::file_type art = fs::symlink_status(payload, ignored).type();
    if (art == fs::file_type::directory) {
        throw HostError(concat("cannot write ", payload.native(), ": it is a folder"));
    }
    pruefeErsetzbar(payload);
    const fs::path platz = ziel(payload);
    for (const fs::path& datei : dateien) {
        if (istDruck(platz, *druck, datei.filename())) {
            throw HostError(concat("cannot write ", payload.native(), ": it is the place of the PDF ",
                                   (druck->getZiel() / datei.filename()).native()));
        }
    }
}

}  // namespace tarvik::host
