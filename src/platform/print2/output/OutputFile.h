#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace tarvik::print2 {

class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The path of the file `name` in `folder`, with the name in UTF-8. Throws OutputError for a name that is
/// empty or would lead elsewhere.
std::filesystem::path outputPath(const std::filesystem::path& folder, std::string_view name);

/// Creates or replaces the file in one step. Throws OutputError, and has then changed nothing.
void writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tarvik::print2
