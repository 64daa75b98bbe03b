#pragma once

#include <memory>

#include "rules/runtime/evaluation/IValidatorIntern.h"

namespace tarvik_77_2014 {

class Meta_tarvik_77_2014;

/// Runs the form's rules in their fixed order. Read-only after construction, so runs may overlap.
///
/// Both operations throw std::runtime_error for an unknown rule kind before any rule runs.
class R_tarvik_77_2014 final : public vaduravozu_22_0::IValidatorIntern {
public:
    /// Prepares every rule. The metadata must outlive the runner.
    explicit R_tarvik_77_2014(const Meta_tarvik_77_2014& meta);
    ~R_tarvik_77_2014() override;

    /// The rules over the whole case, then, if the data hold the element "KAVO", that element's rules.
    void alleRegeln(vaduravozu_22_0::RegelKontext& kontext,
                    const vaduravozu_22_0::ValidierungsModus& modus) const override;
    /// For each changed field the rules that report on it, in the order of a full run.
    void teilRegeln(vaduravozu_22_0::RegelKontext& kontext, const vaduravozu_22_0::ValidierungsModus& modus,
                    const vaduravozu_22_0::GeaenderteFelder& geaendert) const override;

private:
    struct Laufplan;

    const Meta_tarvik_77_2014& meta_;
    std::unique_ptr<const Laufplan> plan_;
};

}  // namespace tarvik_77_2014
