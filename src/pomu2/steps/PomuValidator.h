#pragma once

#include "pomu2/steps/Applikationsbedingungen.h"
#include "rules/base/IVRValidator.h"

namespace tarvik::pomu2 {

/// Has the form's rule set check a block: all of it, or the first page where the request says so. Answers
/// BEFUNDE if the call has any error so far, whichever step found it.
class PomuValidator final : public Step<PomuValidator, INutzdatenProcessingStep> {
public:
    PomuValidator(iface::ILogger* logger, vaduravozu_22_0::IVRValidator& validator)
        : Step(logger), validator_(validator) {}

    void addApplikationsbedingung(std::string_view name,
                                  std::shared_ptr<PomuApplikationsbedingung> bedingung) {
        bedingungen_.add(name, std::move(bedingung));
    }

    int process(POMUDaten& block, const Umgebung& umgebung) override;

private:
    void validiere(const POMUDaten& block, const Umgebung& umgebung);

    vaduravozu_22_0::IVRValidator& validator_;
    ApplikationsBedingungen bedingungen_;
};

}  // namespace tarvik::pomu2
