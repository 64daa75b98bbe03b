#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pomu2/steps/IStep.h"
#include "rules/base/IApplikationsBed.h"

namespace tarvik::pomu2 {

/// A question of the rules about the block under validation. It answers from the block given to
/// setzeKontext, because what the rules pass as their data may be a wrapper around it.
class PomuApplikationsbedingung : public vaduravozu_22_0::IApplikationsBed {
public:
    /// The block and all that `umgebung` refers to must live as long as the condition is asked.
    void setzeKontext(const POMUDaten& nutzdaten, const Umgebung& umgebung);
    /// Lets go of the block and its call, so that nothing of them outlives the validation.
    void vergissKontext() { setzeZeiger(nullptr, nullptr, nullptr, nullptr); }

    bool istErfuellt(const vaduravozu_22_0::IDaten& daten, const IIdentifier& feld,
                     const vaduravozu_22_0::IdentifierZeiger& relevanteFelder,
                     const vaduravozu_22_0::IdentifierZeiger& formalFehlerhafteFelder,
                     vaduravozu_22_0::ILogger& logger) const final;

    /// Each is null outside the time between setzeKontext and vergissKontext.
    const POMUDaten* getNutzdaten() const { return nutzdaten_; }
    const iface::IVerarbeitungsParameter* getParameter() const { return parameter_; }
    const iface::IDefdaten* getDefdaten() const { return defdaten_; }
    PomuErgebnis* getErgebnis() const { return ergebnis_; }

private:
    virtual bool trifftZu() const = 0;
    void setzeZeiger(const POMUDaten* nutzdaten, const iface::IVerarbeitungsParameter* parameter,
                     const iface::IDefdaten* defdaten, PomuErgebnis* ergebnis);

    const POMUDaten* nutzdaten_ = nullptr;
    const iface::IVerarbeitungsParameter* parameter_ = nullptr;
    const iface::IDefdaten* defdaten_ = nullptr;
    PomuErgebnis* ergebnis_ = nullptr;
};

/// The case has no tax number yet.
class CheckIstNeuaufnahme final : public Step<CheckIstNeuaufnahme, PomuApplikationsbedingung> {
public:
    using Step::Step;

private:
    bool trifftZu() const override;
};

/// The assessment is to be delivered back electronically.
class CheckBescheid final : public Step<CheckBescheid, PomuApplikationsbedingung> {
public:
    using Step::Step;

private:
    bool trifftZu() const override;
};

/// Keeps conditions alive, and offers them to the rules by name.
class ApplikationsBedingungen {
public:
    /// Of two conditions with one name, the rules see the later.
    void add(std::string_view name, std::shared_ptr<PomuApplikationsbedingung> bedingung);
    /// Reaches every condition that was added.
    void setzeKontext(const POMUDaten& nutzdaten, const Umgebung& umgebung);
    void vergissKontext();

    const vaduravozu_22_0::BedingungenNachName& nachName() const { return nachName_; }

private:
    std::vector<std::shared_ptr<PomuApplikationsbedingung>> bedingungen_;
    vaduravozu_22_0::BedingungenNachName nachName_;
};

}  // namespace tarvik::pomu2
