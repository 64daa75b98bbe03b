#include "pomu2/services/FunktionsTracer.h"

#include "util/text/Concat.h"

namespace tarvik::pomu2 {

FunktionsTracer::FunktionsTracer(iface::ILogger* logger, const char* name, const int* ergebnis)
    : logger_(logger), ergebnis_(ergebnis) {
    beginne(name);
}

FunktionsTracer::~FunktionsTracer() {
    schreibe("}} Ausstieg >>", "<<", "", ergebnis_ != nullptr ? *ergebnis_ : iface::KEINE_NUMMER);
}

void FunktionsTracer::beginne(const char* name, std::string_view zusatz) {
    setName(name);
    schreibe("{{ Einstieg >>", "<< ", zusatz, iface::KEINE_NUMMER);
}

void FunktionsTracer::beginne(const std::string& name, std::string_view zusatz) {
    beginne(name.c_str(), zusatz);
}

void FunktionsTracer::setName(const char* name) {
    name_ = name != nullptr ? name : "<Funktionsname nicht definiert>";
}

void FunktionsTracer::schreibe(std::string_view anfang, std::string_view ende, std::string_view zusatz,
                               int nummer) const noexcept {
    if (isInaktiv()) {
        return;
    }
    try {
        logger_->info(concat(anfang, name_, ende, zusatz), iface::KEINE_NUMMER, "", nummer);
    } catch (...) {
        // Tracing must not disturb what it traces.
    }
}

}  // namespace tarvik::pomu2
