#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <gtest/gtest.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/regx/RangeTokenMap.hpp>
#include <xercesc/validators/datatype/DatatypeValidatorFactory.hpp>

#include "util/xml/Xerces.h"
#include "util/xml/XmlDocument.h"
#include "util/xml/XmlParser.h"

namespace tarvik::util::xml {

// The map of character classes, under its linker name: it is private.
extern xercesc::RangeTokenMap* rangeTokenMap __asm__("_ZN11xercesc_3_213RangeTokenMap9fInstanceE");

namespace {

// Every kind of built-in type that the schema names is a validator of the registry, and the pattern names
// character classes. A minOccurs that is no number is refused by the attribute checks of schema documents.
constexpr std::string_view SCHEMA = R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:simpleType name="Kennzahl">
    <xs:restriction base="xs:token"><xs:pattern value="\p{Lu}\d{3}"/></xs:restriction>
  </xs:simpleType>
  <xs:element name="Erklaerung">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="Betrag" type="xs:decimal" maxOccurs="unbounded"/>
        <xs:element name="Datum" type="xs:date" minOccurs="MIN"/>
        <xs:element name="Kennzahl" type="Kennzahl"/>
      </xs:sequence>
      <xs:attribute name="jahr" type="xs:gYear" use="required"/>
    </xs:complexType>
  </xs:element>
</xs:schema>)";

constexpr std::string_view VALID = "<Erklaerung jahr='2014'><Betrag>12.50</Betrag><Betrag>-3</Betrag>"
                                   "<Datum>2014-02-28</Datum><Kennzahl>A123</Kennzahl></Erklaerung>";

std::string replaced(std::string_view text, std::string_view what, std::string_view by) {
    std::string result(text);
    result.replace(result.find(what), what.size(), by);
    return result;
}

struct ErrorCount final : xercesc::ErrorHandler {
    int errors = 0;

    void warning(const xercesc::SAXParseException& /*exception*/) override {}
    void error(const xercesc::SAXParseException& /*exception*/) override { ++errors; }
    void fatalError(const xercesc::SAXParseException& /*exception*/) override { ++errors; }
    void resetErrors() override { errors = 0; }
};

xercesc::MemBufInputSource source(std::string_view text, const char* name) {
    return {reinterpret_cast<const XMLByte*>(text.data()), text.size(), name};
}

/// The errors of the schema with `minOccurs`, and of the document validated against it.
std::pair<int, int> errorsOf(std::string_view document, std::string_view minOccurs = "1") {
    const std::string schema = replaced(SCHEMA, "MIN", minOccurs);
    ErrorCount count;
    xercesc::XercesDOMParser parser;
    parser.setErrorHandler(&count);
    parser.setDoNamespaces(true);
    parser.setDoSchema(true);
    parser.setValidationScheme(xercesc::XercesDOMParser::Val_Always);
    parser.setDisableDefaultEntityResolution(true);
    parser.loadGrammar(source(schema, "schema"), xercesc::Grammar::SchemaGrammarType, true);
    const int schemaErrors = count.errors;
    parser.useCachedGrammarInParse(true);
    parser.parse(source(document, "document"));
    return {schemaErrors, count.errors - schemaErrors};
}

TEST(LazyDatatypes, SchemaValidationFindsEveryBuiltInType) {
    initializeXerces();
    EXPECT_EQ(errorsOf(VALID), std::make_pair(0, 0));
    EXPECT_GT(errorsOf(VALID, "some").first, 0);
    for (const auto& [what, by] :
         {std::pair{"12.50", "12,50"}, {"2014-02-28", "2014-02-30"}, {"A123", "a123"}, {"2014", "14"}}) {
        EXPECT_EQ(errorsOf(replaced(VALID, what, by)), std::make_pair(0, 1)) << by;
    }
}

bool unbuilt() {
    return xercesc::DatatypeValidatorFactory::getBuiltInRegistry() == nullptr;
}

// What the product reads needs no schema type and no regular expression, so a process that only reads never
// builds them; the first schema builds them, and so does the first after Xerces was terminated and set up
// again.
int lifeCycle() {
    struct Nothing final : XmlHandler {
        void setLocator(const XmlLocator& /*locator*/) override {}
        void startElement(std::u16string_view /*name*/, XmlAttributes /*attributes*/) override {}
        void endElement(std::u16string_view /*name*/) override {}
        void characters(std::u16string_view /*text*/) override {}
    } nothing;
    initializeXerces();
    parseXml(VALID, "document", nothing);
    parseXmlDocument(VALID, "document");
    const struct {
        const char* failure;
        bool holds;
    } steps[] = {
        {"reading built the types\n", unbuilt()},
        {"reading made the map of character classes\n", rangeTokenMap == nullptr},
        {"the first schema failed\n", errorsOf(VALID) == std::make_pair(0, 0) && !unbuilt()},
        {"the termination kept the types\n", (xercesc::XMLPlatformUtils::Terminate(), unbuilt())},
        {"a new set-up built the types\n", (xercesc::XMLPlatformUtils::Initialize(), unbuilt())},
        {"the schema after a new set-up failed\n",
         errorsOf(replaced(VALID, "A123", "a123")) == std::make_pair(0, 1) && !unbuilt()},
    };
    int failures = 0;
    for (const auto& step : steps) {
        if (!step.holds) {
            std::fputs(step.failure, stderr);
            ++failures;
        }
    }
    return failures;
}

// In a process of its own, in which nothing set up Xerces before.
TEST(LazyDatatypesDeathTest, AreBuiltByTheFirstSchemaOfEachSetUp) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Without the destructors of static objects, which would terminate Xerces once more.
    EXPECT_EXIT(std::_Exit(lifeCycle()), testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace tarvik::util::xml
