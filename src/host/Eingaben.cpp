/*
 * Lists the files that a command will read, each with a label for messages, without opening one.
 * Settings are completed with their defaults first, and paths that were not given are replaced by
 * the installed ones.
 */
#include "host/Eingaben.h"

#include "host/HostError.h"
#include "host/Installation.h"
#include "platform/print2/output/FontFiles.h"
#include "util/text/Concat.h"

namespace tarvik::host {

std::vector<Eingabe> eingabenVon(const Invocation& invocation) {
    std::vector<Eingabe> eingaben{{"the declaration's path", invocation.file}};
    // The lookups below dereference find without a check, which holds only because withDefaults
    // enters every key used here.
    const Einstellungen einstellungen = withDefaults(invocation.einstellungen);
    const auto nenne = [&](std::string_view was, const std::filesystem::path& pfad) {
        eingaben.push_back({concat("the path of ", was, ' ', pfad.native()), pfad});
    };
    // A print template may stand in the setting itself.
    if (const std::string& vorlage = einstellungen.find(DRUCKVORLAGE)->second;
        !vorlage.empty() && vorlage.find("<?xml") == std::string::npos) {
        nenne("the print template", vorlage);
    }
    // Where the program's place is unknown, the host cannot load what lies beside it, and says so then.
    const auto nenneInstalliert = [&](std::string_view was, const std::filesystem::path& gegeben,
                                      std::filesystem::path (*installiert)()) {
        // `installiert` runs only where no path was given. If it throws HostError, this one entry
        // is left out and the rest of the list still gets built.
        try {
            nenne(was, gegeben.empty() ? installiert() : gegeben);
        } catch (const HostError&) {
        }
    };
    nenneInstalliert("the tax-office data", einstellungen.find(FINANZAMTSDATEN)->second,
                     installedFinanzamtsdatenPath);
    nenneInstalliert("the plugin", invocation.plugin, defaultPluginPath);
    const print2::FontFiles fonts{einstellungen.find(SCHRIFTORDNER)->second};
    // The cast relies on the fonts being numbered from 0 without gaps up to FONT_COUNT.
    for (std::size_t font = 0; font < print2::FONT_COUNT; ++font) {
        nenne("the font file", fonts.of(static_cast<print2::Font>(font)));
    }
    return eingaben;
}

}  // namespace tarvik::host
