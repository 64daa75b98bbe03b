// Ends the process while four threads read and check, two of them print too, each through a Host of its own
// (the print takes most of the time, and reading seldom runs where each prints), and so shows
// whether the process ends with its own status, whatever the threads are doing then:
//
//     ausstieg exit|return|thread|leaked
//
// ends with status 7 by std::exit on the main thread, by returning from main, by std::exit on a thread of
// its own, or by std::exit with a Host that is never destroyed.

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include "host/Host.h"
#include "support/Beispiel.h"
#include "support/Pdf.h"

namespace {

constexpr int STATUS = 7;
constexpr int FAEDEN = 4;

std::atomic<int> angefangen{0};

void arbeite(const std::string& xml, const std::filesystem::path& ordner, bool drucken) {
    tarvik::host::Host host;
    for (bool erstes = true;; erstes = false) {
        tarvik::host::Anfrage anfrage(xml);
        host.read(anfrage);
        host.process(anfrage);
        if (drucken) {
            tarvik::print2::Druckauftrag auftrag;
            auftrag.ordner = ordner;
            host.print(anfrage, auftrag);
        }
        if (erstes) {
            angefangen += 1;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view weise = argc == 2 ? argv[1] : "";
    if (weise != "exit" && weise != "return" && weise != "thread" && weise != "leaked") {
        std::cerr << "usage: ausstieg exit|return|thread|leaked\n";
        return 100;
    }
    // Left behind where the process ends: the threads are still at work then.
    static const tarvik::test::TempOrdner* const ordner = new tarvik::test::TempOrdner;
    // Never destroyed either: returning from main would take it from the threads that read it.
    static const std::string* const xml = new std::string(tarvik::beispiel("typical.xml"));
    for (int i = 0; i < FAEDEN; ++i) {
        std::thread([i] { arbeite(*xml, ordner->pfad, i % 2 == 0); }).detach();
    }
    if (weise == "leaked") {
        // Still reachable, so that a leak checker takes it for what it is.
        static const tarvik::host::Host* const nie = new tarvik::host::Host;
        static_cast<void>(nie);
    }
    while (angefangen < FAEDEN) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Somewhere in the middle of each thread's next round.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::rand() % 20));
    if (weise == "thread") {
        std::thread([] { std::exit(STATUS); }).detach();
        std::this_thread::sleep_for(std::chrono::hours(1));
    }
    if (weise == "return") {
        return STATUS;
    }
    std::exit(STATUS);
}
