#pragma once

#include "pomu2/steps/IStep.h"
#include "rules/base/meta/IMetaDatenartVZApp.h"

namespace tarvik::pomu2 {

/// Stops unless the request holds exactly one block.
class NoSammeldatenAllowed final : public Step<NoSammeldatenAllowed, IProcessingStep> {
public:
    using Step::Step;
    int process(iface::IVerarbeitungsKontext& anfrage, const Umgebung& umgebung) override;
};

/// Stops where two blocks have the same NutzdatenTicket, even an empty one.
class CheckNutzdatenTickets final : public Step<CheckNutzdatenTickets, IProcessingStep> {
public:
    using Step::Step;
    int process(iface::IVerarbeitungsKontext& anfrage, const Umgebung& umgebung) override;
};

/// `feld` must be filled exactly when the request is authenticated.
class CheckAuthentification final : public Step<CheckAuthentification, INutzdatenProcessingStep> {
public:
    CheckAuthentification(iface::ILogger* logger, POMUIdentifier feld)
        : Step(logger), feld_(std::move(feld)) {}
    int process(POMUDaten& block, const Umgebung& umgebung) override;

private:
    POMUIdentifier feld_;
};

/// Reports each field whose sub-area was not a number.
class CheckNotParsableUntersachbereiche final
    : public Step<CheckNotParsableUntersachbereiche, INutzdatenProcessingStep> {
public:
    using Step::Step;
    int process(POMUDaten& block, const Umgebung& umgebung) override;
};

/// Stops where the block holds fields that the form lacks or that only the enrichments may fill, and logs
/// each of them.
class CheckEingefuegtKennzeichen final : public Step<CheckEingefuegtKennzeichen, INutzdatenProcessingStep> {
public:
    CheckEingefuegtKennzeichen(iface::ILogger* logger, const vaduravozu_22_0::IMetaDatenartVZApp& meta)
        : Step(logger), meta_(meta) {}
    int process(POMUDaten& block, const Umgebung& umgebung) override;

private:
    /// Why the field of that name and record (null for none) may not be delivered; empty if it may.
    static std::string beanstandung(std::string_view name, const vaduravozu_22_0::IMetaFeld* feld);

    const vaduravozu_22_0::IMetaDatenartVZApp& meta_;
};

}  // namespace tarvik::pomu2
