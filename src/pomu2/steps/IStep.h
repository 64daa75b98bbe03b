#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "platform/plugin2/Ergebniscode.h"
#include "platform/plugin2/IDefdaten.h"
#include "platform/plugin2/ILogger.h"
#include "platform/plugin2/IVerarbeitungsKontext.h"
#include "pomu2/data/POMUErklDaten.h"
#include "pomu2/xml/PomuErgebnis.h"

namespace tarvik::pomu2 {

namespace ergebniscode = iface::ergebniscode;

/// What all steps of one processing call share.
struct Umgebung {
    iface::IVerarbeitungsParameter& parameter;
    const iface::IDefdaten& defdaten;
    PomuErgebnis& ergebnis;
    /// May be null.
    iface::IFortschritt* fortschritt = nullptr;
};

/// A check or an enrichment, or a sequence of them, that works on a `Gegenstand`.
template <typename Gegenstand>
class IStep {
public:
    using Subject = Gegenstand;

    virtual ~IStep() = default;

    /// Answers an ergebniscode. After OK and BEFUNDE the processing goes on; any other code stops it.
    virtual int process(Gegenstand& gegenstand, const Umgebung& umgebung) = 0;

    /// How many steps, this one and those inside it, are of the class whose typeid has that name.
    virtual int zaehleSchritte(std::string_view klassenname) const {
        return klassenname == typeid(*this).name() ? 1 : 0;
    }
};

using IProcessingStep = IStep<iface::IVerarbeitungsKontext>;
using INutzdatenProcessingStep = IStep<POMUDaten>;
using IErklProcessingStep = IStep<POMUErklDaten>;

/// Gives the step class `Self` its logger, which is borrowed and may be null, and its `create`.
template <typename Self, typename Interface>
class Step : public Interface {
public:
    explicit Step(iface::ILogger* logger) : logger_(logger) {}

    /// Takes the arguments of Self's constructor.
    template <typename... Arguments>
    static std::shared_ptr<Self> create(Arguments&&... arguments) {
        return std::make_shared<Self>(std::forward<Arguments>(arguments)...);
    }

protected:
    iface::ILogger* logger() const { return logger_; }

private:
    iface::ILogger* logger_;
};

}  // namespace tarvik::pomu2
