#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/plugin2/Plugin2.h"
#include "platform/print2/output/Pen.h"

namespace tarvik::print2 {

/// A font file that is missing, cannot be read or is no usable font. The message names the file.
class TARVIK_EXPORT FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The largest font file that is read, as for a settings file; a font of the printout's few scripts is far
/// smaller.
inline constexpr std::size_t FONT_FILE_LIMIT = std::size_t{16} << 20;

/// `path` as a message names it, in ISO-8859-15: the file system's names are UTF-8, and a byte that is no
/// character there, or a character that ISO-8859-15 lacks, shows as '?'.
TARVIK_EXPORT std::string describe(const std::filesystem::path& path);

/// Where the printout's fonts lie: one TrueType file for each Font, all in one folder.
struct TARVIK_EXPORT FontFiles {
    std::filesystem::path folder;

    std::filesystem::path of(Font font) const;
    /// The whole file, which must be a regular file, seen through any symbolic link, of at most
    /// FONT_FILE_LIMIT bytes. Anything else is refused at once, without blocking. Throws FontError.
    std::string read(Font font) const;
    /// The first file that does not exist, found without opening any.
    std::optional<std::filesystem::path> firstMissing() const;
};

}  // namespace tarvik::print2
