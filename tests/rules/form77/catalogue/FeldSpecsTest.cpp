/*
 * Walks through the fields of the form's metadata and checks that the spec held for a field equals
 * the one parsed from its written text.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "rules/base/Texte.h"
#include "rules/form77/Meta_tarvik_77_2014.h"
#include "rules/form77/catalogue/FeldSpecs.h"

namespace tarvik_77_2014::katalog {
namespace {

using namespace vaduravozu_22_0;

TEST(FeldSpecs, HoldForEachFieldTheSpecsThatItsTextsParseTo) {
    const IMetaDataValidierung& meta = Meta_tarvik_77_2014::getInstance().getMetaDataValidierung();
    const FeldSpecs specs(meta);
    for (const FeldInfo& info : meta.getFelder()) {
        Feld feld;
        feld.nummer = static_cast<std::uint16_t>(info.nummer);
        const auto pruefe = [&](Zeilen zeilen, const std::string& text) {
            feld.zeilen = zeilen;
            const SpecListe& liste = specs[feld];
            // A failed ASSERT leaves just this lambda: front() is not reached on an empty list,
            // and the loop goes on.
            ASSERT_EQ(liste.size(), 1U) << text;
            EXPECT_EQ(liste.front(), FeldSpec(text, meta)) << text;
            // Compared by address, so an equal copy of the field's metadata would not do.
            EXPECT_EQ(liste.front().getFeld(), &info) << text;
        };
        if (info.maxZeile == 1) {
            pruefe(Zeilen::EINZIGE, concat(info.uniqueName, "@-2@1@1"));
        } else {
            pruefe(Zeilen::ALLE, concat(info.uniqueName, "@-2@1@1-99"));
            pruefe(Zeilen::AKTUELLE, concat(info.uniqueName, "@-2@1@z"));
        }
    }
}

}  // namespace
}  // namespace tarvik_77_2014::katalog
