// A request that goes through the operations again, or whose read fails after an earlier one, answers as a
// fresh request that went the short way does.

#include <memory>

#include <gmock/gmock.h>

#include "host/Beispiele.h"
#include "host/Host.h"
#include "support/OhneZufall.h"
#include "support/Pdf.h"

namespace tarvik::host {
namespace {

using namespace iface::ergebniscode;

struct Erklaerung {
    const char* name;
    std::string xml;
    Dialekt dialekt;
    Anfrageparameter parameter;
};

std::vector<Erklaerung> erklaerungen() {
    return {
        {"typical", beispiel("typical.xml"), Dialekt::ENTRY, {}},
        {"faulty", beispiel("faulty.xml"), Dialekt::ENTRY, {}},
        {"largest", beispiel("largest.xml"), Dialekt::ENTRY, {}},
        {"payload", beispiel("typical-payload.xml"), Dialekt::PAYLOAD, {}},
        {"tab in the ticket", tabImTicket(), Dialekt::ENTRY, {}},
        {"first page only", beispiel("typical.xml"), Dialekt::ENTRY, {.ersteSeiteValidierung = true}},
    };
}

/// Runs the steps `vorher` and then `danach`, given as letters: r reads in the declaration's dialect, e and n
/// in the entry and the payload dialect, p processes, w writes and d prints. Answers what each step of
/// `danach` answered and left, without what a run draws at random.
/// With `verschoben`, the request moves into a new one between the two, and the old one is gone.
std::string ablauf(Host& host, const Erklaerung& erklaerung, std::string_view vorher, std::string_view danach,
                   bool verschoben = false) {
    auto erste = std::make_unique<Anfrage>(erklaerung.xml, erklaerung.parameter);
    std::unique_ptr<Anfrage> zweite;
    std::string protokoll;
    const std::string schritte = concat(vorher, danach);
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        if (verschoben && i == vorher.size()) {
            zweite = std::make_unique<Anfrage>(std::move(*erste));
            erste.reset();
        }
        Anfrage& anfrage = zweite ? *zweite : *erste;
        const char schritt = schritte[i];
        Antwort antwort;
        std::string stand;
        if (schritt == 'p') {
            antwort = host.process(anfrage);
            stand = test::ohneZufall(concat(anfrage.getErgebnisXml(), anfrage.getAusgabeXml()));
        } else if (schritt == 'w') {
            antwort = host.write(anfrage);
            stand = test::ohneZufall(anfrage.getAusgabeXml());
        } else if (schritt == 'd') {
            const test::TempOrdner ordner;
            print2::Druckauftrag auftrag;
            auftrag.ordner = ordner.pfad;
            antwort = host.print(anfrage, auftrag);
            for (const std::string& datei : ordner.dateien()) {
                stand += concat(datei, '\n', test::ohneZufall(test::pdfText(ordner.pfad / datei)), '\n');
            }
        } else {
            const Dialekt dialekt = schritt == 'e'   ? Dialekt::ENTRY
                                    : schritt == 'n' ? Dialekt::PAYLOAD
                                                     : erklaerung.dialekt;
            antwort = host.read(anfrage, dialekt);
        }
        if (i >= vorher.size()) {
            protokoll += concat(schritt, ' ', antwort.code, ' ', antwort.grund, '\n', stand, '\n');
        }
    }
    return protokoll;
}

// A check adds fields to the data, which a second check took for the declaration's own.
TEST(Ablauf, ASecondCheckAnswersAsTheFirstDid) {
    Host host;
    for (const Erklaerung& erklaerung : erklaerungen()) {
        const std::string einmal = ablauf(host, erklaerung, "r", "pwd");
        // After any of these, a check, a write and a print answer as after the first check.
        for (const std::string_view vorher : {"rp", "rpw", "rpd", "rpp"}) {
            EXPECT_TRUE(ablauf(host, erklaerung, vorher, "pwd") == einmal)
                << erklaerung.name << ' ' << vorher;
        }
    }
    // The final form, as a second check leaves a result too.
    EXPECT_THAT(ablauf(host, erklaerungen()[0], "rpp", "d"), testing::Not(testing::HasSubstr("_Preview")));
}

// The reader hands nothing over where it fails, so what an earlier read left stayed in the request.
TEST(Ablauf, AFailedReadLeavesNothingOfAnEarlierOne) {
    Host host;
    const Erklaerung typisch = erklaerungen()[0];
    const Erklaerung nutzdaten = erklaerungen()[3];
    // Each declaration reads in one dialect alone; the steps before read it in that one first.
    const std::pair<const Erklaerung&, char> faelle[] = {{typisch, 'n'}, {nutzdaten, 'e'}};
    for (const auto& [erklaerung, scheitert] : faelle) {
        const std::string nurGescheitert = ablauf(host, erklaerung, std::string(1, scheitert), "pwd");
        EXPECT_THAT(nurGescheitert,
                    testing::AllOf(testing::StartsWith("p 610001017 "), testing::HasSubstr("\nw 610001001 "),
                                   testing::HasSubstr("\nd 610001001 ")));
        for (const std::string_view vorher : {"r", "rp", "rpwd"}) {
            EXPECT_TRUE(ablauf(host, erklaerung, concat(vorher, scheitert), "pwd") == nurGescheitert)
                << erklaerung.name << ' ' << vorher;
        }
    }
}

// The plugin's data look into the request's copy of the declaration, which must stay where it is when the
// request moves, however short it is.
TEST(Ablauf, AMovedRequestAnswersAsTheOneItCameFrom) {
    Host host;
    std::vector<Erklaerung> faelle = erklaerungen();
    faelle.push_back({"short", "<a/>", Dialekt::ENTRY, {}});
    faelle.push_back({"short block", "<Nutzdatenblock/>", Dialekt::ENTRY, {}});
    for (const Erklaerung& erklaerung : faelle) {
        for (const std::string_view vorher : {"r", "rp", "rpw"}) {
            EXPECT_TRUE(ablauf(host, erklaerung, vorher, "pwd", true)
                        == ablauf(host, erklaerung, vorher, "pwd"))
                << erklaerung.name << ' ' << vorher;
        }
    }
}

}  // namespace
}  // namespace tarvik::host
