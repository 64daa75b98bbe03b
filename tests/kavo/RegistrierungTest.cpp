/*
 * Lets the plugin register its services with a context that records each call as one line of text,
 * and compares type, factory name, plugin name and properties with what a host would receive.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kavo/Registrierung.h"
#include "rules/form77/Meta_tarvik_77_2014.h"
#include "support/FakeValidator.h"
#include "util/text/Concat.h"

namespace tarvik::kavo {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

std::string lesbar(std::string text) {
    // The properties are separated by control characters, which would be unreadable in a failed
    // comparison. A property reads "|,name,value,|" afterwards, and neighbours share the bar
    // between them.
    std::replace(text.begin(), text.end(), '\x1c', '|');
    std::replace(text.begin(), text.end(), '\x1d', ',');
    return text;
}

// The fixture is itself the plugin context, so a test passes *this to registriereServices().
struct RegistrierungTest : testing::Test, iface::IPluginKontext {
    test::FakeValidator validator{tarvik_77_2014::Meta_tarvik_77_2014::getInstance()};
    std::vector<std::string> services;

    void meldeVersionen(std::string_view, std::string_view, std::string_view) override {}
    void registriereService(iface::Servicetyp typ, std::string_view factory, std::string_view plugin,
                            std::string_view eigenschaften) override {
        services.push_back(lesbar(concat(static_cast<int>(typ), ' ', factory, ' ', plugin, eigenschaften)));
    }
};

TEST_F(RegistrierungTest, OnlyTheLastOfThreeServicesNamesTheTemplate) {
    registriereServices(*this, validator);
    const std::string gemeinsam = " KAVO_2014|,Unterfallart,77,|,Veranlagungszeitraum,2014,|"
                                  ",Label-Information,1.6.6.2.6,|,Branch-Information,,|";
    // The order of registration is part of the expectation: types 1, 4 and then 2.
    EXPECT_THAT(services, ElementsAre("1 tarvik_plugin_get_selectlistservice_kavo" + gemeinsam,
                                      "4 tarvik_plugin_get_processinginformation_service_kavo" + gemeinsam,
                                      "2 tarvik_plugin_get_dataprocessing_service_kavo" + gemeinsam
                                          + ",Druckvorlage-Information,2014_77.xml*1.6.6.2.6,|"));
}

TEST_F(RegistrierungTest, AVersionThatIsNoTextGivesBothFallbacks) {
    // A number where the version text is expected. Both the label and the branch then get their
    // fallback text, although the branch is merely empty in the normal case.
    validator.version = 1;
    registriereServices(*this, validator);
    // Needed before Each(), which also holds for an empty list.
    ASSERT_EQ(services.size(), 3U);
    EXPECT_THAT(services, Each(HasSubstr("Keine Labelinformation vorhanden,|,Branch-Information,"
                                         "Keine Branchinformation vorhanden")));
}

}  // namespace
}  // namespace tarvik::kavo
