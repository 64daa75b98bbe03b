// A host owns the blocks that a service reads, and may drop that service and go on with another one.

#include <gmock/gmock.h>

#include "host/Anfrage.h"
#include "host/Defdaten.h"
#include "host/Einstellungen.h"
#include "host/Fehlertexte.h"
#include "host/Installation.h"
#include "host/Plugin.h"
#include "platform/plugin2/Ergebniscode.h"
#include "platform/print2/PrintEngine.h"
#include "support/Beispiel.h"
#include "support/OhneZufall.h"
#include "support/Pdf.h"

namespace tarvik::host {
namespace {

using Service = iface::IVelkaDataProcessingService;

/// The operations after the read, in the order that a host calls them; before which the service goes.
enum class Schritt { WRITE, PROCESS, PRINT, KEINER, JEDER };

/// What each operation answered, and what it left.
struct Antworten {
    int write = -1;
    std::string ausgabe;
    int process = -1;
    std::string ergebnis;
    int print = -1;
    std::string pdf;

    bool operator==(const Antworten&) const = default;
};

void PrintTo(const Antworten& antworten, std::ostream* out) {
    *out << antworten.write << " (" << antworten.ausgabe.size() << " bytes), " << antworten.process << " ("
         << antworten.ergebnis.size() << " bytes), " << antworten.print << " (" << antworten.pdf.size()
         << " bytes of text)";
}

struct DroppedService : testing::Test {
    Plugin plugin{defaultPluginPath()};
    const Defdaten defdaten{Finanzamtstabelle::eingebaut()};
    const Fehlertexte texte;
    const std::unique_ptr<print2::IPrintEngine> engine =
        print2::createPrintEngine(nullptr, std::string(print2::STANDARD_SCHRIFTORDNER));

    DroppedService() { offerHostObjekte(std::make_shared<const Einstellungen>(withDefaults({}))); }

    std::unique_ptr<Service> neuerService() const {
        return plugin.createService<Service>(iface::Servicetyp::DATENVERARBEITUNG, nullptr);
    }

    /// Reads `xml` with one service, and calls the other operations with the service of the moment, which
    /// goes and gives way to a new one before `abschied`, or before each with JEDER.
    Antworten bearbeite(const std::string& xml, bool nds, Schritt abschied) const {
        std::unique_ptr<Service> service = neuerService();
        Anfrage anfrage(xml);
        const int gelesen = nds ? service->readNds(anfrage, &defdaten, nullptr)
                                : service->readEds(anfrage, &defdaten, nullptr);
        EXPECT_EQ(gelesen, iface::ergebniscode::OK);
        const auto vielleichtWechseln = [&](Schritt schritt) {
            if (schritt == abschied || abschied == Schritt::JEDER) {
                service.reset();
                // Services made meanwhile take the memory that the first one gave back.
                std::vector<std::unique_ptr<Service>> andere;
                for (int i = 0; i < 3; ++i) {
                    andere.push_back(neuerService());
                }
                service = neuerService();
            }
        };
        Antworten antworten;
        vielleichtWechseln(Schritt::WRITE);
        antworten.write = service->write(anfrage, nullptr);
        antworten.ausgabe = anfrage.getAusgabeXml();
        vielleichtWechseln(Schritt::PROCESS);
        antworten.process = service->process(anfrage, defdaten, &texte, nullptr, antworten.ergebnis);
        vielleichtWechseln(Schritt::PRINT);
        const test::TempOrdner ordner;
        print2::Druckauftrag auftrag;
        auftrag.ordner = ordner.pfad;
        antworten.print = service->print(anfrage, defdaten, *engine, &auftrag);
        if (auftrag.dateien.size() == 1) {
            antworten.pdf = test::ohneZufall(test::pdfText(auftrag.dateien.front()));
        }
        return antworten;
    }
};

TEST_F(DroppedService, TheBlocksThatItReadAnswerAsIfItStayed) {
    const std::pair<const char*, bool> beispiele[] = {
        {"typical.xml", false}, {"faulty.xml", false}, {"typical-payload.xml", true}, {"largest.xml", false}};
    for (const auto& [name, nds] : beispiele) {
        const std::string xml = beispiel(name);
        const Antworten erwartet = bearbeite(xml, nds, Schritt::KEINER);
        ASSERT_EQ(erwartet.write, iface::ergebniscode::OK) << name;
        ASSERT_EQ(erwartet.print, iface::ergebniscode::OK) << name;
        ASSERT_FALSE(erwartet.pdf.empty()) << name;
        for (const Schritt abschied : {Schritt::WRITE, Schritt::PROCESS, Schritt::PRINT, Schritt::JEDER}) {
            EXPECT_EQ(bearbeite(xml, nds, abschied), erwartet)
                << name << ", dropped before step " << static_cast<int>(abschied);
        }
    }
}

}  // namespace
}  // namespace tarvik::host
