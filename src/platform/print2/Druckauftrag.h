#pragma once

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/plugin2/HostObjekte.h"
#include "platform/plugin2/Plugin2.h"
#include "platform/print2/Names.h"

namespace tarvik::print2 {

/// What the host passes to a plugin's print operation as its last argument.
struct TARVIK_EXPORT Druckauftrag : iface::IHostObjekt {
    /// Must exist. Empty for the working directory.
    std::filesystem::path ordner;
    /// Where it is unset, the request decides between preview and final print.
    std::optional<Druckmodus> druckmodus;
    Betriebsmodus betriebsmodus = Betriebsmodus::CLIENT;

    /// The engine adds each file that it has written.
    std::vector<std::filesystem::path> dateien;
    /// Where the engine's last print could not write its file (druckfehler::AUSGABE), the system's reason,
    /// such as "Permission denied"; empty otherwise, also where the printout's name was at fault.
    std::error_code ausgabefehler;
};

/// What erstellePdf answers when it fails. It has then logged why, and has left no file.
namespace druckfehler {
/// The last argument is no Druckauftrag.
inline constexpr int KEIN_DRUCKAUFTRAG = 610501001;
/// The template is malformed, or names a class that nobody has registered.
inline constexpr int DRUCKVORLAGE = 610501002;
/// A print class or the PDF library has thrown, or memory ran out.
inline constexpr int ABBRUCH = 610501003;
/// Why a print answers ABBRUCH where memory ran out.
inline constexpr char SPEICHERMANGEL[] = "Der Druck wurde abgebrochen: Der Speicher reicht nicht aus";
/// The file has no usable name, or could not be written.
inline constexpr int AUSGABE = 610501004;
/// A font file is missing, or is no usable TrueType font.
inline constexpr int SCHRIFT = 610501005;
}  // namespace druckfehler

}  // namespace tarvik::print2
