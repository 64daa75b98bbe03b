/*
 * Looks up a formatter by type name, hands it a field value through a context and compares the
 * printed text. Input that a formatter can't read comes back as it was, and `kennzahlWert` must
 * receive the raw value whatever is printed.
 */
#include <gtest/gtest.h>

#include "platform/print2/DruckFixture.h"
#include "platform/print2/data/Formatter.h"

namespace tarvik::print2::businesslogic::formatter {
namespace {

TEST(FormatterTest, WritesValuesForAReaderAndLeavesOddOnesAlone) {
    const FakePrintDaten daten;
    // Type name, stored value, printed text. " +001234567,00" loses blank, plus and leading zeros,
    // then is grouped from the right to "1.234.567,00"; "1234x,00" stays untouched.
    const std::string_view faelle[][3] = {
        {"GeldBetragMitCent", "999,99", "999,99"},
        {"GeldBetragMitCent", "1000,00", "1.000,00"},
        {"GeldBetragMitCent", "-123456,78", "-123.456,78"},
        {"GeldBetragMitCent", " +001234567,00", "1.234.567,00"},
        {"GeldBetragOhneCent", "-1234", "-1.234"},
        {"GeldBetragMitCent", "1234x,00", "1234x,00"},
        {"GeldBetragMitCent", "-", "-"},
        {"Enumeration", "1", "eins"},
        {"Ja", "X", "Ja"},
        {"JaNein", "1", "Ja"},
        {"JaNein", "2", "Nein"},
        {"JaNein", "3", "3"},
        {"String", "80331", "80331"},
    };
    for (const auto& [typ, wert, gedruckt] : faelle) {
        const DataField feld({.wert = std::string(wert)});
        FieldContext kontext(feld);
        kontext.setPrintDaten(&daten);
        std::string kennzahlWert;
        EXPECT_EQ(FormatterFactory::getInstance(typ).format(kontext, kennzahlWert), gedruckt) << typ;
        EXPECT_EQ(kennzahlWert, wert);
    }
}

}  // namespace
}  // namespace tarvik::print2::businesslogic::formatter
