#pragma once

#include <string>
#include <string_view>

#include "platform/plugin2/ILogger.h"

namespace tarvik::pomu2 {

/// Writes a line when an operation starts and one when it ends, by return or by exception. Writing never
/// throws, and a null logger gets nothing.
class FunktionsTracer {
public:
    /// Writes nothing before beginne().
    explicit FunktionsTracer(iface::ILogger* logger) : logger_(logger) {}
    /// The exit line carries what `ergebnis`, if not null, points to at that moment.
    FunktionsTracer(iface::ILogger* logger, const char* name, const int* ergebnis = nullptr);
    FunktionsTracer(const FunktionsTracer&) = delete;
    FunktionsTracer& operator=(const FunktionsTracer&) = delete;
    ~FunktionsTracer();

    /// Writes the entry line. A null name is replaced by a note that there is none.
    void beginne(const char* name, std::string_view zusatz = {});
    void beginne(const std::string& name, std::string_view zusatz = {});
    void setName(const char* name);
    bool isInaktiv() const { return logger_ == nullptr; }

private:
    void schreibe(std::string_view anfang, std::string_view ende, std::string_view zusatz,
                  int nummer) const noexcept;

    iface::ILogger* logger_;
    std::string name_;
    const int* ergebnis_ = nullptr;
};

}  // namespace tarvik::pomu2
