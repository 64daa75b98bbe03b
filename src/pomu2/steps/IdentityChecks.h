#pragma once

#include "pomu2/steps/IStep.h"

namespace tarvik::pomu2 {

/// The tax number of a case that has one (ordNrArt S): its length, its office and its structure.
class CheckErklStNr final : public Step<CheckErklStNr, IErklProcessingStep> {
public:
    using Step::Step;
    int process(POMUErklDaten& erklaerung, const Umgebung& umgebung) override;
};

/// An identification number, untrimmed, where one is given.
class CheckIdNr final : public Step<CheckIdNr, IErklProcessingStep> {
public:
    enum class Person { STEUERPFLICHTIGER, PARTNER };

    CheckIdNr(iface::ILogger* logger, Person person) : Step(logger), person_(person) {}
    int process(POMUErklDaten& erklaerung, const Umgebung& umgebung) override;

private:
    Person person_;
};

/// The recipient must be given and be no federal state. Stops for a tax office that the host does not know.
class CheckErklEmpfaenger final : public Step<CheckErklEmpfaenger, IErklProcessingStep> {
public:
    using Step::Step;
    int process(POMUErklDaten& erklaerung, const Umgebung& umgebung) override;
};

/// The sender's postal code: one to five digits.
class CheckAbsPlz final : public Step<CheckAbsPlz, IErklProcessingStep> {
public:
    using Step::Step;
    int process(POMUErklDaten& erklaerung, const Umgebung& umgebung) override;
};

/// The creation date and time: YYYYMMDD and HHMMSS. Every month may have 31 days.
class CheckErstellzeitpunkt final : public Step<CheckErstellzeitpunkt, IErklProcessingStep> {
public:
    using Step::Step;
    int process(POMUErklDaten& erklaerung, const Umgebung& umgebung) override;
};

}  // namespace tarvik::pomu2
