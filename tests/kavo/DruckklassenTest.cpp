/*
 * Prints a declaration through the KAVO service into a fake engine, which records the template and
 * the class allocators it is handed, then builds one of those classes from its allocator and
 * evaluates it directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kavo/KAVODataProcessingService.h"
#include "kavo/VRValidator.h"
#include "platform/print2/FormatFixationExternalClass.h"
#include "support/Druckstand.h"

namespace tarvik::kavo {
namespace {

struct DruckklassenTest : testing::Test, test::Druckstand {};

TEST_F(DruckklassenTest, PrintingHandsTheEngineTheTemplateAndTheTwelveClasses) {
    test::FakePrintEngine engine;
    KAVODataProcessingService service(validator, getFeldVerzeichnis(), eingebetteteDruckvorlage(), nullptr,
                                      nullptr);
    EXPECT_EQ(service.print(anfrage, defdaten, engine, nullptr), 0);
    EXPECT_THAT(engine.vorlage, testing::HasSubstr("KAVOVorbereitung"));
    EXPECT_EQ(engine.allocators.size(), 12U);

    // Added after print() and still exported below, so the class reads the fields when it is
    // evaluated and not when it is registered. The surname is not set here and comes out as "-".
    addFeld("6000029", "Eva");
    print2::SimplyTypedMap exporte;
    const auto fixierung = engine.allocators.at("AllocatorKAVOVorbereitung")->createInstance();
    dynamic_cast<print2::FormatFixationExternalClass&>(*fixierung).evaluate(state, {}, {}, exporte);
    EXPECT_EQ(text(exporte, "export.meta.unterfallart"), "77");
    EXPECT_EQ(text(exporte, "export.mitwirkung.nachname"), "-");
    EXPECT_EQ(text(exporte, "export.mitwirkung.vorname"), "Eva");
}

}  // namespace
}  // namespace tarvik::kavo
