#include "host/Meldungen.h"

#include "util/Utf8.h"

namespace tarvik::host {

void Meldungen::behalte(std::string_view text) {
    // A plugin that fails in a loop must not grow the reason without end.
    constexpr std::size_t MOST = 4096;
    if (fehler_.size() < MOST) {
        fehler_ += fehler_.empty() ? "" : "; ";
        fehler_ += util::toUtf8(text.substr(0, MOST));
    }
}

void Meldungen::error(std::string_view text) {
    behalte(text);
    if (weiter_ != nullptr && weiter_->isErrorEnabled()) {
        weiter_->error(text);
    }
}

void Meldungen::fatal(std::string_view text) {
    behalte(text);
    if (weiter_ != nullptr && weiter_->isFatalEnabled()) {
        weiter_->fatal(text);
    }
}

}  // namespace tarvik::host
