#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pomu2/steps/IStep.h"

namespace tarvik::pomu2 {

/// One value of a declaration's header.
struct Element {
    /// Names the value in messages. Must outlive the checks that are given it.
    std::string_view bezeichnung;
    const std::string& (POMUErklDaten::*getter)() const;

    const std::string& wertIn(const POMUErklDaten& erklaerung) const { return (erklaerung.*getter)(); }
};

/// What follows when a value fails its check.
class Folge {
public:
    /// A finding under that number; the processing goes on.
    static constexpr Folge befund(int regelNummer) { return {ergebniscode::BEFUNDE, regelNummer}; }
    /// No finding; the processing stops with that code.
    static constexpr Folge abbruch(int code) { return {code, 0}; }

    /// Records the finding, if there is one, and gives the code to answer.
    int trittEin(PomuErgebnis& ergebnis) const;

private:
    constexpr Folge(int code, int regelNummer) : code_(code), regelNummer_(regelNummer) {}

    int code_;
    int regelNummer_;
};

/// The trimmed value must be empty.
class CheckEmpty final : public Step<CheckEmpty, IErklProcessingStep> {
public:
    CheckEmpty(iface::ILogger* logger, Element element, Folge folge)
        : Step(logger), element_(element), folge_(folge) {}
    int process(POMUErklDaten& erklaerung, const Umgebung& umgebung) override;

private:
    Element element_;
    Folge folge_;
};

/// The trimmed value must not be empty.
class CheckNotEmpty final : public Step<CheckNotEmpty, IErklProcessingStep> {
public:
    CheckNotEmpty(iface::ILogger* logger, Element element, Folge folge)
        : Step(logger), element_(element), folge_(folge) {}
    int process(POMUErklDaten& erklaerung, const Umgebung& umgebung) override;

private:
    Element element_;
    Folge folge_;
};

/// The length of the untrimmed value must stand in `relation` to `grenze`.
class CheckSize final : public Step<CheckSize, IErklProcessingStep> {
public:
    enum class Relation { KLEINER, KLEINER_GLEICH, GLEICH, GROESSER_GLEICH, GROESSER, UNGLEICH };

    CheckSize(iface::ILogger* logger, Element element, Relation relation, std::size_t grenze, Folge folge)
        : Step(logger), element_(element), relation_(relation), grenze_(grenze), folge_(folge) {}
    int process(POMUErklDaten& erklaerung, const Umgebung& umgebung) override;

private:
    Element element_;
    Relation relation_;
    std::size_t grenze_;
    Folge folge_;
};

/// The untrimmed value must hold only printable characters and, where they are allowed, TAB, LF and CR.
class CheckSteuerungszeichen final : public Step<CheckSteuerungszeichen, IErklProcessingStep> {
public:
    CheckSteuerungszeichen(iface::ILogger* logger, Element element, bool steuerzeichenErlaubt = false)
        : Step(logger), element_(element), steuerzeichenErlaubt_(steuerzeichenErlaubt) {}
    int process(POMUErklDaten& erklaerung, const Umgebung& umgebung) override;

private:
    Element element_;
    bool steuerzeichenErlaubt_;
};

/// The trimmed value must be one of the texts in `erlaubt`, which ",", ":" or ";" separate.
class CheckErklContent final : public Step<CheckErklContent, IErklProcessingStep> {
public:
    CheckErklContent(iface::ILogger* logger, Element element, std::string_view erlaubt, Folge folge);
    int process(POMUErklDaten& erklaerung, const Umgebung& umgebung) override;

private:
    Element element_;
    std::vector<std::string> erlaubteWerte_;
    Folge folge_;
};

}  // namespace tarvik::pomu2
