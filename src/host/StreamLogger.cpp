/*
 * Joins the parts of a numbered info message into one text, and writes a line where the logger's
 * level admits it.
 */
#include "host/StreamLogger.h"

#include <ostream>

#include "host/Display.h"
#include "util/text/Concat.h"

namespace tarvik::host {
namespace {

// "Saved" with 7 gives "Saved (7)".
std::string withNumber(std::string_view text, int nummer) {
    return nummer == iface::KEINE_NUMMER ? std::string(text) : concat(text, " (", nummer, ')');
}

}  // namespace

void StreamLogger::info(std::string_view text, int nummer, std::string_view zusatz, int zusatzNummer) {
    // Spares building a text that log would drop.
    if (isInfoEnabled()) {
        const std::string first = withNumber(text, nummer);
        const std::string second = withNumber(zusatz, zusatzNummer);
        infoMeldung(concat(first, first.empty() || second.empty() ? "" : ": ", second));
    }
}

void StreamLogger::log(LogLevel level, std::string_view prefix, std::string_view text) {
    // At level INFO an ERROR line passes and a DEBUG line does not.
    if (level_ <= level) {
        *stream_ << concat(prefix, blankControls(text), '\n');
    }
}

}  // namespace tarvik::host
