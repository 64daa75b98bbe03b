// Checks the declarations that are named on the command line, and lists their findings. The library's errors
// go to standard error as they happen.

#include <iostream>

#include <tarvik/host/Display.h>
#include <tarvik/host/Host.h>

#include "Declaration.h"
#include "ErrorLog.h"

using namespace tarvik::host;
using tarvik::iface::ergebniscode::BEFUNDE;
using tarvik::iface::ergebniscode::OK;

int main(int argc, char** argv) try {
    ErrorLog log;  // before the host, which it must outlive
    Host host({.plugin = KAVO_PLUGIN, .logger = &log});
    bool allValid = true;
    for (int i = 1; i < argc; ++i) {
        // The request keeps its own copy, so the file's text may be a temporary.
        Anfrage anfrage(readDeclaration(argv[i]));
        Antwort antwort = host.read(anfrage);
        if (antwort.code == OK) {
            antwort = host.process(anfrage);
        }
        std::cout << argv[i] << ": " << describeCode(antwort.code) << '\n';
        if (antwort.code == BEFUNDE) {
            for (const Befund& befund : leseBefunde(anfrage.getErgebnisXml())) {
                std::cout << "  " << describeBefund(befund) << '\n';
            }
        } else if (antwort.code != OK) {
            std::cout << "  " << antwort.grund << '\n';
        }
        allValid = allValid && antwort.code == OK;
    }
    return allValid ? 0 : 1;
} catch (const HostError& error) {
    std::cerr << error.what() << '\n';
    return 2;
}
