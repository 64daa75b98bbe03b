#pragma once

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

/// Where the printout's fonts lie: one TrueType file for each Font, all in one folder.
struct TARVIK_EXPORT FontFiles {
    std::filesystem::path folder;

    std::filesystem::path of(Font font) const;
    /// The whole file. Throws FontError.
    std::string read(Font font) const;
    /// The first file that cannot be opened, or nothing where all can.
    std::optional<std::filesystem::path> firstMissing() const;
    /// Throws FontError where firstMissing has one, so that nothing is drawn in vain.
    void requireAll() const;
};

}  // namespace tarvik::print2
