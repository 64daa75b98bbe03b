/*
 * Builds the field directory from the metadata of one form and compares every entry with what the
 * metadata says about the same field. Names that are no field names must give null.
 */
#include <gtest/gtest.h>

#include "pomu2/data/FeldVerzeichnis.h"
#include "rules/base/meta/IMetaFeld.h"
#include "rules/base/meta/MetaWerte.h"
#include "rules/form77/Meta_tarvik_77_2014.h"

namespace tarvik::pomu2 {
namespace {

using namespace vaduravozu_22_0;

TEST(FeldVerzeichnis, AnswersForEachFieldWhatTheMetadataAnswers) {
    const IMetaDatenartVZApp& meta = tarvik_77_2014::Meta_tarvik_77_2014::getInstance();
    const FeldVerzeichnis verzeichnis(meta);
    const auto& felder = metaWert<FelderNachName>(meta, KEY_Felder);
    ASSERT_EQ(verzeichnis.size(), felder.size());

    std::vector<bool> vergeben(verzeichnis.size());
    for (const auto& [name, feld] : felder) {
        const FeldVerzeichnis::Eintrag* eintrag = verzeichnis.finde(name);
        ASSERT_NE(eintrag, nullptr) << name;
        // Compares addresses: the entry has to point at the metadata's own object, not at an equal
        // one.
        EXPECT_EQ(eintrag->feld, meta.getMetaFeld(name));
        EXPECT_EQ(eintrag->info, eintrag->feld->getFeldInfo()) << name;
        EXPECT_EQ(*eintrag->pfad, metaWert<std::string>(*feld, KEY_PfadName));
        const std::string& kennzeichen = metaWert<std::string>(*feld, KEY_EingefuegtKennzeichen);
        // The marks "J" and "P" rule a field out for delivery; any other value leaves it
        // deliverable.
        EXPECT_EQ(eintrag->lieferbar,
                  kennzeichen == "J" || kennzeichen == "P" ? Lieferbar::NEIN : Lieferbar::JA)
            << name;
        EXPECT_EQ(verzeichnis.name(*eintrag), name);
        // Each number is below the size and none occurs twice, so together they run from 0 without
        // a gap and can serve as an index.
        ASSERT_LT(eintrag->nummer, vergeben.size());
        EXPECT_FALSE(vergeben[eintrag->nummer]);
        vergeben[eintrag->nummer] = true;
    }
    // A path names a field as well, but is left to the metadata.
    EXPECT_EQ(verzeichnis.finde("/ESt1A/Allgemeine_Angaben/0100070"), nullptr);
    EXPECT_EQ(verzeichnis.finde("4711"), nullptr);
    EXPECT_EQ(verzeichnis.finde(""), nullptr);
}

}  // namespace
}  // namespace tarvik::pomu2
