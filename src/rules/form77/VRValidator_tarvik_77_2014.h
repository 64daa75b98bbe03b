#pragma once

#include <memory>

#include "rules/base/IVRValidator.h"
#include "rules/form77/Meta_tarvik_77_2014.h"
#include "rules/form77/R_tarvik_77_2014.h"

namespace tarvik_77_2014 {

/// The front of the form's rule set. It builds metadata and runner on the first call that needs them, logs
/// every exception that leaves a run and, with the debug level on, records each run as a test case.
class VRValidator_tarvik_77_2014 final : public rules::IVRValidator {
public:
    /// Builds the runner over the metadata.
    using RegelnAufbau = std::unique_ptr<const R_tarvik_77_2014> (*)(const Meta_tarvik_77_2014& meta);

    VRValidator_tarvik_77_2014() : VRValidator_tarvik_77_2014(&baueRegeln) {}
    /// With a runner of `aufbau`'s making, which lets a test make the set-up fail.
    explicit VRValidator_tarvik_77_2014(RegelnAufbau aufbau) : aufbau_(aufbau) {}

    /// Each call sets the validator up first, once. A set-up that throws passes its exception on, unlogged,
    /// and leaves the validator not set up, so that the next call tries again rather than run without rules.
    void checkAll(const rules::IDaten& daten, const rules::BedingungenNachName& bedingungen,
                  rules::IErgebnis& ergebnis, const rules::ValidierungsModus& modus,
                  rules::ILogger& logger) override {
        validiere(daten, nullptr, bedingungen, ergebnis, modus, logger);
    }
    void check(const rules::IDaten& daten, const rules::IdentifierZeiger& geaenderteFelder,
               const rules::BedingungenNachName& bedingungen, rules::IErgebnis& ergebnis,
               const rules::ValidierungsModus& modus, rules::ILogger& logger) override {
        validiere(daten, &geaenderteFelder, bedingungen, ergebnis, modus, logger);
    }

    const rules::IMetaDatenartVZApp& getMetaDaten() override { return Meta_tarvik_77_2014::getInstance(); }
    /// This rule set has no rule that asks for the flag.
    void setMerker(bool /*merker*/) override {}
    boost::any getProperty(std::string_view schluessel) const override {
        return Meta_tarvik_77_2014::getProperty(schluessel);
    }

private:
    /// A full validation where `geaenderteFelder` is null.
    void validiere(const rules::IDaten& daten, const rules::IdentifierZeiger* geaenderteFelder,
                   const rules::BedingungenNachName& bedingungen, rules::IErgebnis& ergebnis,
                   const rules::ValidierungsModus& modus, rules::ILogger& logger);

    static std::unique_ptr<const R_tarvik_77_2014> baueRegeln(const Meta_tarvik_77_2014& meta) {
        return std::make_unique<const R_tarvik_77_2014>(meta);
    }

    RegelnAufbau aufbau_;
    /// Null until a set-up succeeds.
    std::unique_ptr<const R_tarvik_77_2014> regeln_;
};

}  // namespace tarvik_77_2014
