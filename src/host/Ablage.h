#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "host/Files.h"

namespace tarvik::host {

/// The payload and the printout of a filing. Each is made in a folder of its own beside its place, and both
/// take their places together at the end, so that a failure on the way leaves both places as they were.
struct Ablage {
    std::optional<Zwischenordner> druck;
    std::optional<Zwischenordner> nutzdaten;
    std::filesystem::path nutzdatenName;

    /// Moves the printouts `dateien` of the folder `druck`, then the payload, to their places, and answers
    /// where the printouts are. Throws HostError, naming both places, where the payload's place is that of a
    /// printout as the file system sees it, and where it is a folder or no regular file: nothing has moved
    /// then.
    std::vector<std::filesystem::path> lege(const std::vector<std::filesystem::path>& dateien) const;
};

/// Whether a payload written to `payload` would take the place of the declaration that `file` names, "-"
/// for standard input, as the file system sees it.
bool ersetztEingabe(const std::filesystem::path& payload, std::string_view file);

}  // namespace tarvik::host
