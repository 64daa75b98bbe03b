#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

/// Whole files at once, each within a stated limit. Each function throws HostError with a reason that names
/// the file.
namespace tarvik::host {

/// A declaration of this form stays under 1 MB even at its most rows.
inline constexpr std::size_t DECLARATION_LIMIT = std::size_t{64} << 20;
/// For the tax-office data and a print template.
inline constexpr std::size_t SETTINGS_FILE_LIMIT = std::size_t{16} << 20;

/// Any file that can be read, a FIFO or a device too, with at most `limit` bytes. A FIFO blocks until its
/// writer comes, as it would for any reader; a larger input is refused once `limit` bytes have been read.
std::string readFile(const std::filesystem::path& path, std::size_t limit = DECLARATION_LIMIT);
std::string readStandardInput(std::size_t limit = DECLARATION_LIMIT);
/// A file that a setting names: it must be a regular file, seen through any symbolic link, with at most
/// SETTINGS_FILE_LIMIT bytes. Anything else is refused at once, without blocking.
std::string readSettingsFile(const std::filesystem::path& path);
/// Unbuffered, so that a failure is known on return.
void writeStandardOutput(std::string_view bytes);

/// The call with which a Zwischenordner moves a file: renameat2 on two paths with the flags `art`, answering
/// 0, or -1 with errno set.
using Umbenennung = int (*)(const char* von, const char* nach, unsigned art);
/// Puts `umbenennung` in the place of the system's call for every Zwischenordner, and answers the call that
/// it replaces. Only a test does, to make a move fail; no Zwischenordner may be at work meanwhile.
Umbenennung setzeUmbenennung(Umbenennung umbenennung);
/// The call with which a Zwischenordner keeps an earlier file where the file system swaps none: a hard link
/// `nach` to the entry `von` itself, also where that is a symbolic link, answering 0, or -1 with errno set.
using Verknuepfung = int (*)(const char* von, const char* nach);
/// As setzeUmbenennung, for that call.
Verknuepfung setzeVerknuepfung(Verknuepfung verknuepfung);

/// A new folder in the folder `ziel`, where files are made under their final names and then moved out into
/// `ziel` together: until then, nothing in `ziel` has changed. The folder goes with all that is still in it,
/// unless something of the user's could not go back (see getZurueckgelassen): then it stays as it is.
class Zwischenordner {
public:
    /// Throws HostError where `ziel` has no room for it, saying that `was` cannot be written into it.
    explicit Zwischenordner(const std::filesystem::path& ziel, std::string_view was = "");
    ~Zwischenordner();
    Zwischenordner(const Zwischenordner&) = delete;
    Zwischenordner& operator=(const Zwischenordner&) = delete;

    const std::filesystem::path& getZiel() const { return ziel_; }
    const std::filesystem::path& getPfad() const { return pfad_; }
    /// Writes a new file of this folder.
    void schreibe(const std::filesystem::path& name, std::string_view bytes) const;
    /// Moves the file `name` of this folder into `ziel`, in place of any file of that name there, and answers
    /// why it could not. The file it replaces stays in this folder, so that nimmZurueck can put it back: the
    /// two swap places where the file system can swap files; on one that cannot, the earlier file is first
    /// linked here, or else moved here, and put back where the move fails. A folder at that place is not
    /// replaced; one that appears there meanwhile, and cannot be swapped back, is kept here instead, as is an
    /// earlier file that cannot go back after a failed move.
    std::error_code verschiebe(const std::filesystem::path& name) const;
    /// Undoes verschiebe(name): the file that it replaced takes its place again, or else the place is left
    /// empty. Where it cannot go back, the new file stays at the place, and the earlier one is kept here.
    void nimmZurueck(const std::filesystem::path& name) const noexcept;
    /// What of the user's could not go back to its place, where verschiebe or nimmZurueck failed to return
    /// it, and where it is kept now, as clauses that each begin with "; ": empty where everything went back.
    const std::string& getZurueckgelassen() const { return zurueckgelassen_; }

private:
    std::filesystem::path ziel_;
    std::filesystem::path pfad_;
    // Written by the const moves, which Ablage::lege makes: what they could not undo is no state of the
    // filing, but a note for its message and a word to the destructor.
    mutable bool behalten_ = false;
    mutable std::string zurueckgelassen_;
    // The folder's mark for a signal that ends the program meanwhile (see Abbruch.h).
    int marke_ = -1;

    /// Where the earlier file at `name` waits on a file system that swaps no files: under a name that no
    /// file of the folder bears, as each printout's ends in ".pdf" and a payload's folder holds one file.
    std::filesystem::path beiseite(const std::filesystem::path& name) const;
    /// verschiebe(name) without a swap.
    std::error_code ersetze(const std::filesystem::path& name) const;
    /// Notes that the user's file `name` could not go back to `ziel_` for the reason in errno, and is kept at
    /// `wo` in this folder.
    void behalte(const std::filesystem::path& name, const std::filesystem::path& wo) const noexcept;
};

}  // namespace tarvik::host
