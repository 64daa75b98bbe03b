#pragma once

#include <csignal>

/// A filing stopped by SIGINT, SIGTERM or SIGHUP leaves nothing of its own behind: the folders of each
/// Zwischenordner still at work go, and the program ends by the same signal, as it would have without
/// catching it. What a filing moves into the user's folders, and what it takes back, happens while the
/// signals wait (Abbruchsperre), so that a signal finds the user's folders either as they were or wholly
/// filed, and the folders that it removes hold nothing that the user still needs.
namespace tarvik::host {

/// Catches the three signals for the rest of the process, except any that the program was started to
/// ignore, as by nohup. Only the program calls it: a library leaves the signals to its host.
void faengtAbbrueche();

/// While one lives, the three signals wait on this thread, and come when the last one ends.
class Abbruchsperre {
public:
    Abbruchsperre() noexcept;
    ~Abbruchsperre();
    Abbruchsperre(const Abbruchsperre&) = delete;
    Abbruchsperre& operator=(const Abbruchsperre&) = delete;

private:
    sigset_t vorher_{};
};

/// Notes the folder `pfad`, whose text must stay as it is until vergissOrdner(), as one that a signal removes
/// with what is in it, and answers its mark, or -1 where too many are noted already: that folder then stays.
/// Only under an Abbruchsperre.
int merkeOrdner(const char* pfad) noexcept;
/// A signal leaves the folder of `marke` as it is: it holds what the user still needs.
void behalteOrdner(int marke) noexcept;
/// A signal no longer sees the folder of `marke`. Only under an Abbruchsperre.
void vergissOrdner(int marke) noexcept;

}  // namespace tarvik::host
