/*
 * Checks the two ends of a host's work: what a request accepts and keeps when it is made, and what
 * the findings say after a check. Texts enter as UTF-8, reach the plugin as ISO-8859-15 and come
 * back as UTF-8 in findings and printouts. Tests that run a host read the declaration first, then
 * process or print it, and findings are parsed from the result XML that processing leaves in the
 * request.
 */
#include <gmock/gmock.h>

#include "host/Beispiele.h"
#include "host/Display.h"
#include "host/Host.h"
#include "support/Pdf.h"
#include "util/text/Latin9.h"

namespace tarvik::host {
namespace {

using namespace iface::ergebniscode;
using testing::HasSubstr;
using testing::Throws;
using testing::ThrowsMessage;

TEST(Anfrage, OwnsTheDeclarationThatItIsGiven) {
    Host host;
    // The temporary is gone before the host reads: a request that borrowed it read freed memory.
    Anfrage anfrage(beispiel("typical.xml"));
    ASSERT_EQ(host.read(anfrage).code, OK);
    EXPECT_EQ(host.process(anfrage).code, OK);
}

TEST(Anfrage, HandsItsUtf8TextsToThePluginAsIso885915) {
    // An empty declaration is enough, as nothing is read here. "Jörg" is five bytes in UTF-8 and
    // must arrive as four, since ö shrinks from two bytes to one.
    Anfrage anfrage("", {.dateinamenteil = "Jörg", .fusstext = "Müller & Söhne, 5 €, § 4"});
    const iface::IVerarbeitungsParameter& parameter = anfrage.getParameter();
    EXPECT_EQ(parameter.getFusstext(), "Müller & Söhne, 5 €, § 4"_latin9);
    EXPECT_EQ(parameter.getDateinamenteil(), "Jörg"_latin9);
}

TEST(Anfrage, PrintsAUtf8FooterAsItWasGiven) {
    Host host;
    Anfrage anfrage(beispiel("typical.xml"), {.fusstext = "Kanzlei Müller"});
    const test::TempOrdner ordner;
    print2::Druckauftrag auftrag;
    auftrag.ordner = ordner.pfad;
    ASSERT_EQ(host.read(anfrage).code, OK);
    // Printing follows the read directly, without a call to process in between.
    ASSERT_EQ(host.print(anfrage, auftrag).code, OK);
    ASSERT_EQ(auftrag.dateien.size(), 1U);
    EXPECT_THAT(test::pdfText(auftrag.dateien[0]), HasSubstr("Kanzlei Müller"));
}

TEST(Anfrage, RefusesATextThatIso885915CannotHold) {
    // The whole message must match, so a change to its wording fails here as well as a change of
    // exception type.
    const auto says = [](std::string_view name, std::string_view grund) {
        return ThrowsMessage<HostError>(concat("the request parameter ", name,
                                               " is not UTF-8 with the characters of ISO-8859-15 alone; ",
                                               grund));
    };
    // A letter that ISO-8859-15 lacks, a byte of ISO-8859-15 itself, and a truncated sequence.
    EXPECT_THAT([] { Anfrage("", {.fusstext = "Kanzlei Weiß – Gebühr"}); },
                says("fusstext", "character 14, U+2013 \"–\", is not in ISO-8859-15"));
    EXPECT_THAT([] { Anfrage("", {.herstellerId = "\xFC"}); },
                says("herstellerId", "byte 1, 0xFC, begins no UTF-8 character"));
    // 0xC3 opens a two-byte sequence whose second byte is absent. The position counts from 1, so
    // after the four letters of "send" it is byte 5; the dash above is counted in characters
    // instead, where ß is one although it takes two bytes.
    EXPECT_THAT([] { Anfrage("", {.vorgang = "send\xC3"}); },
                says("vorgang", "byte 5, 0xC3, begins no UTF-8 character"));
}

TEST(Befund, ComesInUtf8AndRefusesABrokenDocumentWithAHostError) {
    Host host;
    // Only the last digit changes, so the one finding expected is about the check digit.
    Anfrage anfrage(typischMit("9181081508155", "9181081508156"));
    ASSERT_EQ(host.read(anfrage).code, OK);
    ASSERT_EQ(host.process(anfrage).code, BEFUNDE);
    const std::vector<Befund> befunde = leseBefunde(anfrage.getErgebnisXml());
    ASSERT_EQ(befunde.size(), 1U);
    EXPECT_THAT(befunde[0].text, HasSubstr("Prüfziffer"));
    EXPECT_THAT(describeBefund(befunde[0]), HasSubstr("Prüfziffer"));

    // U+0085 is a control character of two bytes in UTF-8, yet it becomes a single space, as the
    // line feed does. The empty field and line number add nothing to the text.
    EXPECT_THAT(describeBefund({"1", "", "", "a\nb\u0085c"}), "1: a b c");
    EXPECT_THAT([] { leseBefunde("<Ergebnis>"); }, Throws<HostError>());
}

TEST(Befund, LeadsBackToTheFieldThatTheDeclarationNamed) {
    Host host;
    // Two separate faults: a decimal point in place of the comma, in a field that also gains an
    // alias, and a value cut from five digits to four.
    const std::string xml =
        ersetze(typischMit(R"(nr="6001601" lfdNr="1" index="1" wert="2578,56")",
                           R"(nr="6001601" lfdNr="1" index="1" alias="Übertrag Kasse" wert="2578.56")"),
                R"(wert="80331")", R"(wert="8033")");
    Anfrage anfrage(xml);
    ASSERT_EQ(host.read(anfrage).code, OK);
    ASSERT_EQ(host.process(anfrage).code, BEFUNDE);
    const std::vector<Befund> befunde = leseBefunde(anfrage.getErgebnisXml());
    ASSERT_EQ(befunde.size(), 2U);
    const auto ort = [](const Befund& befund) {
        return std::vector{befund.feld, befund.zeile, befund.lfdNr, befund.alias, befund.regelName};
    };
    EXPECT_THAT(ort(befunde[0]),
                testing::ElementsAre("6001601", "1", "1", "Übertrag Kasse", "formalePruefung"));
    // This finding has no alias, so that stays empty, and its rule name is a path where the format
    // error above has a plain word.
    EXPECT_THAT(ort(befunde[1]), testing::ElementsAre("6000024", "1", "1", "",
                                                      "/KAVO/AnlKavo801/AllgemeineAngaben/Kavo_600014"));
}

}  // namespace
}  // namespace tarvik::host
