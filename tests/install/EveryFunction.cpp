// Calls every function that an installed header declares and the library defines, so that linking it shows
// that the library exports each, and running it that each works from an installation. Takes a valid
// declaration and a folder to print into; answers 0 where every call gave what it should.

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

// Every installed header, so that a new one is not forgotten here (scripts/check-install asks for each).
#include <tarvik/Version.h>
#include <tarvik/host/Anfrage.h>
#include <tarvik/host/Befund.h>
#include <tarvik/host/Display.h>
#include <tarvik/host/Einstellungen.h>
#include <tarvik/host/Host.h>
#include <tarvik/host/HostError.h>
#include <tarvik/host/Plugin.h>
#include <tarvik/platform/plugin2/Ergebniscode.h>
#include <tarvik/platform/plugin2/HostObjekte.h>
#include <tarvik/platform/plugin2/IDefdaten.h>
#include <tarvik/platform/plugin2/ILogger.h>
#include <tarvik/platform/plugin2/INutzdaten.h>
#include <tarvik/platform/plugin2/IPluginKontext.h>
#include <tarvik/platform/plugin2/IPrintDaten.h>
#include <tarvik/platform/plugin2/IService.h>
#include <tarvik/platform/plugin2/IVerarbeitungsKontext.h>
#include <tarvik/platform/plugin2/Plugin2.h>
#include <tarvik/platform/print2/Druckauftrag.h>
#include <tarvik/platform/print2/Names.h>

using namespace tarvik::host;
namespace iface = tarvik::iface;
using iface::ergebniscode::OK;

namespace {

// Only ever goes from true to false, so one run reports every failed check before `main` turns it
// into the exit code.
bool allWell = true;

void require(bool well, const char* what) {
    if (!well) {
        std::cerr << "every-function: " << what << '\n';
        allWell = false;
    }
}

// Binary, so that the declaration's bytes arrive unchanged. A file that cannot be opened gives an
// empty text, which then shows in the "read" check.
std::string readFile(const char* path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

/// Compiled only: the default plugin lies beside an installed program's bin folder, not beside this one.
[[maybe_unused]] void withEmptyOptions() {
    const Host host({});
}

}  // namespace

// Exit codes: 0 where all checks held, 1 where one failed, 2 for wrong arguments or a HostError
// that ended the run early.
int main(int argc, char** argv) try {
    if (argc != 3) {
        std::cerr << "usage: every-function DECLARATION FOLDER\n";
        return 2;
    }
    Host host({.plugin = KAVO_PLUGIN, .einstellungen = withDefaults({})});
    // One request goes through reading, processing, writing and printing in this order, each step
    // building on the one before.
    Anfrage anfrage(readFile(argv[1]), {.fusstext = "Kanzlei Müller"});
    require(host.read(anfrage).code == OK, "read");
    require(host.process(anfrage).code == OK, "process");
    require(leseBefunde(anfrage.getErgebnisXml()).empty(), "leseBefunde");
    require(host.write(anfrage).code == OK && !anfrage.getAusgabeXml().empty(), "write");
    tarvik::print2::Druckauftrag auftrag;
    auftrag.ordner = argv[2];
    require(host.print(anfrage, auftrag).code == OK && auftrag.dateien.size() == 1, "print");
    const Anfrage moved(std::move(anfrage));
    // The moved-from request is looked at on purpose: its input must have gone over, not been
    // copied. Nothing after this may rely on `anfrage`.
    require(!moved.getEingabeXml().empty() && anfrage.getEingabeXml().empty(), "Anfrage(Anfrage&&)");
    std::string liste;
    // The empty name stands for no list, so the expected answer is this code, not OK.
    require(host.getSelectList("", liste) == iface::ergebniscode::KEINE_AUSWAHLLISTE, "getSelectList");

    const std::string eigenschaften = host.getProcessingInfo();
    require(!describePlugin(host.getPluginInfo(), eigenschaften).empty(), "describePlugin");
    require(!findProperty(eigenschaften, "no such property"), "findProperty");
    require(describeCode(OK) == "code 0: success" && meaningOf(OK) == "success", "describeCode");
    require(describeBefund({"1", "", "", "a"}) == "1: a", "describeBefund");
    // A lone 0xC4 is not valid UTF-8; it is shown as the ISO-8859-1 character Ä, in UTF-8.
    require(displayLine("\xC4") == "Ä" && blankControls("a\nb") == "a b", "displayLine");
    // Positions count from 1: a is the first character, and the three bytes E2 80 93 are together
    // the second, U+2013.
    require(
        describeNotLatin9("a\xE2\x80\x93") == "character 2, U+2013 \"\xE2\x80\x93\", is not in ISO-8859-15",
        "describeNotLatin9");
    require(checkSetting(FEHLER_MAX, "x") != "", "checkSetting");

    // Declared before `service`, so destroyed after it: the service's code lies in the library
    // that this object loads.
    Plugin plugin(KAVO_PLUGIN);
    require(!plugin.getInfo().registrierungen.empty(), "Plugin");
    const auto service = plugin.createService<iface::IProcessingInfoService>(
        iface::Servicetyp::VERARBEITUNGSINFORMATION, nullptr);
    std::string text;
    require(Plugin::guarded([&] { return service->getProcessingInfo(text); }), "createService");

    // The order matters: creating an object needs the factory offered here, and setting it to null
    // afterwards must make the lookup come back empty.
    offerHostObjekte(std::make_shared<const Einstellungen>(withDefaults({})));
    require(iface::erzeugeHostObjekt<iface::IEinstellungen>() != nullptr, "offerHostObjekte");
    iface::setFactoryFunc(iface::FactoryId::EINSTELLUNGEN, nullptr);
    require(!iface::getFactoryFuncById(iface::FactoryId::EINSTELLUNGEN), "setFactoryFunc");

    try {
        // 0xFC alone is not valid UTF-8, so the constructor has to throw; reaching the next line
        // is the failure. The inner handler keeps this expected error from ending the run with 2.
        Anfrage falsch("", {.herstellerId = "\xFC"});
        require(false, "Anfrage");
    } catch (const HostError& error) {
        require(std::string(error.what()).find("herstellerId") != std::string::npos, "HostError");
    }
    return allWell ? 0 : 1;
} catch (const HostError& error) {
    // In the handler of a function try block the locals of `main` are already destroyed, so only
    // `error` can be used here.
    std::cerr << "every-function: " << error.what() << '\n';
    return 2;
}
