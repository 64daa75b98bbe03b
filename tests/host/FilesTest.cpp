#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <stdio.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/Abbruch.h"
#include "host/Ablage.h"
#include "host/Files.h"
#include "host/HostError.h"
#include "support/Pdf.h"
#include "util/text/Concat.h"

namespace tarvik::host {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A file of `size` bytes that takes no room.
fs::path sparse(const fs::path& path, std::size_t size) {
    std::ofstream(path).close();
    fs::resize_file(path, size);
    return path;
}

struct Files : testing::Test {
    const test::TempOrdner ordner;

    fs::path pfad(std::string_view name) const { return ordner.pfad / name; }
};

/// A FIFO that never ends: a thread writes zeros into it and counts them. The FIFO is held open for reading
/// here too, so that opening it does not wait, and so that what a reader took is what was written less what
/// is still in it. Should the reader not stop, the source ends after a minute, far beyond any normal run,
/// and says so, so that the test fails rather than hangs.
class EndloseQuelle {
public:
    explicit EndloseQuelle(const fs::path& pfad) {
        if (mkfifo(pfad.c_str(), 0600) != 0) {
            throw std::runtime_error("no FIFO");
        }
        lesen_ = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        schreiben_ = ::open(pfad.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (lesen_ < 0 || schreiben_ < 0) {
            throw std::runtime_error("cannot open the FIFO");
        }
        faden_ = std::thread([this] { speise(); });
    }
    EndloseQuelle(const EndloseQuelle&) = delete;
    EndloseQuelle& operator=(const EndloseQuelle&) = delete;
    ~EndloseQuelle() {
        halte();
        ::close(lesen_);
    }

    /// Stops writing and answers how many bytes a reader has taken.
    std::size_t genommen() {
        halte();
        int rest = 0;
        if (::ioctl(lesen_, FIONREAD, &rest) != 0) {
            throw std::runtime_error("cannot see into the FIFO");
        }
        return geschrieben_ - static_cast<std::size_t>(rest);
    }
    bool abgelaufen() const { return abgelaufen_; }

private:
    void speise() {
        const auto frist = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        const std::string nullen(65536, '\0');
        while (!halt_) {
            if (std::chrono::steady_clock::now() > frist) {
                abgelaufen_ = true;
                break;
            }
            pollfd bereit{schreiben_, POLLOUT, 0};
            if (::poll(&bereit, 1, 100) <= 0) {
                continue;
            }
            const ssize_t anzahl = ::write(schreiben_, nullen.data(), nullen.size());
            if (anzahl > 0) {
                geschrieben_ += static_cast<std::size_t>(anzahl);
            }
        }
        // With no writer left, a reader sees the end.
        ::close(schreiben_);
    }

    void halte() {
        halt_ = true;
        if (faden_.joinable()) {
            faden_.join();
        }
    }

    int lesen_ = -1;
    int schreiben_ = -1;
    std::size_t geschrieben_ = 0;
    std::atomic<bool> halt_ = false;
    std::atomic<bool> abgelaufen_ = false;
    std::thread faden_;
};

TEST_F(Files, ReadsUpToItsLimitAndRefusesMore) {
    EXPECT_EQ(readFile(sparse(pfad("gerade"), DECLARATION_LIMIT)).size(), DECLARATION_LIMIT);
    EXPECT_EQ(readSettingsFile(sparse(pfad("knapp"), SETTINGS_FILE_LIMIT)).size(), SETTINGS_FILE_LIMIT);

    const std::pair<fs::path, std::string> zuGross[] = {
        {sparse(pfad("gross.xml"), DECLARATION_LIMIT + 1), "it is larger than 64 MiB"},
        // A device says nothing of its size, so only the limit ends it.
        {"/dev/zero", "it is larger than 64 MiB"},
    };
    for (const auto& fall : zuGross) {
        EXPECT_THAT([&] { readFile(fall.first); },
                    ThrowsMessage<HostError>(HasSubstr(concat(fall.first.native(), ": ", fall.second))));
    }
    EXPECT_THAT([&] { readSettingsFile(sparse(pfad("gross.tsv"), SETTINGS_FILE_LIMIT + 1)); },
                ThrowsMessage<HostError>(HasSubstr("gross.tsv: it is larger than 16 MiB")));
}

TEST_F(Files, TakesNoMoreOfAnEndlessStreamThanOneByteBeyondItsLimit) {
    EndloseQuelle quelle(pfad("endlos"));
    // Read once: a matcher may call again what it is given, and the FIFO has no writer after a minute.
    std::string meldung = "no refusal";
    try {
        readFile(pfad("endlos"));
    } catch (const HostError& fehler) {
        meldung = fehler.what();
    }
    ASSERT_FALSE(quelle.abgelaufen()) << "the reader did not stop at its limit within a minute";
    EXPECT_THAT(meldung, HasSubstr("endlos: it is larger than 64 MiB"));
    EXPECT_EQ(quelle.genommen(), DECLARATION_LIMIT + 1);
}

TEST_F(Files, RefusesASettingsFileThatIsNoRegularFileWithoutWaiting) {
    ASSERT_EQ(mkfifo(pfad("fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", pfad("null"));
    fs::create_symlink(pfad("fifo"), pfad("zum-fifo"));
    for (const fs::path& datei : {pfad("fifo"), pfad("zum-fifo"), pfad("null"), ordner.pfad}) {
        EXPECT_THAT(
            [&] { readSettingsFile(datei); },
            ThrowsMessage<HostError>(HasSubstr(concat(datei.native(), ": it is not a regular file"))));
    }
    EXPECT_THAT([&] { readSettingsFile(pfad("fehlt")); },
                ThrowsMessage<HostError>(HasSubstr("fehlt: No such file or directory")));
}

// A filing whose payload cannot follow its printouts takes them back: the file that one replaced is in its
// place again, and where there was none, the place is empty again.
TEST_F(Files, PutsBackWhatTheMovedPrintoutsReplacedWhereTheFilingFails) {
    std::ofstream(pfad("alt.pdf")) << "alt";
    Ablage ablage;
    ablage.druck.emplace(ordner.pfad);
    ablage.druck->schreibe("alt.pdf", "neu");
    ablage.druck->schreibe("neu.pdf", "neu");
    ablage.nutzdaten.emplace(ordner.pfad);
    // Never written, so that its move fails.
    ablage.nutzdatenName = "nutzdaten.xml";
    std::error_code ausgabefehler;
    EXPECT_THAT(
        [&] {
            ablage.lege({"alt.pdf", "neu.pdf"}, ausgabefehler);
        },
        ThrowsMessage<HostError>(HasSubstr("nutzdaten.xml: No such file or directory")));
    EXPECT_FALSE(ausgabefehler);
    EXPECT_EQ(readFile(pfad("alt.pdf")), "alt");
    EXPECT_FALSE(fs::exists(pfad("neu.pdf")));
}

/// Puts a rename of the test's in the place of the system's, while it lives.
class Umbenennungsersatz {
public:
    explicit Umbenennungsersatz(Umbenennung ersatz) : vorher_(setzeUmbenennung(ersatz)) {}
    Umbenennungsersatz(const Umbenennungsersatz&) = delete;
    Umbenennungsersatz& operator=(const Umbenennungsersatz&) = delete;
    ~Umbenennungsersatz() { setzeUmbenennung(vorher_); }

private:
    Umbenennung vorher_;
};

int umbenennen(const char* von, const char* nach, unsigned art) {
    return ::renameat2(AT_FDCWD, von, AT_FDCWD, nach, art);
}

/// A plain rename fails, as the one that takes a file back does; the first moves go through as swaps.
int ohneRueckweg(const char* von, const char* nach, unsigned art) {
    if (art == 0) {
        errno = EIO;
        return -1;
    }
    return umbenennen(von, nach, art);
}

/// How many swaps ohneRuecktausch has made.
int tausche = 0;

/// A folder of the user's, with a letter in it, appears at the place just after it was seen free, and the
/// swap that would put it back fails.
int ohneRuecktausch(const char* von, const char* nach, unsigned art) {
    if (art == RENAME_NOREPLACE) {
        fs::create_directory(nach);
        std::ofstream(fs::path(nach) / "brief.txt") << "brief";
    }
    if (art == RENAME_EXCHANGE && ++tausche == 2) {
        errno = EIO;
        return -1;
    }
    return umbenennen(von, nach, art);
}

// Where what a filing took from the user's folder cannot go back, it stays in the filing's folder, which is
// kept for it, and the refusal names where it is.
TEST_F(Files, KeepsWhatCannotGoBackAndSaysWhere) {
    std::ofstream(pfad("alt.pdf")) << "alt";
    std::string meldung = "no refusal";
    fs::path zwischen;
    {
        const Umbenennungsersatz ersatz(&ohneRueckweg);
        Ablage ablage;
        ablage.druck.emplace(ordner.pfad);
        ablage.druck->schreibe("alt.pdf", "neu");
        ablage.nutzdaten.emplace(ordner.pfad);
        // Never written, so that its move fails and the printout is taken back.
        ablage.nutzdatenName = "nutzdaten.xml";
        zwischen = ablage.druck->getPfad();
        std::error_code ausgabefehler;
        try {
            ablage.lege({"alt.pdf"}, ausgabefehler);
        } catch (const HostError& fehler) {
            meldung = fehler.what();
        }
    }
    EXPECT_EQ(meldung, concat("cannot write ", pfad("nutzdaten.xml").native(),
                              ": No such file or directory; what was at ", pfad("alt.pdf").native(),
                              " could not go back there (Input/output error) and is kept in ",
                              (zwischen / "alt.pdf").native()));
    ASSERT_TRUE(fs::exists(zwischen / "alt.pdf"));
    EXPECT_EQ(readFile(zwischen / "alt.pdf"), "alt");
    // The payload's folder kept nothing, and is gone.
    EXPECT_THAT(ordner.dateien(), testing::ElementsAre(zwischen.filename().native(), "alt.pdf"));
}

TEST_F(Files, KeepsAFolderThatAppearedAtThePlaceWhereItCannotSwapBack) {
    tausche = 0;
    std::string meldung;
    fs::path zwischen;
    std::error_code ausgabefehler;
    {
        const Umbenennungsersatz ersatz(&ohneRuecktausch);
        Ablage ablage;
        ablage.druck.emplace(ordner.pfad);
        ablage.druck->schreibe("neu.pdf", "neu");
        zwischen = ablage.druck->getPfad();
        EXPECT_THAT(ablage.lege({"neu.pdf"}, ausgabefehler), testing::ElementsAre());
        meldung = ablage.zurueckgelassen();
    }
    EXPECT_EQ(ausgabefehler, std::errc::is_a_directory);
    EXPECT_EQ(meldung, concat("; what was at ", pfad("neu.pdf").native(),
                              " could not go back there (Input/output error) and is kept in ",
                              (zwischen / "neu.pdf").native()));
    ASSERT_TRUE(fs::exists(zwischen / "neu.pdf/brief.txt"));
    EXPECT_EQ(readFile(zwischen / "neu.pdf/brief.txt"), "brief");
}

/// A file system that swaps no files: it answers EINVAL to RENAME_EXCHANGE, and, where so told, to
/// RENAME_NOREPLACE too, and may make no links. The move of the new file `scheitert` into its place fails,
/// and so, where so told, does the move of an earlier file that waits beside it.
struct Tauschlos {
    bool ohneErsatz = false;
    bool ohneVerknuepfung = false;
    bool ohneRueckweg = false;
    std::string scheitert;
};

Tauschlos tauschlos;

int ohneTausch(const char* von, const char* nach, unsigned art) {
    const std::string name = fs::path(von).filename();
    if (art == RENAME_EXCHANGE || (art == RENAME_NOREPLACE && tauschlos.ohneErsatz)
        || (name == tauschlos.scheitert && fs::path(nach).filename() == name)
        || (tauschlos.ohneRueckweg && name.ends_with('~'))) {
        errno = art == RENAME_EXCHANGE || art == RENAME_NOREPLACE ? EINVAL : EIO;
        return -1;
    }
    return umbenennen(von, nach, art);
}

int verknuepfen(const char* von, const char* nach) {
    if (tauschlos.ohneVerknuepfung) {
        errno = EPERM;
        return -1;
    }
    return ::linkat(AT_FDCWD, von, AT_FDCWD, nach, 0);
}

/// Puts ohneTausch and verknuepfen in the place of the system's calls, while it lives.
class OhneTausch {
public:
    explicit OhneTausch(Tauschlos art)
        : umbenennung_(setzeUmbenennung(&ohneTausch)), verknuepfung_(setzeVerknuepfung(&verknuepfen)) {
        tauschlos = std::move(art);
    }
    OhneTausch(const OhneTausch&) = delete;
    OhneTausch& operator=(const OhneTausch&) = delete;
    ~OhneTausch() {
        setzeUmbenennung(umbenennung_);
        setzeVerknuepfung(verknuepfung_);
    }

private:
    Umbenennung umbenennung_;
    Verknuepfung verknuepfung_;
};

/// A filing of the printouts alt.pdf, which replaces an earlier one, and neu.pdf, and with `nutzdaten` of
/// the payload nutzdaten.xml, which replaces one too, in `ordner`. Answers the refusal, or the reason why a
/// printout could not take its place.
std::string lege(const fs::path& ordner, bool nutzdaten) {
    std::ofstream(ordner / "alt.pdf") << "alt";
    std::ofstream(ordner / "nutzdaten.xml") << "alt";
    Ablage ablage;
    ablage.druck.emplace(ordner);
    ablage.druck->schreibe("alt.pdf", "neu");
    ablage.druck->schreibe("neu.pdf", "neu");
    if (nutzdaten) {
        ablage.nutzdaten.emplace(ordner);
        ablage.nutzdaten->schreibe("nutzdaten.xml", "neu");
        ablage.nutzdatenName = "nutzdaten.xml";
    }
    std::error_code ausgabefehler;
    try {
        const std::vector<fs::path> gelegt = ablage.lege({"alt.pdf", "neu.pdf"}, ausgabefehler);
        EXPECT_EQ(gelegt.empty(), static_cast<bool>(ausgabefehler));
    } catch (const HostError& fehler) {
        return fehler.what();
    }
    return ausgabefehler ? concat(ausgabefehler.message(), ablage.zurueckgelassen()) : "";
}

/// What lies in `ordner`, each with what it holds.
std::map<std::string, std::string> inhalt(const fs::path& ordner) {
    std::map<std::string, std::string> dateien;
    for (const auto& eintrag : fs::directory_iterator(ordner)) {
        dateien[eintrag.path().filename()] =
            eintrag.is_regular_file() ? readFile(eintrag.path()) : "(folder)";
    }
    return dateien;
}

const std::map<std::string, std::string> VORHER = {{"alt.pdf", "alt"}, {"nutzdaten.xml", "alt"}};
const std::map<std::string, std::string> NACHHER = {
    {"alt.pdf", "neu"}, {"neu.pdf", "neu"}, {"nutzdaten.xml", "neu"}};

// Where the file system swaps no files, a failed filing leaves the folder as it was all the same: what a
// printout replaced waits in the filing's folder, and goes back. That holds where the system cannot even
// refuse to replace a file, and where it makes no links.
TEST_F(Files, LeavesTheFolderAsItWasWhereTheFileSystemSwapsNoFiles) {
    const struct {
        bool nutzdaten;
        std::string scheitert;
        std::string fehler;
    } faelle[] = {
        {true, "", ""},
        {false, "", ""},
        {true, "nutzdaten.xml",
         concat("cannot write ", pfad("nutzdaten.xml").native(), ": Input/output error")},
        {false, "neu.pdf", "Input/output error"},
        {true, "alt.pdf", "Input/output error"},
    };
    for (const bool ohneErsatz : {false, true}) {
        for (const bool ohneVerknuepfung : {false, true}) {
            for (const auto& fall : faelle) {
                const std::string wie = concat(
                    ohneErsatz ? "without RENAME_NOREPLACE, " : "", ohneVerknuepfung ? "without links, " : "",
                    fall.nutzdaten ? "with a payload, " : "", "failing ", fall.scheitert);
                fs::remove(pfad("neu.pdf"));
                const OhneTausch ohne({ohneErsatz, ohneVerknuepfung, false, fall.scheitert});
                EXPECT_EQ(lege(ordner.pfad, fall.nutzdaten), fall.fehler) << wie;
                std::map<std::string, std::string> erwartet = fall.scheitert.empty() ? NACHHER : VORHER;
                if (!fall.nutzdaten) {
                    erwartet["nutzdaten.xml"] = "alt";
                }
                EXPECT_EQ(inhalt(ordner.pfad), erwartet) << wie;
            }
        }
    }
}

// Where even that cannot hold, because an earlier file cannot go back, it stays in the filing's folder, and
// the message says where: here both the payload's, whose move failed, and the printout's, which was taken
// back.
TEST_F(Files, SaysWhereTheEarlierFilesAreKeptWhereTheyCannotGoBackWithoutASwap) {
    const OhneTausch ohne({false, true, true, "nutzdaten.xml"});
    const std::string meldung = lege(ordner.pfad, true);
    std::map<std::string, fs::path> behalten;
    for (const std::string& name : ordner.dateien()) {
        for (const char* datei : {"alt.pdf~", "nutzdaten.xml~"}) {
            if (fs::exists(pfad(name) / datei)) {
                behalten[datei] = pfad(name) / datei;
            }
        }
    }
    ASSERT_EQ(behalten.size(), 2) << meldung;
    const auto klausel = [&](const char* name) {
        return concat("; what was at ", pfad(name).native(),
                      " could not go back there (Input/output error) and is kept in ",
                      behalten[concat(name, '~')].native());
    };
    EXPECT_EQ(meldung, concat("cannot write ", pfad("nutzdaten.xml").native(), ": Input/output error",
                              klausel("alt.pdf"), klausel("nutzdaten.xml")));
    EXPECT_EQ(readFile(behalten["alt.pdf~"]), "alt");
    EXPECT_EQ(readFile(behalten["nutzdaten.xml~"]), "alt");
    EXPECT_EQ(readFile(pfad("alt.pdf")), "neu");
    EXPECT_FALSE(fs::exists(pfad("nutzdaten.xml")));
}

/// A folder of the user's, with a letter in it, appears at the place just as the earlier file there was to
/// be linked, and the link fails.
int ordnerStattVerknuepfung(const char* von, const char* /*nach*/) {
    fs::create_directory(von);
    std::ofstream(fs::path(von) / "brief.txt") << "brief";
    errno = EPERM;
    return -1;
}

// Nor, without a swap, does a printout replace a folder that appears at its place meanwhile.
TEST_F(Files, LeavesAFolderThatAppearedAtThePlaceWhereTheFileSystemSwapsNoFiles) {
    const OhneTausch ohne({true, false, false, ""});
    const Verknuepfung vorher = setzeVerknuepfung(&ordnerStattVerknuepfung);
    std::error_code ausgabefehler;
    {
        Ablage ablage;
        ablage.druck.emplace(ordner.pfad);
        ablage.druck->schreibe("neu.pdf", "neu");
        EXPECT_THAT(ablage.lege({"neu.pdf"}, ausgabefehler), testing::ElementsAre());
        EXPECT_EQ(ablage.zurueckgelassen(), "");
    }
    setzeVerknuepfung(vorher);
    EXPECT_EQ(ausgabefehler, std::errc::is_a_directory);
    EXPECT_THAT(ordner.dateien(), testing::ElementsAre("neu.pdf"));
    EXPECT_EQ(readFile(pfad("neu.pdf/brief.txt")), "brief");
}

/// The step of a filing at which schritt() raises `signal`, counting from 1.
struct Abbruch {
    int schritt;
    int signal;
    bool ohneTausch;
};

Abbruch abbruch{};
int schritte = 0;

void schritt() {
    if (++schritte == abbruch.schritt) {
        ::raise(abbruch.signal);
    }
}

/// Each move is a step, the signal comes just after it.
int mitSchritten(const char* von, const char* nach, unsigned art) {
    const int antwort = abbruch.ohneTausch ? ohneTausch(von, nach, art) : umbenennen(von, nach, art);
    const int fehler = errno;
    schritt();
    errno = fehler;
    return antwort;
}

/// Files as lege() does, in a process of its own that catches the signals as the program does, and is
/// stopped at the step `an`: answers how it ended.
int legeBisZumAbbruch(const fs::path& ordner, bool nutzdaten, Abbruch an) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        abbruch = an;
        faengtAbbrueche();
        setzeUmbenennung(&mitSchritten);
        setzeVerknuepfung(&verknuepfen);
        {
            std::ofstream(ordner / "alt.pdf") << "alt";
            std::ofstream(ordner / "nutzdaten.xml") << "alt";
            Ablage ablage;
            ablage.druck.emplace(ordner);
            schritt();
            ablage.druck->schreibe("alt.pdf", "neu");
            ablage.druck->schreibe("neu.pdf", "neu");
            schritt();
            ablage.nutzdaten.emplace(ordner);
            schritt();
            // Without it, its move fails, and the printouts are taken back.
            if (nutzdaten) {
                ablage.nutzdaten->schreibe("nutzdaten.xml", "neu");
                schritt();
            }
            ablage.nutzdatenName = "nutzdaten.xml";
            std::error_code ausgabefehler;
            try {
                ablage.lege({"alt.pdf", "neu.pdf"}, ausgabefehler);
            } catch (const HostError&) {
                schritt();
            }
            schritt();
        }
        schritt();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    return status;
}

// Stopped by SIGINT, SIGTERM or SIGHUP at any step of a filing, the program leaves the folder as it was, or
// wholly filed, with no folder of its own in it, and ends by that signal. A signal that comes while the files
// move waits until they have all taken their places, or all gone back.
TEST_F(Files, LeavesTheFolderAsItWasOrWhollyFiledWhereASignalStopsTheFiling) {
    constexpr int SIGNALE[] = {SIGINT, SIGTERM, SIGHUP};
    for (const bool ohneTausch : {false, true}) {
        for (const bool ohneVerknuepfung : {false, true}) {
            tauschlos = {false, ohneVerknuepfung, false, ""};
            for (const bool nutzdaten : {true, false}) {
                int schritt = 1;
                for (;; ++schritt) {
                    fs::remove(pfad("neu.pdf"));
                    const int signal = SIGNALE[schritt % 3];
                    const int status =
                        legeBisZumAbbruch(ordner.pfad, nutzdaten, {schritt, signal, ohneTausch});
                    const std::string wie =
                        concat(ohneTausch ? "without swaps, " : "", ohneVerknuepfung ? "without links, " : "",
                               nutzdaten ? "filed" : "taken back", ", signal ", signal, " at step ", schritt);
                    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
                        break;
                    }
                    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << wie << ": " << status;
                    const std::map<std::string, std::string> jetzt = inhalt(ordner.pfad);
                    EXPECT_TRUE(jetzt == VORHER || (nutzdaten && jetzt == NACHHER))
                        << wie << ": " << testing::PrintToString(jetzt);
                }
                // Each move is a step.
                EXPECT_GT(schritt, 6) << ohneTausch << nutzdaten;
            }
        }
    }
}

TEST(EigenerDeskriptor, NamesTheProgramsOwnDescriptorsBySpellingAlone) {
    const std::pair<std::string, std::optional<std::string>> faelle[] = {
        {"/dev/stdout", "standard output"},
        {"/dev/stderr", "standard error"},
        {"/dev/stdin", "standard input"},
        {"/dev/fd/1", "standard output"},
        {"/dev/fd/17", "descriptor 17"},
        {"/proc/self/fd/2", "standard error"},
        {"/proc/thread-self/fd/0", "standard input"},
        {concat("/proc/", ::getpid(), "/fd/4"), "descriptor 4"},
        {"//dev/./fd/../stdout", "standard output"},
        {"/tmp/../dev/stderr", "standard error"},
        {"/dev/stdout2", std::nullopt},
        {"/dev/fd/", std::nullopt},
        {"/dev/fd/1x", std::nullopt},
        {"/dev/null", std::nullopt},
        {"/proc/self/fdinfo/1", std::nullopt},
        {"dev/stdout", std::nullopt},
    };
    for (const auto& [pfad, strom] : faelle) {
        EXPECT_EQ(eigenerDeskriptor(pfad), strom) << pfad;
    }
}

}  // namespace
}  // namespace tarvik::host
