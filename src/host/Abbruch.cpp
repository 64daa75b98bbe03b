#include "host/Abbruch.h"

#include <atomic>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace tarvik::host {
namespace {

constexpr int SIGNALE[] = {SIGINT, SIGTERM, SIGHUP};
// A filing has two folders at work; the rest is room to spare.
constexpr int PLAETZE = 8;

struct Platz {
    std::atomic<const char*> pfad{nullptr};
    std::atomic<bool> behalten{false};
};

// Read by the handler, so each mark is a lock-free atomic; constant-initialised, so that nothing runs to
// make them.
constinit Platz plaetze[PLAETZE];

sigset_t abbrueche() noexcept {
    sigset_t signale;
    ::sigemptyset(&signale);
    for (const int signal : SIGNALE) {
        ::sigaddset(&signale, signal);
    }
    return signale;
}

bool istPunktname(const char* name) noexcept {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

/// Removes the entries of the folder `pfad`, and then the folder, with calls that a signal handler may
/// make. A folder in it is none that a filing made, so it stays, and with it `pfad`.
void entferne(const char* pfad) noexcept {
    const int ordner = ::open(pfad, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (ordner < 0) {
        return;
    }
    alignas(dirent64) char puffer[4096];
    // A folder that changes while it is read may hide an entry from that pass, so one more follows each
    // pass that removed something.
    for (bool entfernt = true; entfernt;) {
        entfernt = false;
        ::lseek(ordner, 0, SEEK_SET);
        for (ssize_t gelesen = 0; (gelesen = ::getdents64(ordner, puffer, sizeof puffer)) > 0;) {
            for (ssize_t an = 0; an < gelesen;) {
                // The kernel lays the entries out as dirent64, each at its own alignment.
                const auto* eintrag = reinterpret_cast<const dirent64*>(puffer + an);  // NOLINT
                an += eintrag->d_reclen;
                if (!istPunktname(eintrag->d_name) && ::unlinkat(ordner, eintrag->d_name, 0) == 0) {
                    entfernt = true;
                }
            }
        }
    }
    ::close(ordner);
    ::rmdir(pfad);
}

extern "C" void beiAbbruch(int signal) {
    for (const Platz& platz : plaetze) {
        const char* pfad = platz.pfad.load();
        if (pfad != nullptr && !platz.behalten.load()) {
            entferne(pfad);
        }
    }
    // Ends as the signal would have ended it uncaught, so that whoever waits sees which one it was. The
    // handler holds the signal back until it unblocks it.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    ::sigemptyset(&standard.sa_mask);
    ::sigaction(signal, &standard, nullptr);
    ::raise(signal);
    sigset_t nur;
    ::sigemptyset(&nur);
    ::sigaddset(&nur, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &nur, nullptr);
}

}  // namespace

void faengtAbbrueche() {
    struct sigaction fang {};
    fang.sa_handler = &beiAbbruch;
    // One cleaning at a time: the others wait, and the first ends the program.
    fang.sa_mask = abbrueche();
    for (const int signal : SIGNALE) {
        struct sigaction vorher {};
        if (::sigaction(signal, nullptr, &vorher) == 0 && vorher.sa_handler != SIG_IGN) {
            ::sigaction(signal, &fang, nullptr);
        }
    }
}

Abbruchsperre::Abbruchsperre() noexcept {
    const sigset_t signale = abbrueche();
    ::pthread_sigmask(SIG_BLOCK, &signale, &vorher_);
}

Abbruchsperre::~Abbruchsperre() {
    ::pthread_sigmask(SIG_SETMASK, &vorher_, nullptr);
}

int merkeOrdner(const char* pfad) noexcept {
    for (int marke = 0; marke < PLAETZE; ++marke) {
        const char* frei = nullptr;
        if (plaetze[marke].pfad.compare_exchange_strong(frei, pfad)) {
            return marke;
        }
    }
    return -1;
}

void behalteOrdner(int marke) noexcept {
    if (marke >= 0) {
        plaetze[marke].behalten = true;
    }
}

void vergissOrdner(int marke) noexcept {
    if (marke >= 0) {
        plaetze[marke].behalten = false;
        plaetze[marke].pfad = nullptr;
    }
}

}  // namespace tarvik::host
