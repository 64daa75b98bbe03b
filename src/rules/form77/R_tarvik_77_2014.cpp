/*
 * Runs the form's rules against a context, either all of them or those that report on changed
 * fields. On construction the catalogue's rules are framed with their paths and indexed by field
 * number in a plan that both runs then only read. A full run walks the plan's two rule lists, the
 * second just where the element exists; a partial run goes through the index. Either way each call
 * passes through Lauf, which adds the timing.
 */
#include "rules/form77/R_tarvik_77_2014.h"

#include <array>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/base/Texte.h"
#include "rules/form77/Meta_tarvik_77_2014.h"
#include "rules/form77/catalogue/Katalog.h"
#include "rules/form77/catalogue/Rahmen.h"
#include "rules/form77/tables/Regelwerk.h"

namespace tarvik_77_2014 {

using namespace vaduravozu_22_0;
using katalog::Rahmen;

namespace {

constexpr std::string_view ELEMENT = "KAVO";
constexpr int EINZIGE_INSTANZ = 1;

/// Every rule of this form is an error rule.
bool umfasstFehlerregeln(Regelart art) {
    switch (art) {
        case Regelart::FEHLER:
        case Regelart::ALLE: return true;
        case Regelart::HINWEIS: return false;
    }
    // Reached only by a value outside the three enumerators, since each of those returns above.
    throw std::runtime_error(concat("Regelart ", static_cast<int>(art), " wird nicht unterstuetzt."));
}

/// Calls rules on one context, and times them where its logger traces.
class Lauf {
public:
    // The trace level is read once here, so a change during the run does not affect this object.
    Lauf(RegelKontext& kontext, const katalog::Umgebung& umgebung)
        : kontext_(kontext), umgebung_(umgebung), misstZeit_(kontext.getLogger().isTraceEnabled()) {}

    void pruefe(const Rahmen& regel, std::span<const int> indices) const {
        if (!misstZeit_) {
            regel.pruefe(kontext_, umgebung_, indices);
            return;
        }
        const ValidationLogger& logger = kontext_.getLogger();
        const ValidationLogger::Zeitpunkt start = logger.getStartzeit();
        regel.pruefe(kontext_, umgebung_, indices);
        logger.logRegelLaufzeit(regel.getName(), indices.empty() ? BELIEBIG : indices.front(), start);
    }

    void pruefeAlle(const std::vector<Rahmen>& regeln, int instanz) const {
        const std::array indices{instanz};
        for (const Rahmen& regel : regeln) {
            pruefe(regel, indices);
        }
    }

private:
    RegelKontext& kontext_;
    const katalog::Umgebung& umgebung_;
    bool misstZeit_;
};

/// The frames borrow their paths from `pfade`, where they stay put.
std::vector<Rahmen> rahmeEin(std::span<const katalog::Regel> katalog::Regelgruppe::*regeln,
                             std::deque<std::string>& pfade) {
    std::vector<Rahmen> gerahmt;
    for (const katalog::Regelgruppe* gruppe : katalog::REGELGRUPPEN) {
        for (const katalog::Regel& regel : gruppe->*regeln) {
            // A deque keeps references to its elements valid when it grows at the end; a vector
            // would move the strings and leave earlier frames with dangling paths.
            gerahmt.emplace_back(pfade.emplace_back(concat(gruppe->pfad, "/Kavo_", regel.nummer)), regel);
        }
    }
    return gerahmt;
}

}  // namespace

// Members are initialised in the order of declaration, so `pfade` must stay ahead of the two rule
// lists that fill it. `regelnJeFeld` points into those lists, which therefore must not grow or be
// moved once the constructor has run.
struct R_tarvik_77_2014::Laufplan {
    explicit Laufplan(const IMetaDataValidierung& meta)
        : umgebung{katalog::FeldSpecs(meta), getRegelwerkDefinition().kopf.vz},
          regelnJeFeld(meta.getFelder().size()) {
        for (const std::vector<Rahmen>* regeln : {&gesamtregeln, &kavoRegeln}) {
            for (const Rahmen& regel : *regeln) {
                // The field number is used unchecked as an index, so it must lie between 0 and the
                // number of fields minus 1.
                regelnJeFeld[regel.getFeldNummer()].push_back(&regel);
            }
        }
    }

    katalog::Umgebung umgebung;
    std::deque<std::string> pfade;
    std::vector<Rahmen> gesamtregeln = rahmeEin(&katalog::Regelgruppe::gesamtregeln, pfade);
    std::vector<Rahmen> kavoRegeln = rahmeEin(&katalog::Regelgruppe::kavoRegeln, pfade);
    /// By field number, the rules that report on the field.
    std::vector<std::vector<const Rahmen*>> regelnJeFeld;
};

R_tarvik_77_2014::R_tarvik_77_2014(const Meta_tarvik_77_2014& meta)
    : meta_(meta), plan_(std::make_unique<const Laufplan>(meta.getMetaDataValidierung())) {}

// Defined here because the unique_ptr needs the complete Laufplan to delete it, and the type is
// complete only in this source file.
R_tarvik_77_2014::~R_tarvik_77_2014() = default;

void R_tarvik_77_2014::alleRegeln(RegelKontext& kontext, const ValidierungsModus& modus) const {
    if (!umfasstFehlerregeln(modus.regelart)) {
        return;
    }
    const Lauf lauf(kontext, plan_->umgebung);
    lauf.pruefeAlle(plan_->gesamtregeln, BELIEBIG);
    if (gilt(kontext.existiertElement(ELEMENT, BELIEBIG, BELIEBIG))
        && gilt(kontext.existiertElement(ELEMENT, EINZIGE_INSTANZ, BELIEBIG))) {
        // These rules run for instance 1 alone, whereas the ones above get BELIEBIG as their
        // index.
        lauf.pruefeAlle(plan_->kavoRegeln, EINZIGE_INSTANZ);
    }
}

void R_tarvik_77_2014::teilRegeln(RegelKontext& kontext, const ValidierungsModus& modus,
                                  const GeaenderteFelder& geaendert) const {
    const bool mitFehlerregeln = umfasstFehlerregeln(modus.regelart);
    const Lauf lauf(kontext, plan_->umgebung);
    for (const auto& [name, feld] : geaendert) {
        const int nummer = meta_.getMetaDataValidierung().getValidierung(feld.getName());
        if (mitFehlerregeln) {
            for (const Rahmen* regel : plan_->regelnJeFeld[static_cast<std::size_t>(nummer)]) {
                // The rules get the indices of the changed instance, so two changed instances of
                // one field run its rules twice, once for each.
                lauf.pruefe(*regel, feld.getIndices());
            }
        }
    }
}

}  // namespace tarvik_77_2014
