/*
 * Checks two services that answer with text: one lists processing information, the other writes
 * the selection lists of fields as XML. The first replaces the text it is given, the second
 * appends to it and leaves it alone when it has nothing to say. The lists come from the metadata
 * behind a fake validator, so a test picks its rules to decide which fields have one.
 * AuswahlListenWriter is also tested alone for order, duplicates and escaping.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/plugin2/Ergebniscode.h"
#include "pomu2/services/ProcessingInfoService.h"
#include "pomu2/services/SelectListService.h"
#include "pomu2/xml/Namensraeume.h"
#include "rules/form77/Meta_tarvik_77_2014.h"
#include "support/FakeHost.h"
#include "support/FakeValidator.h"
#include "support/TestRegelwerk.h"

namespace tarvik::pomu2 {
namespace {

using namespace iface::ergebniscode;
using testing::ElementsAre;
using testing::HasSubstr;

// The pairs come out sorted by key, and setting a key again replaces its value, even with an empty
// one. isBetaVersion reads false although "true" was set.
TEST(ProcessingInfoService, ListsTheLastValueOfEachKeyInOrderAndIsNeverBeta) {
    ProcessingInfoService service(nullptr);
    service.setInfo("z", "1");
    service.setInfo("z", "");
    service.setInfo("isBetaVersion", "true");
    service.setInfo("a", "x");

    std::string text = "alt";
    EXPECT_TRUE(service.getProcessingInfo(text));
    // The separators are control characters; swapping them for visible ones keeps the expected
    // text readable. The empty value of z shows as two commas in a row.
    std::replace(text.begin(), text.end(), '\x1c', '|');
    std::replace(text.begin(), text.end(), '\x1d', ',');
    EXPECT_EQ(text, "|,a,x,|,isBetaVersion,false,|,z,,|");
}

struct SelectListServiceTest : testing::Test {
    // Must be declared before the validator, which is built from its metadata; members are
    // initialised in this order.
    vaduravozu_22_0::TestRegelwerk regelwerk;
    test::FakeValidator validator{regelwerk.meta};
    test::FakeLogger logger;
};

TEST_F(SelectListServiceTest, AppendsTheCodesOfOpenEnumerations) {
    const SelectListService service(validator, nullptr, nullptr);
    // An empty name asks for all fields. Only "ort" has a list in these rules, so both calls give
    // the same document.
    for (const char* feld : {"ort", ""}) {
        std::string xml = "alt";
        EXPECT_EQ(service.getSelectList(feld, xml), OK);
        EXPECT_EQ(xml, concat("alt<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n"
                              "<TarvikGetAuswahlListen xmlns=\"",
                              AUSWAHLLISTEN_NAMESPACE,
                              "\">\r\n"
                              "\t<AuswahlListe>\r\n"
                              "\t\t<Feldkennung>ort</Feldkennung>\r\n"
                              "\t\t<ListenElement>Ulm</ListenElement>\r\n"
                              "\t\t<ListenElement>Bonn</ListenElement>\r\n"
                              "\t</AuswahlListe>\r\n"
                              "</TarvikGetAuswahlListen>"));
    }
}

TEST_F(SelectListServiceTest, NamesFieldsByPathWhereNamesAreNotUnique) {
    // auto makes a copy, so the change does not reach the definition used by other tests.
    auto definition = vaduravozu_22_0::testregelwerk::DEFINITION;
    definition.kopf.feldnamenEindeutig = false;
    const vaduravozu_22_0::TestRegelwerk mehrdeutig(definition);
    test::FakeValidator anderer(mehrdeutig.meta);

    std::string xml;
    EXPECT_EQ(SelectListService(anderer, nullptr, nullptr).getSelectList("", xml), OK);
    EXPECT_THAT(xml, HasSubstr("<Feldkennung>/Haupt/ort</Feldkennung>"));
}

// An unknown field and a known one without a list share a result code and differ only in the
// message.
TEST_F(SelectListServiceTest, SaysSoWhereThereIsNoListEvenIfTheTextWasNotEmpty) {
    std::string xml = "alt";
    const SelectListService service(validator, &logger, nullptr);
    EXPECT_EQ(service.getSelectList("fremd", xml), KEINE_AUSWAHLLISTE);
    EXPECT_EQ(service.getSelectList("farbe", xml), KEINE_AUSWAHLLISTE);
    EXPECT_THAT(logger.texte("infoMeldung"),
                ElementsAre("Keine Informationen zu Feld fremd gefunden.",
                            "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden."));

    test::FakeValidator formular(tarvik_77_2014::Meta_tarvik_77_2014::getInstance());
    EXPECT_EQ(SelectListService(formular, nullptr, nullptr).getSelectList("", xml), KEINE_AUSWAHLLISTE);
    // None of the three failed calls has touched the text, not even with an XML header.
    EXPECT_EQ(xml, "alt");
}

TEST_F(SelectListServiceTest, TracesItsLifeAndSurvivesALoggerThatThrows) {
    struct : test::FakeLogger {
        // Called from the destructor, where an escaping exception would end the program. The
        // expected lines show that the end of the destruction is still traced afterwards.
        void traceDestruktorBeginn(std::string_view) override { throw std::runtime_error(""); }
    } wirft;
    wirft.debugEnabled = true;
    std::string xml;
    // The service is a temporary and dies at the end of this statement, so its destructor lines
    // are recorded before the comparison.
    SelectListService(validator, &wirft, nullptr).getSelectList("ort", xml);

    const std::string klasse = ": tarvik::pomu2::SelectListService::";
    EXPECT_THAT(wirft.zeilen, ElementsAre("konstruktorBeginn" + klasse + "SelectListService",
                                          "konstruktorEnde" + klasse + "SelectListService",
                                          "methodeBeginn" + klasse + "getSelectList",
                                          "methodeEnde" + klasse + "getSelectList",
                                          "destruktorEnde" + klasse + "~SelectListService"));
}

// The second list for "b" is dropped, not merged, and "a" gets an entry although its list is
// empty.
TEST(AuswahlListenWriter, OrdersByKeyAndKeepsTheFirstListOfEach) {
    AuswahlListenWriter listen;
    listen.add("b", {"<"});
    listen.add("a", {});
    listen.add("b", {"zweite"});
    std::string xml;
    listen.write(xml);
    // Removes tabs and line ends so that the expected text need not repeat the layout.
    std::erase_if(xml, [](char c) { return c < ' '; });
    EXPECT_THAT(
        xml, HasSubstr("<Feldkennung>a</Feldkennung></AuswahlListe><AuswahlListe><Feldkennung>b</Feldkennung>"
                       "<ListenElement>&lt;</ListenElement></AuswahlListe>"));
}

}  // namespace
}  // namespace tarvik::pomu2
