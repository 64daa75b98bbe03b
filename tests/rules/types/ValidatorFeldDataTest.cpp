/*
 * Covers how ValidatorFeldData turns a table of format records and a table of fields into shared
 * format definitions, and how helper functions then query a field's format through the meta data.
 * The constant tables below serve all tests, and two of their entries are deliberate edge cases.
 */
#include <gmock/gmock.h>

#include "rules/base/Ausnahmen.h"
#include "rules/types/FormatDefinitionZahl.h"
#include "rules/types/ValidatorFeldData.h"
#include "rules/types/date/FormatDefinitionDatumBereich.h"
#include "support/EinFeld.h"

namespace vaduravozu_22_0 {
namespace {

constexpr FormatParameterZahl ZAHL;
// Same content as ZAHL but another address: sharing goes by the record's identity, not by its
// values.
constexpr FormatParameterZahl GLEICHE_ZAHL;
constexpr FormatParameterDatumBereich BEREICH{.format = "dd.MM.", .bereichTrenner = "-"};
constexpr FormatParameterJa HINTER_DEM_ENDE{"X"};
// The empty entry ends the table. HINTER_DEM_ENDE behind it is never turned into a definition,
// which is why three are counted below.
constexpr FormatTabellenEintrag FORMATE[] = {&ZAHL, &GLEICHE_ZAHL, &BEREICH, {}, &HINTER_DEM_ENDE};
constexpr FeldFormat FELDER[] = {{"a", &ZAHL}, {"b", &ZAHL}, {"c", &GLEICHE_ZAHL}, {"d", &BEREICH}};

TEST(ValidatorFeldData, FieldsShareADefinitionExactlyWhereTheyShareARecord) {
    const ValidatorFeldData daten(FORMATE, FELDER);
    const FormatDefinitionen& felder = daten.getFeldFormatDefinitionen();
    EXPECT_EQ(daten.getFormatDefinitionen().size(), 3U);
    EXPECT_EQ(felder.at("a"), felder.at("b"));
    EXPECT_NE(felder.at("a"), felder.at("c"));
}

TEST(ValidatorFeldData, RefusesARepeatedNameAndAMissingFormat) {
    const FeldFormat doppelt[] = {{"a", &ZAHL}, {"a", &BEREICH}};
    EXPECT_THAT(
        [&] { ValidatorFeldData(FORMATE, doppelt); },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("IFormatDdefintion 'a' wird zweimal")));
    // The record exists, but it stands behind the end of FORMATE, so the field finds no
    // definition.
    const FeldFormat ohneFormat[] = {{"a", &HINTER_DEM_ENDE}};
    EXPECT_THROW(ValidatorFeldData(FORMATE, ohneFormat), std::runtime_error);
}

TEST(ValidatorFeldData, AnswersQuestionsAboutAFieldsFormat) {
    const ValidatorFeldData daten(FORMATE, FELDER);
    EinFeld meta;
    meta.formate = daten.getFeldFormatDefinitionen();
    EXPECT_TRUE(istZahlFeld("a", meta));
    EXPECT_FALSE(istZahlFeld("d", meta));
    // A field of another type answers false, while an unknown field throws.
    EXPECT_THROW(istZahlFeld("x", meta), FeldInRegelMengeNichtDefiniertException);
    EXPECT_EQ(createDatumBereichFormat(meta, "d"), "dd.MM.-dd.MM.");
    EXPECT_THROW(createDatumBereichFormat(meta, "a"), std::runtime_error);
}

}  // namespace
}  // namespace vaduravozu_22_0
