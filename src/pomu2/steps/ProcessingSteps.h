#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pomu2/steps/IStep.h"

namespace tarvik::pomu2 {

/// Runs its steps in order, until one answers a code that stops the processing. Answers that code, else
/// BEFUNDE if any step did, else OK. Its name frames the run in the debug log.
template <typename Interface>
class Composite final : public Step<Composite<Interface>, Interface> {
public:
    explicit Composite(iface::ILogger* logger, std::string_view name = {});

    void add(std::shared_ptr<Interface> schritt) { schritte_.push_back(std::move(schritt)); }

    int process(typename Interface::Subject& gegenstand, const Umgebung& umgebung) override;
    /// Does not count the composite itself.
    int zaehleSchritte(std::string_view klassenname) const override;

private:
    void protokolliere(std::string_view was) const;

    std::string name_;
    std::vector<std::shared_ptr<Interface>> schritte_;
};

using ProcessingSteps = Composite<IProcessingStep>;
/// Logs nothing where it has no name.
using NutzdatenProcessingSteps = Composite<INutzdatenProcessingStep>;
using ErklProcessingSteps = Composite<IErklProcessingStep>;

/// Runs a declaration's step on a block, which must be a declaration.
class ErklProcessingStepAdapter final : public Step<ErklProcessingStepAdapter, INutzdatenProcessingStep> {
public:
    ErklProcessingStepAdapter(iface::ILogger* logger, std::shared_ptr<IErklProcessingStep> schritt)
        : Step(logger), schritt_(std::move(schritt)) {}

    int process(POMUDaten& block, const Umgebung& umgebung) override;
    int zaehleSchritte(std::string_view klassenname) const override;

private:
    std::shared_ptr<IErklProcessingStep> schritt_;
};

/// Runs a block's step on each block of the request, and reports the progress.
class LoopNutzdaten final : public Step<LoopNutzdaten, IProcessingStep> {
public:
    LoopNutzdaten(iface::ILogger* logger, std::shared_ptr<INutzdatenProcessingStep> schritt)
        : Step(logger), schritt_(std::move(schritt)) {}

    int process(iface::IVerarbeitungsKontext& anfrage, const Umgebung& umgebung) override;
    int zaehleSchritte(std::string_view klassenname) const override;

private:
    std::shared_ptr<INutzdatenProcessingStep> schritt_;
};

}  // namespace tarvik::pomu2
