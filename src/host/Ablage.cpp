#include "host/Ablage.h"

#include <algorithm>
#include <iterator>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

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

/// Where a symbolic link at `pfad` leads, through a chain of them, even to a file that does not exist yet;
/// `pfad` itself where it is no link. A rename replaces the link, but whoever made it meant that place.
fs::path ziel(fs::path pfad) {
    // As many as the system follows.
    constexpr int MOST_LINKS = 40;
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

}  // namespace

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
    }
    if (nutzdaten) {
        pruefeNutzdaten(dateien);
    }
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
    std::error_code ignored;
    const fs::file_type art = fs::symlink_status(payload, ignored).type();
    if (art == fs::file_type::directory) {
        throw HostError(concat("cannot write ", payload.native(), ": it is a folder"));
    }
    // The payload takes the place of what is there: a device or a pipe would be gone, not written to. Where
    // the place cannot be seen, the move says why.
    constexpr fs::file_type ERSETZBAR[] = {fs::file_type::none, fs::file_type::not_found,
                                           fs::file_type::regular, fs::file_type::symlink};
    if (std::find(std::begin(ERSETZBAR), std::end(ERSETZBAR), art) == std::end(ERSETZBAR)) {
        throw HostError(concat("cannot write ", payload.native(), ": it is no regular file"));
    }
    const fs::path platz = ziel(payload);
    for (const fs::path& datei : dateien) {
        if (istDruck(platz, *druck, datei.filename())) {
            throw HostError(concat("cannot write ", payload.native(), ": it is the place of the PDF ",
                                   (druck->getZiel() / datei.filename()).native()));
        }
    }
}

}  // namespace tarvik::host
