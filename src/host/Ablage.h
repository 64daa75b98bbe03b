#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "host/Files.h"

namespace tarvik::host {

/// A file that the command reads.
struct Eingabe {
    /// What it is, as a refusal names it after "it is": "the declaration's path", or "the path of the print
    /// template vorlage.xml".
    std::string wessen;
    /// "-" for standard input.
    std::filesystem::path pfad;
};

/// Throws HostError, naming `platz` and the input, where a file written to `platz` would take the place of
/// one of `eingaben` as the file system sees it: the same file, also through a symbolic link at `platz` or
/// a hard link, or the file that standard input reads.
void pruefePlatz(const std::filesystem::path& platz, const std::vector<Eingabe>& eingaben);

/// Throws HostError, naming `platz` and where it leads, where `platz` is a symbolic link that leads to
/// anything but a regular file or nothing: a folder, a device, a FIFO, a socket, or a descriptor that a
/// process holds open, as under /proc/N/fd or /dev/fd, whatever that is. A file put there would replace the
/// link, where whoever made it meant the place that it leads to, which no file can take.
void pruefeVerweis(const std::filesystem::path& platz);

/// What `pfad` names where it names a descriptor of this program by a spelling of its own, as /dev/stdout,
/// /dev/fd/N or /proc/self/fd/N do (also through ".." or relative to the working folder): "standard
/// output", "standard error", "standard input", or "descriptor N". Nothing for any other path. Sees
/// only the spelling, and touches no file.
std::optional<std::string> eigenerDeskriptor(const std::filesystem::path& pfad);

/// The printout and, where it is filed, the payload of a print. Each is made in a folder of its own beside
/// its place, and both take their places together at the end, so that a failure on the way leaves both
/// places as they were.
struct Ablage {
    std::optional<Zwischenordner> druck;
    std::optional<Zwischenordner> nutzdaten;
    std::filesystem::path nutzdatenName;
    /// What no printout may replace.
    std::vector<Eingabe> eingaben;

    /// Moves the printouts `dateien` of the folder `druck`, then any payload, to their places, and answers
    /// where the printouts are. Throws HostError, naming both places, where a printout's place is that of
    /// an input (see pruefePlatz), where the payload's place is that of a printout as the file system sees
    /// it, where it is a folder, where either place holds a device, a FIFO or a socket, and where either is a
    /// link that pruefeVerweis refuses: nothing has moved then. Where a printout cannot take its place,
    /// answers nothing and sets `ausgabefehler` to the reason; where the payload cannot, throws HostError.
    /// Either way the files already moved are taken back, and what they replaced is in its place again, or
    /// else kept where zurueckgelassen() says, and the HostError says so too.
    std::vector<std::filesystem::path> lege(const std::vector<std::filesystem::path>& dateien,
                                            std::error_code& ausgabefehler) const;
    /// After a failed lege, what of the user's could not go back, and where it is kept, as clauses that
    /// each begin with "; " (see Zwischenordner::getZurueckgelassen).
    std::string zurueckgelassen() const;

private:
    void pruefeNutzdaten(const std::vector<std::filesystem::path>& dateien) const;
};

}  // namespace tarvik::host
