// Prints a declaration into a folder, where it passes the check, and shows the path of each PDF written.
// Only data that have passed a whole check print as the final form, which is signed and handed in.

#include <filesystem>
#include <iostream>

#include <tarvik/host/Display.h>
#include <tarvik/host/Host.h>
#include <tarvik/platform/print2/Druckauftrag.h>

#include "Declaration.h"
#include "ErrorLog.h"

using namespace tarvik::host;
using tarvik::iface::ergebniscode::OK;

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::cerr << "usage: own-print DECLARATION FOLDER\n";
        return 2;
    }
    ErrorLog log;
    Host host({.plugin = KAVO_PLUGIN, .logger = &log});
    Anfrage anfrage(readDeclaration(argv[1]));
    Antwort antwort = host.read(anfrage);
    if (antwort.code == OK) {
        antwort = host.process(anfrage);
    }
    if (antwort.code == OK) {
        // The folder must exist. The job's other members have their defaults: the request decides between
        // draft and final form, and the print is a client's.
        tarvik::print2::Druckauftrag auftrag;
        auftrag.ordner = argv[2];
        antwort = host.print(anfrage, auftrag);
        // The print adds the path of each PDF that it has written, the folder's and the file's name.
        for (const std::filesystem::path& pdf : auftrag.dateien) {
            std::cout << pdf.native() << '\n';
        }
    }
    if (antwort.code != OK) {
        std::cout << argv[1] << ": " << describeCode(antwort.code) << ", no PDF\n";
        if (!antwort.grund.empty()) {
            std::cout << "  " << antwort.grund << '\n';
        }
        return 1;
    }
    return 0;
} catch (const HostError& error) {
    std::cerr << error.what() << '\n';
    return 2;
}
