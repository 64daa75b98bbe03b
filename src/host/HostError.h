#pragma once

#include <stdexcept>

#include "platform/plugin2/Plugin2.h"

namespace tarvik::host {

/// A failure for which there is no result code. what() is for people, in UTF-8.
class TARVIK_EXPORT HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// Memory ran out. Made without allocating, so that it can be thrown where nothing else can be made
    /// any more, even the text of another HostError.
    static HostError speichermangel() noexcept {
        // An empty text takes the string's shared empty representation, which needs no allocation.
        HostError fehler("");
        fehler.festerText_ = "memory ran out";
        return fehler;
    }

    const char* what() const noexcept override {
        return festerText_ != nullptr ? festerText_ : std::runtime_error::what();
    }

private:
    /// A text of the program's own, where the base holds none.
    const char* festerText_ = nullptr;
};

}  // namespace tarvik::host
