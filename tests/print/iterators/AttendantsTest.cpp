/*
 * Drives the attendants by hand through the calls that an iteration over a printout makes, and
 * reads the variables they publish. Fields are printed in a store pushed for them alone, so their
 * columns vanish afterwards, while the last Sachbereich goes to the global variables and reaches
 * the next field. Further tests call the mappings of values and codes directly and let the other
 * attendant publish a data item's properties.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/print2/Names.h"
#include "print/iterators/ErklIteratorAttendant.h"
#include "print/iterators/PropertyPublisherAttendant.h"
#include "support/Druckstand.h"
#include "util/text/Latin9.h"

namespace tarvik::print2 {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

constexpr std::string_view UNBEKANNT = "Schlüssel unbekannt"_latin9;

struct AttendantsTest : testing::Test, test::Druckstand {
    // Lies between the global variables and the store that drucke pushes, so what is published
    // directly into the state can be read here.
    FormatStateVariables& lokal = state.pushVariables();
    // Has to stay above the group and the field position, which are built from it: members are
    // initialised in the order of declaration.
    FormatTemplateAbstract teil{"KAVO"};
    IteratorAttendant::Group gruppe{teil};
    IteratorAttendant::Field stelle{teil};
    ErklIteratorAttendant attendant;

    /// Prints a field in a store of its own, and answers the variables `namen` with a "|" after each.
    std::string drucke(FieldRecord record, std::initializer_list<std::string_view> namen) {
        const DataItemDataField aktuell(std::move(record));
        const FormatStateVariables& variablen = state.pushVariables();
        attendant.beginField(state, stelle, aktuell);
        std::string werte;
        for (const std::string_view name : namen) {
            // Read before endField, so the text shows what beginField alone has published.
            werte += text(variablen, name) + '|';
        }
        attendant.endField(state, stelle, aktuell);
        state.popVariables();
        return werte;
    }
};

TEST_F(AttendantsTest, FillsTheColumnsAndNotesTheSachbereichAfterTheField) {
    const std::initializer_list<std::string_view> spalten = {
        "feld.wert", "feld.kz", "feld.kzwert", "feld.sb", "feld.sbkey", CONTEXT_KEY_LETZTER_SB};
    // The value is formatted with a thousands point while "feld.kzwert" keeps the raw text. The
    // last Sachbereich is still "-", since it is noted at the end of the field.
    EXPECT_EQ(drucke({.wert = "1234,50",
                      .sachbereich = "20",
                      .kennzahl = "159",
                      .feldFormatTypId = "GeldBetragMitCent"},
                     spalten),
              "1.234,50|159|1234,50|20|99|-|");
    // Now the 20 of the previous field shows. This field has no Sachbereich of its own, and the
    // noted one survives it.
    EXPECT_EQ(drucke({.kennung = "6000018", .wert = "x"}, spalten), "x|-|-|-|99|20|");
    EXPECT_EQ(text(global, CONTEXT_KEY_LETZTER_SB), "20");
    EXPECT_THAT(logger.zeilen, ElementsAre());
}

TEST_F(AttendantsTest, OnlyTheFirstFieldOfABlockOrRowGetsSpace) {
    const auto platz = [&] { return drucke({}, {"haru.platzDavor"}); };
    attendant.beginPrintout(state, gruppe, 12);
    attendant.beginBlock(state, gruppe);
    // No spacing is configured yet, so the default of 5 applies and a warning says so.
    EXPECT_EQ(platz(), "5|");
    EXPECT_THAT(logger.texte("warn"), ElementsAre(EndsWith("benutze Default: 5")));
    // Beginning a sub-area does not ask for space again: the block's first field has already used
    // it.
    attendant.beginSubArea(state, gruppe, 4);
    EXPECT_EQ(platz(), "-|");

    global.setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "2");
    // A new row does ask for it, and its first field uses it up, now with the configured 2 and
    // without the default.
    attendant.beginMultiBlock(state, gruppe, 7);
    EXPECT_EQ(platz(), "2|");
    EXPECT_EQ(platz(), "-|");
    // The numbers given at the beginning of printout, sub-area and row are remembered and
    // published with a later field.
    EXPECT_EQ(drucke({}, {"vordrucknr", "vordruck.name", "untersachbereich.aktuellerUSB",
                          "mzibereich.aktuellerMZI"}),
              "12|KAVO|4|7|");
}

TEST_F(AttendantsTest, SurvivesAStateWithoutStoresAndService) {
    // Has neither a variable store nor a data service. The four calls below log one fatal line
    // each and return instead of throwing.
    FormatState leer;
    const DataField alt(FieldRecord{.wert = "x", .sachbereich = "20"});
    attendant.beginBlock(leer, gruppe);
    attendant.beginMultiBlock(leer, gruppe, 1);
    attendant.beginField(leer, stelle, alt);
    attendant.endField(leer, stelle, alt);
    EXPECT_EQ(logger.texte("fatal").size(), 4U);
    // Without a store the value passes through unformatted, and a denomination becomes empty
    // rather than unknown.
    EXPECT_EQ(attendant.formatiereWerte(leer, alt).wert, "x");
    EXPECT_EQ(attendant.mapReligion(leer, alt, 2014), "");
}

TEST_F(AttendantsTest, AnOddOrHugeLegalFormIsUnknown) {
    const auto rechtsform = [&](const char* code) {
        return attendant.mapRechtsform(DataField(FieldRecord{.wert = code}));
    };
    EXPECT_EQ(rechtsform("035"), "Gesellschaft mit beschränkter Haftung"_latin9);
    // 4294967331 is 2^32 + 35 and would turn into the valid code 35 if cut to 32 bits. The last
    // number exceeds 64 bits as well. A sign is refused even before a known code, while the
    // leading zero of "035" is accepted.
    for (const char* code : {"17", "abc", "", "+ 35", "-35", "4294967331", "99999999999999999999999"}) {
        EXPECT_EQ(rechtsform(code), UNBEKANNT) << code;
    }
}

TEST_F(AttendantsTest, ADenominationDependsOnTheYearOrIsSpelledOut) {
    // The text that field 0100402 refers to when its code is "10".
    addFeld("0100422", "Eigene");
    const struct {
        const char *kennung, *code;
        int jahr;
        std::string_view erwartet;
    } faelle[] = {
        {"", "06", 2011, "evangelisch-uniert"},
        {"", "06", 2012, UNBEKANNT},
        {"", "24", 2005, UNBEKANNT},
        {"", "24", 2006, "jüdische Gemeinde Hamburg"_latin9},
        {"", "1", 2014, UNBEKANNT},
        {"/ESt1A/0100402", "10", 2014, "Eigene"},
        {"0101002", "10", 2014, "Sonstige"},
        {"100402", "10", 2011, "sonstige"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(attendant.mapReligion(state, DataField({fall.kennung, fall.code}), fall.jahr),
                  fall.erwartet);
    }
}

TEST_F(AttendantsTest, PublishesPropertiesUnderTheirOwnOrTheirMappedNames) {
    using Set = DataItemSetTarvikData2;
    const DataItemDataField aktuell(
        {}, std::make_unique<DataItem>(
                "1", std::vector<PropertyInfo>{{"Fremd", std::string("f")},
                                               {std::string(Set::PROPERTY_FORMAT), true},
                                               {std::string(Set::PROPERTY_WERT), std::string("w")},
                                               {std::string(Set::PROPERTY_UNTERSACHBEREICH), 3},
                                               {std::string(Set::PROPERTY_MZI), 2U}}));
    PropertyPublisherAttendant publisher;
    publisher.beginIteration(state, gruppe);
    publisher.beginField(state, stelle, aktuell);
    // Without parameters the properties keep their own names, and "feld.wert" does not exist yet.
    EXPECT_EQ(text(lokal, "Fremd") + text(lokal, Set::PROPERTY_WERT) + text(lokal, "feld.wert"), "fw-");

    SimplyTypedMap parameter;
    parameter.setStringVariable("exportModus", "mapping");
    publisher.setParameters(parameter);
    // The mode is set before the iteration begins, and the log is cleared after that, so what
    // remains comes from the two fields.
    publisher.beginIteration(state, gruppe);
    logger.zeilen.clear();
    publisher.beginField(state, stelle, aktuell);
    publisher.beginField(state, stelle, DataField(FieldRecord{}));
    EXPECT_EQ(text(lokal, "feld.wert"), "w");
    EXPECT_EQ(lokal.getIntVariable("feld.untersachbereich"), 3);
    EXPECT_TRUE(lokal.hasVariable("feld.mzi"));
    // Value, sub-area and MZI arrive under mapped names. "Fremd" and the format property leave a
    // log line each instead, and the plain field without a data item leaves the third.
    EXPECT_THAT(logger.zeilen,
                ElementsAre(HasSubstr("Property [Fremd]"), HasSubstr("Property nicht exportiert"),
                            HasSubstr("keine DataItem")));
}

}  // namespace
}  // namespace tarvik::print2
