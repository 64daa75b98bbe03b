#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/plugin2/Plugin2.h"

namespace tarvik::print2 {

/// Ends the printout. what() is the message alone.
class TARVIK_EXPORT PrintException : public std::runtime_error {
public:
    PrintException(std::string_view message, std::string_view file, int line)
        : std::runtime_error(std::string(message)), file_(file), line_(line) {}

    const std::string& getFile() const { return file_; }
    int getLine() const { return line_; }

private:
    std::string file_;
    int line_;
};

class TARVIK_EXPORT IllegalStateException : public PrintException {
public:
    using PrintException::PrintException;
};

}  // namespace tarvik::print2
