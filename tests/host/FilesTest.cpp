#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <stdio.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace
}  // namespace tarvik::host
