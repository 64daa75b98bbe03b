// Checks the declarations that are named on the command line, and lists their findings.

#include <iostream>

#include "host/Display.h"
#include "host/Files.h"
#include "host/Host.h"

using namespace tarvik::host;
using tarvik::iface::ergebniscode::BEFUNDE;
using tarvik::iface::ergebniscode::OK;

int main(int argc, char** argv) try {
    Host host({.plugin = KAVO_PLUGIN});
    bool allValid = true;
    for (int i = 1; i < argc; ++i) {
        const std::string xml = readFile(argv[i]);
        Anfrage anfrage(xml);
        int code = host.read(anfrage);
        if (code == OK) {
            code = host.process(anfrage);
        }
        std::cout << argv[i] << ": " << describeCode(code) << '\n';
        if (code == BEFUNDE) {
            for (const Befund& befund : leseBefunde(anfrage.getErgebnisXml())) {
                std::cout << "  " << describeBefund(befund) << '\n';
            }
        }
        allValid = allValid && code == OK;
    }
    return allValid ? 0 : 1;
} catch (const HostError& error) {
    std::cerr << error.what() << '\n';
    return 2;
}
