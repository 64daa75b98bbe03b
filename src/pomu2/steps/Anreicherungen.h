#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "pomu2/steps/IStep.h"
#include "rules/base/meta/IMetaDatenartVZApp.h"

namespace tarvik::pomu2 {

/// A transmission number: three random characters.
std::string erzeugeTeleNummer();

/// Gives the declaration a new transmission number.
class AnreichernTeleNummer final : public Step<AnreichernTeleNummer, IErklProcessingStep> {
public:
    using Step::Step;
    int process(POMUErklDaten& erklaerung, const Umgebung& umgebung) override;
};

/// Stores the tax number of `quelle` in `ziel`, in the form in which its state prints it. Where the host
/// cannot convert it, there is only a warning.
class AnreichernDrucksteuernummer final : public Step<AnreichernDrucksteuernummer, IErklProcessingStep> {
public:
    AnreichernDrucksteuernummer(iface::ILogger* logger, POMUIdentifier quelle, POMUIdentifier ziel)
        : Step(logger), quelle_(std::move(quelle)), ziel_(std::move(ziel)) {}
    int process(POMUErklDaten& erklaerung, const Umgebung& umgebung) override;

private:
    POMUIdentifier quelle_;
    POMUIdentifier ziel_;
};

/// Copies the transmission number and the wishes for the return delivery into the fields 0100070 to 0100076.
class AnreichernESt1A final : public Step<AnreichernESt1A, IErklProcessingStep> {
public:
    /// Throws std::runtime_error where the form lacks one of the fields.
    AnreichernESt1A(iface::ILogger* logger, const vaduravozu_22_0::IMetaDatenartVZApp& meta);
    int process(POMUErklDaten& erklaerung, const Umgebung& umgebung) override;

private:
    static constexpr std::size_t ANZAHL_FELDER = 7;

    /// 0100070 to 0100076, in order.
    std::array<POMUIdentifier, ANZAHL_FELDER> felder_;
};

/// Tells the host which federal state is to receive the request: that of the first block's tax office.
class AnreichernEmpfaenger final : public Step<AnreichernEmpfaenger, IProcessingStep> {
public:
    using Step::Step;
    int process(iface::IVerarbeitungsKontext& anfrage, const Umgebung& umgebung) override;
};

}  // namespace tarvik::pomu2
