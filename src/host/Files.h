#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files at once. Each function throws HostError with the system's reason.
namespace tarvik::host {

std::string readFile(const std::filesystem::path& path);
std::string readStandardInput();
/// Unbuffered, so that a failure is known on return.
void writeStandardOutput(std::string_view bytes);

}  // namespace tarvik::host
