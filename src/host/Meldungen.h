#pragma once

#include <string>
#include <string_view>

#include "platform/plugin2/ILogger.h"

namespace tarvik::host {

/// The log that a Host gives its plugin: it passes every line on to the caller's log, in UTF-8 as the caller
/// expects every text of the host, and keeps the errors of the running operation, so that the host can answer
/// why it failed even where nobody logs.
class Meldungen final : public iface::ILogger {
public:
    /// `weiter` may be null, and must outlive this.
    explicit Meldungen(iface::ILogger* weiter) : weiter_(weiter) {}

    /// Forgets the errors kept so far.
    void beginne() { fehler_.clear(); }
    /// The errors since `beginne`, in UTF-8, separated by "; ".
    const std::string& getFehler() const { return fehler_; }

    void debug(std::string_view text) override { reiche(&ILogger::debug, text); }
    void infoMeldung(std::string_view text) override { reiche(&ILogger::infoMeldung, text); }
    void info(std::string_view text, int nummer, std::string_view zusatz, int zusatzNummer) override {
        reiche(&ILogger::info, text, nummer, zusatz, zusatzNummer);
    }
    void warn(std::string_view text) override { reiche(&ILogger::warn, text); }
    void error(std::string_view text) override;
    void fatal(std::string_view text) override;

    bool isDebugEnabled() const override { return weiter_ != nullptr && weiter_->isDebugEnabled(); }
    bool isInfoEnabled() const override { return weiter_ != nullptr && weiter_->isInfoEnabled(); }
    /// Always, since the errors are kept.
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

    void traceMethodeBeginn(std::string_view name) override { reiche(&ILogger::traceMethodeBeginn, name); }
    void traceMethodeEnde(std::string_view name) override { reiche(&ILogger::traceMethodeEnde, name); }
    void traceKonstruktorBeginn(std::string_view name) override {
        reiche(&ILogger::traceKonstruktorBeginn, name);
    }
    void traceKonstruktorEnde(std::string_view name) override {
        reiche(&ILogger::traceKonstruktorEnde, name);
    }
    void traceDestruktorBeginn(std::string_view name) override {
        reiche(&ILogger::traceDestruktorBeginn, name);
    }
    void traceDestruktorEnde(std::string_view name) override { reiche(&ILogger::traceDestruktorEnde, name); }

private:
    template <typename... Args>
    void reiche(void (ILogger::*zeile)(Args...), Args... args) {
        if (weiter_ != nullptr) {
            (weiter_->*zeile)(alsUtf8(args)...);
        }
    }
    /// The plugin's ISO-8859-15 `text` in UTF-8.
    static std::string alsUtf8(std::string_view text);
    static int alsUtf8(int nummer) { return nummer; }
    void behalte(std::string_view utf8);

    iface::ILogger* weiter_;
    std::string fehler_;
};

}  // namespace tarvik::host
