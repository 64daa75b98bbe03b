/*
 * Gives a test one request and one log that can be read into again and again, against the metadata
 * of a single form. A test builds its XML with erklaerung or brings its own, passes it to lies,
 * checks the returned code, and then looks at the parsed block through daten.
 */
#pragma once

#include <gtest/gtest.h>

#include "pomu2/data/FeldVerzeichnis.h"
#include "pomu2/data/POMUErklDaten.h"
#include "pomu2/data/POMUNutzdatenListe.h"
#include "pomu2/xml/ErklaerungssteuerReader.h"
#include "rules/form77/Meta_tarvik_77_2014.h"
#include "support/Beispiel.h"
#include "support/FakeHost.h"

namespace tarvik::pomu2 {

/// Reads documents into a request, with the metadata of the real form.
struct LeseFixture : testing::Test {
    const vaduravozu_22_0::IMetaDatenartVZApp& meta = tarvik_77_2014::Meta_tarvik_77_2014::getInstance();
    const FeldVerzeichnis felder{meta};
    test::FakeAnfrage anfrage;
    test::FakeLogger logger;

    int lies(Dialekt dialekt, std::string xml) {
        anfrage.eingabeXml = std::move(xml);
        // The block and the log lines of an earlier read go first, so that a refused document
        // cannot pass with what the previous one left.
        anfrage.nutzdaten.reset();
        logger.zeilen.clear();
        ErklaerungssteuerReader reader;
        return dialekt == Dialekt::EDS ? reader.readEds(anfrage, felder, &logger)
                                       : reader.readNds(anfrage, felder, &logger);
    }

    POMUErklDaten& daten() const {
        // Needs a read that has filled nutzdaten. It sees block 0 only, and a list or block of
        // another type throws std::bad_cast.
        return dynamic_cast<POMUErklDaten&>(
            *dynamic_cast<POMUNutzdatenListe&>(*anfrage.nutzdaten).getNutzdatenblock(0));
    }

    static std::string erklaerung(std::string_view inhalt, std::string_view header = {}) {
        return concat("<Nutzdatenblock>", header, "<Nutzdaten><Jahressteuererklaerung>", inhalt,
                      "</Jahressteuererklaerung></Nutzdaten></Nutzdatenblock>");
    }
};

}  // namespace tarvik::pomu2
