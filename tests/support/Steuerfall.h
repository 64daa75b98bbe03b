/*
 * Bundles the fakes, the result and the environment that a step runs on with one declaration block
 * whose header is filled in. Building the struct already calls addBlock, so the request holds a
 * block before a test begins. A test then adds fields or further blocks, runs its step on umgebung
 * and reads the outcome through wert and befunde.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pomu2/data/FeldNamen.h"
#include "pomu2/data/POMUNutzdatenListe.h"
#include "pomu2/steps/IStep.h"
#include "rules/form77/Meta_tarvik_77_2014.h"
#include "support/FakeHost.h"

namespace tarvik::test {

/// A request with one declaration, whose header is valid and which has no fields, and all that a step needs.
struct Steuerfall {
    const vaduravozu_22_0::IMetaDatenartVZApp& meta = tarvik_77_2014::Meta_tarvik_77_2014::getInstance();
    FakeLogger logger;
    FakeAnfrage anfrage;
    FakeDefdaten defdaten;
    pomu2::PomuErgebnis ergebnis{nullptr, nullptr, nullptr, nullptr};
    pomu2::Umgebung umgebung{anfrage.parameter, defdaten, ergebnis};
    // Must stay below anfrage, because this initialiser already writes to anfrage.nutzdaten. The
    // reference relies on the list there to keep the block alive.
    pomu2::POMUErklDaten& erklaerung = addBlock("1");

    pomu2::POMUErklDaten& addBlock(std::string ticket) {
        auto block = std::make_shared<pomu2::POMUErklDaten>();
        block->setNutzdatenTicket(std::move(ticket));
        block->setEmpfaengerId("F");
        block->setEmpfaenger("9181");
        block->setVersion("2");
        block->setOrdNrArt("S");
        block->setUnterfallart("77");
        block->setVorgang("01");
        block->setStNr("9181081508155");
        block->setZeitraum("2014");
        block->setErstelldatum("20150531");
        block->setErstellzeit("101500");
        block->setAbsName("Name");
        block->setAbsStr("Weg 1");
        block->setAbsPlz("80331");
        block->setAbsOrt("Ort");
        block->setCopyright("Hersteller");
        block->setBescheid("nein");
        // The list is made on the first call only, so later blocks join those already there.
        if (!anfrage.nutzdaten) {
            anfrage.nutzdaten = std::make_unique<pomu2::POMUNutzdatenListe>();
        }
        // The cast is unchecked: a test that fills anfrage.nutzdaten itself must put a
        // POMUNutzdatenListe there before it calls this.
        static_cast<pomu2::POMUNutzdatenListe&>(*anfrage.nutzdaten).add(block);
        return *block;
    }

    pomu2::POMUIdentifier feld(std::string_view nummer) const {
        return pomu2::POMUIdentifier(pomu2::ermittlePfadName(nummer, meta));
    }
    // Reads the first block only; for a further block, ask the reference that addBlock returned.
    std::string wert(std::string_view nummer) const { return erklaerung.getWert(feld(nummer)); }

    /// The ids of the errors so far, with a blank between them.
    std::string befunde() const {
        // Errors A and then B give "A B" and no error gives an empty text, so one comparison
        // covers the number, the order and the ids.
        std::string ids;
        for (const pomu2::ErgebnisEintrag& eintrag : ergebnis.getFehler()) {
            ids += concat(ids.empty() ? "" : " ", eintrag.fehlerId);
        }
        return ids;
    }
};

}  // namespace tarvik::test
