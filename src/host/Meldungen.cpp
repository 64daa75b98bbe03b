/*
 * Turns each error or fatal text into UTF-8 once and keeps it before the caller's log is asked, so
 * the kept reason does not depend on that log's level.
 */
#include "host/Meldungen.h"

#include <algorithm>

#include "util/Utf8.h"

namespace tarvik::host {

std::string Meldungen::alsUtf8(std::string_view text) {
    return util::toUtf8(text);
}

void Meldungen::behalte(std::string_view utf8) {
    // A plugin that fails in a loop must not grow the reason without end.
    constexpr std::size_t MOST = 4096;
    // The size is tested before appending, so the text may pass the limit once: 4095 bytes kept, a
    // separator and a message of 4096 make 8193.
    if (fehler_.size() < MOST) {
        fehler_ += fehler_.empty() ? "" : "; ";
        std::size_t ende = std::min(utf8.size(), MOST);
        // Not within a character.
        while (ende < utf8.size() && (static_cast<unsigned char>(utf8[ende]) & 0xC0) == 0x80) {
            // A character on bytes 4095 and 4096 moves the cut to 4095 and is left out whole.
            --ende;
        }
        fehler_ += utf8.substr(0, ende);
    }
}

void Meldungen::error(std::string_view text) {
    const std::string utf8 = alsUtf8(text);
    behalte(utf8);
    if (weiter_ != nullptr && weiter_->isErrorEnabled()) {
        weiter_->error(utf8);
    }
}

void Meldungen::fatal(std::string_view text) {
    const std::string utf8 = alsUtf8(text);
    behalte(utf8);
    if (weiter_ != nullptr && weiter_->isFatalEnabled()) {
        weiter_->fatal(utf8);
    }
}

}  // namespace tarvik::host
