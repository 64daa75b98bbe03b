#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace tarvik::print2 {

class OutputError : public std::runtime_error {
public:
    explicit OutputError(const std::string& what, std::error_code ursache = {})
        : std::runtime_error(what), ursache_(ursache) {}

    /// The system's reason, where it refused the file; empty where its name was at fault.
    std::error_code ursache() const { return ursache_; }

private:
    std::error_code ursache_;
};

/// The path of the file `name` in `folder`, with the name in UTF-8. Throws OutputError for a name that is
/// empty or would lead elsewhere.
std::filesystem::path outputPath(const std::filesystem::path& folder, std::string_view name);

/// Creates or replaces the file in one step. Throws OutputError, or std::bad_alloc where memory runs out, and
/// has then changed nothing.
void writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tarvik::print2
