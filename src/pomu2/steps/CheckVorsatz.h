#pragma once

#include "pomu2/steps/ElementChecks.h"
#include "pomu2/steps/IdentityChecks.h"
#include "pomu2/steps/ProcessingSteps.h"

namespace tarvik::pomu2 {

/// The checks of the header that all forms share. They only ever report findings, so all of them run.
class CheckVorsatz final : public Step<CheckVorsatz, INutzdatenProcessingStep> {
public:
    /// An identification number that is not allowed must be empty; one that is allowed must be valid.
    CheckVorsatz(iface::ILogger* logger, bool idErlaubt, bool idEhefrauErlaubt);

    int process(POMUDaten& block, const Umgebung& umgebung) override;
    int zaehleSchritte(std::string_view klassenname) const override;

private:
    template <typename Check, typename... Arguments>
    void add(const Arguments&... arguments);
    void addIdNr(bool erlaubt, const Element& element, CheckIdNr::Person person);
    void addPflicht(const Element& element, int regelNummer);
    void addPflichtText(const Element& element, int regelLeer, std::size_t maxLaenge, int regelZuLang);

    ErklProcessingSteps checks_;
};

}  // namespace tarvik::pomu2
