#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace tarvik::pomu2 {

/// A text that is written anew for each element. It keeps its room, and what is appended is written once:
/// a std::string would first fill the room that it grows into.
class Textpuffer {
public:
    /// Implicit, since it stands wherever a text is read.
    operator std::string_view() const { return {daten_.get(), groesse_}; }
    bool empty() const { return groesse_ == 0; }
    std::size_t size() const { return groesse_; }
    void clear() { groesse_ = 0; }

    /// Room for `anzahl` bytes behind the text, valid until the next change. Those of them that the caller
    /// writes count once it calls wachse.
    char* platzFuer(std::size_t anzahl) {
        if (kapazitaet_ - groesse_ < anzahl) [[unlikely]] {
            vergroessere(anzahl);
        }
        return daten_.get() + groesse_;
    }
    /// Requires `anzahl` bytes written at platzFuer.
    void wachse(std::size_t anzahl) { groesse_ += anzahl; }
    void append(std::string_view text) {
        if (text.empty()) {
            return;
        }
        std::memcpy(platzFuer(text.size()), text.data(), text.size());
        wachse(text.size());
    }

private:
    static constexpr std::size_t MINDESTGROESSE = 32;

    void vergroessere(std::size_t anzahl) {
        const std::size_t kapazitaet = std::max({MINDESTGROESSE, 2 * kapazitaet_, groesse_ + anzahl});
        std::unique_ptr<char[]> daten = std::make_unique_for_overwrite<char[]>(kapazitaet);
        if (groesse_ != 0) {
            std::memcpy(daten.get(), daten_.get(), groesse_);
        }
        daten_ = std::move(daten);
        kapazitaet_ = kapazitaet;
    }

    std::unique_ptr<char[]> daten_;
    std::size_t groesse_ = 0;
    std::size_t kapazitaet_ = 0;
};

}  // namespace tarvik::pomu2
