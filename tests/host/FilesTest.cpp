#include <chrono>
#include <fstream>

#include <gmock/gmock.h>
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

TEST_F(Files, ReadsUpToItsLimitAndRefusesMoreAtOnce) {
    EXPECT_EQ(readFile(sparse(pfad("gerade"), DECLARATION_LIMIT)).size(), DECLARATION_LIMIT);
    EXPECT_EQ(readSettingsFile(sparse(pfad("knapp"), SETTINGS_FILE_LIMIT)).size(), SETTINGS_FILE_LIMIT);

    const auto beginn = std::chrono::steady_clock::now();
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
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::seconds(1));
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

}  // namespace
}  // namespace tarvik::host
