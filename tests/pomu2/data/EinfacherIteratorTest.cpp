// Data whose iterator has only the four operations that every iterator needs are validated as a block is,
// which also lends its texts, records and identifier views.

#include <gmock/gmock.h>

#include "pomu2/xml/LeseFixture.h"
#include "rules/base/findings/ErgebnisFacade.h"
#include "rules/form77/VRValidator_tarvik_77_2014.h"
#include "support/RecordingLogger.h"
#include "util/Strings.h"

namespace tarvik::pomu2 {
namespace {

using vaduravozu_22_0::IDaten;
using vaduravozu_22_0::IDatenIterator;

/// A block seen through the four operations of its iterator alone.
struct EinfacheDaten final : IDaten {
    explicit EinfacheDaten(const IDaten& innen) : innen(innen) {}

    struct Iterator final : IDatenIterator {
        // Owns the block's iterator and passes on just these four calls, so a validator gets each
        // value as a string of its own and has nothing lent to it.
        explicit Iterator(std::unique_ptr<IDatenIterator> innen) : innen(std::move(innen)) {}
        bool hasNext() const override { return innen->hasNext(); }
        void next() override { innen->next(); }
        const IIdentifier& getIdentifier() const override { return innen->getIdentifier(); }
        std::string getWert() const override { return innen->getWert(); }

        std::unique_ptr<IDatenIterator> innen;
    };

    std::string getWert(const IIdentifier& feld) const override { return innen.getWert(feld); }
    std::string getFeldBezeichner(const IIdentifier& feld) const override {
        return innen.getFeldBezeichner(feld);
    }
    std::unique_ptr<IDatenIterator> createIterator() const override {
        return std::make_unique<Iterator>(innen.createIterator());
    }

    // Held by reference, so the block has to outlive this view and the iterators made from it.
    const IDaten& innen;
};

// Flattens a check into strings, log lines first and then the findings in their order, so that
// comparing two vectors compares content and sequence alike.
std::vector<std::string> befunde(const IDaten& daten, vaduravozu_22_0::Regelart regelart) {
    vaduravozu_22_0::ErgebnisFacade ergebnis;
    vaduravozu_22_0::RecordingLogger logger;
    // Debug lines are compared too, which shows a difference in the course of the check even where
    // the findings agree.
    logger.debugEnabled = true;
    tarvik_77_2014::VRValidator_tarvik_77_2014().checkAll(daten, {}, ergebnis, {.regelart = regelart},
                                                          logger);
    std::vector<std::string> texte = logger.lines;
    for (const auto& eintrag : ergebnis.getEintraege()) {
        std::string indizes;
        for (const int index : eintrag.feld.getIndices()) {
            // The comma after each index also sets off the sub area number that follows: indices 1
            // and 3 with number 7 read "1,3,7".
            indizes += concat(index, ',');
        }
        texte.push_back(concat(eintrag.fehlerId, ' ', static_cast<int>(eintrag.art), ' ', eintrag.regelName,
                               ' ', eintrag.feld.getName(), ' ', indizes, eintrag.feld.getUsb(), ' ',
                               eintrag.feldIntern.getName(), ' ', static_cast<int>(eintrag.kategorie), ' ',
                               eintrag.text));
    }
    return texte;
}

struct EinfacherIterator : LeseFixture {};

TEST_F(EinfacherIterator, GetsTheFindingsOfTheBlocksOwn) {
    const std::string typisch = beispiel("typical.xml");
    // The line breaks are written as character references because an XML parser turns a literal
    // carriage return into a line feed before anyone sees it.
    const std::string faelle[] = {typisch, beispiel("faulty.xml"), beispiel("largest.xml"),
                                  // A line break that the check rewrites, and one that it refuses.
                                  util::replaceAll(typisch, "Tischlerei", "Tisch&#13;&#10;ler&#13;ei")};
    for (const std::string& xml : faelle) {
        ASSERT_EQ(lies(Dialekt::EDS, xml), 0);
        for (const auto regelart : {vaduravozu_22_0::Regelart::ALLE, vaduravozu_22_0::Regelart::HINWEIS}) {
            const std::vector<std::string> erwartet = befunde(daten(), regelart);
            // Guards the comparison below, which two empty lists would pass.
            EXPECT_GT(erwartet.size(), 0U);
            // The temporary view lives until the call returns, and the result holds strings of its
            // own.
            EXPECT_EQ(befunde(EinfacheDaten(daten()), regelart), erwartet);
        }
    }
}

}  // namespace
}  // namespace tarvik::pomu2
