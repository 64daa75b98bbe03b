#include "platform/print2/output/FontFiles.h"

#include <array>
#include <fstream>
#include <iterator>
#include <string_view>

#include "util/text/Concat.h"

namespace tarvik::print2 {
namespace {

/// In the order of Font. Their widths are those of the standard Helvetica, which the layout was made for.
constexpr std::array<std::string_view, FONT_COUNT> FILE_NAMES = {
    "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf"};

std::ifstream open(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::error_code ignored;
    if (!file || std::filesystem::is_directory(path, ignored)) {
        throw FontError(concat("Die Schriftdatei ", path.string(), " fehlt oder kann nicht gelesen werden"));
    }
    return file;
}

}  // namespace

std::filesystem::path FontFiles::of(Font font) const {
    return folder / FILE_NAMES.at(static_cast<std::size_t>(font));
}

std::string FontFiles::read(Font font) const {
    std::ifstream file = open(of(font));
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        throw FontError(concat("Die Schriftdatei ", of(font).string(), " kann nicht gelesen werden"));
    }
    return bytes;
}

void FontFiles::requireAll() const {
    for (std::size_t i = 0; i < FONT_COUNT; ++i) {
        open(of(static_cast<Font>(i)));
    }
}

}  // namespace tarvik::print2
