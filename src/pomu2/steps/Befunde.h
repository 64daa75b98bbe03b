#pragma once

#include "platform/plugin2/Log.h"
#include "platform/plugin2/Regelnummer.h"
#include "pomu2/steps/IStep.h"

namespace tarvik::pomu2 {

namespace regelnummer = iface::regelnummer;

/// Reports the findings of one run of a header check, and knows what the check then answers.
class Befunde {
public:
    Befunde(iface::ILogger* logger, const Umgebung& umgebung)
        : logger_(logger), ergebnis_(umgebung.ergebnis) {}

    /// Records the rule, and logs the pieces, if there are any, as an error.
    template <typename... Pieces>
    void melde(int regelNummer, const Pieces&... pieces) {
        if constexpr (sizeof...(pieces) > 0) {
            iface::logFehler(logger_, pieces...);
        }
        ergebnis_.addPruefFehler(regelNummer);
        code_ = ergebniscode::BEFUNDE;
    }

    int code() const { return code_; }

private:
    iface::ILogger* logger_;
    PomuErgebnis& ergebnis_;
    int code_ = ergebniscode::OK;
};

}  // namespace tarvik::pomu2
