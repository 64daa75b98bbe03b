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

bool opens(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::ifstream(path, std::ios::binary) && !std::filesystem::is_directory(path, ignored);
}

[[noreturn]] void missing(const std::filesystem::path& path) {
    throw FontError(concat("Die Schriftdatei ", path.string(), " fehlt oder kann nicht gelesen werden"));
}

}  // namespace

std::filesystem::path FontFiles::of(Font font) const {
    return folder / FILE_NAMES.at(static_cast<std::size_t>(font));
}

std::string FontFiles::read(Font font) const {
    const std::filesystem::path path = of(font);
    if (!opens(path)) {
        missing(path);
    }
    std::ifstream file(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        throw FontError(concat("Die Schriftdatei ", path.string(), " kann nicht gelesen werden"));
    }
    return bytes;
}

std::optional<std::filesystem::path> FontFiles::firstMissing() const {
    for (std::size_t i = 0; i < FONT_COUNT; ++i) {
        if (!opens(of(static_cast<Font>(i)))) {
            return of(static_cast<Font>(i));
        }
    }
    return std::nullopt;
}

void FontFiles::requireAll() const {
    if (const auto path = firstMissing()) {
        missing(*path);
    }
}

}  // namespace tarvik::print2
