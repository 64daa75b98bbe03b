/*
 * Checks the host's settings, completes them and offers them to the plugin through factories for
 * two kinds of object. One reads values from a shared, constant map; the other tests and reads the
 * file whose path was set on it before. Failures to find or read something reach the plugin as
 * return values.
 */
#include "host/Einstellungen.h"

#include <charconv>
#include <filesystem>
#include <utility>

#include "host/AsHostError.h"
#include "host/Files.h"
#include "host/HostError.h"
#include "platform/plugin2/HostObjekte.h"
#include "platform/print2/PrintEngine.h"
#include "util/text/Ascii.h"
#include "util/text/Concat.h"

namespace tarvik::host {
namespace {

class EinstellungenObjekt final : public iface::IEinstellungen {
public:
    explicit EinstellungenObjekt(std::shared_ptr<const Einstellungen> werte) : werte_(std::move(werte)) {}

    int leseText(std::string_view schluessel, std::string& wert) const override {
        // For an unknown key `wert` keeps what the caller put there.
        const auto eintrag = werte_->find(schluessel);
        if (eintrag == werte_->end()) {
            return NICHT_GELESEN;
        }
        wert = eintrag->second;
        return GELESEN;
    }

    int leseZahl(std::string_view schluessel, int& wert) const override {
        std::string text;
        // The result can be ignored: a missing key leaves `text` empty, and from_chars reports an
        // error for that.
        leseText(schluessel, text);
        const char* ende = text.data() + text.size();
        int zahl = 0;
        const auto [rest, fehler] = std::from_chars(text.data(), ende, zahl);
        // The whole text must be a number that fits an int: "12" and "-5" are read, "12x" and "
        // 12" are not. `wert` changes only on success.
        if (fehler != std::errc() || rest != ende) {
            return NICHT_GELESEN;
        }
        wert = zahl;
        return GELESEN;
    }

private:
    static constexpr int GELESEN = 0;
    static constexpr int NICHT_GELESEN = 1;

    std::shared_ptr<const Einstellungen> werte_;
};

class FileSystemObject final : public iface::IFileSystemObject {
public:
    void setPfad(std::string_view pfad) override { pfad_ = pfad; }

    int pruefePfad() const override {
        // With an error code the test does not throw on a file system error, and a path that
        // cannot be examined counts as no file.
        std::error_code ignored;
        return std::filesystem::is_regular_file(pfad_, ignored) ? IST_DATEI : KEINE_DATEI;
    }

    bool leseDatei(std::string& inhalt) const override {
        try {
            // Assigned only once the file has been read, so `inhalt` is unchanged when false is
            // returned.
            inhalt = readSettingsFile(pfad_);
            return true;
        } catch (const HostError&) {
            return false;
        }
    }

private:
    static constexpr int KEINE_DATEI = 0;

    std::filesystem::path pfad_;
};

}  // namespace

// Returns the reason why a value is refused, or an empty string where it is accepted.
std::string checkSetting(std::string_view schluessel, std::string_view wert) try {
    if (schluessel == FEHLER_MAX) {
        int zahl = 0;
        const auto [rest, fehler] = std::from_chars(wert.data(), wert.data() + wert.size(), zahl);
        // from_chars alone would take "-5", which the digit test refuses. A row of digits too
        // large for an int, such as 99999999999, passes that test but sets `fehler`.
        const bool gueltig = !wert.empty() && ascii::allDigits(wert) && fehler == std::errc();
        return gueltig ? "" : "a whole number of 0 or more is expected";
    }
    // A print template may stand in the setting itself, and announces itself as the plugin sees it.
    const bool vorlagentext = schluessel == DRUCKVORLAGE && wert.find("<?xml") != std::string_view::npos;
    if (schluessel == DRUCKVORLAGE || schluessel == FINANZAMTSDATEN) {
        if (wert.empty() || vorlagentext) {
            return "";
        }
        try {
            // Reads the file only to learn whether it can be read; the content is dropped, and the
            // error's text becomes the answer.
            readSettingsFile(std::string(wert));
            return "";
        } catch (const HostError& fehler) {
            return fehler.what();
        }
    }
    if (schluessel == SCHRIFTORDNER) {
        // Its files are looked for when a printout needs them, and one that is missing is named then.
        return wert.empty() ? "the path of a folder is expected" : "";
    }
    return concat("the host knows only the settings ", FEHLER_MAX, ", ", DRUCKVORLAGE, ", ", FINANZAMTSDATEN,
                  " and ", SCHRIFTORDNER);
} catch (...) {
    rethrowAsHostError();
}

Einstellungen withDefaults(Einstellungen einstellungen) {
    // emplace leaves an existing key alone, so a given value wins, even an empty one. eingabenVon
    // relies on all four keys being present afterwards.
    einstellungen.emplace(FEHLER_MAX, "0");
    einstellungen.emplace(DRUCKVORLAGE, "");
    einstellungen.emplace(FINANZAMTSDATEN, "");
    einstellungen.emplace(SCHRIFTORDNER, print2::STANDARD_SCHRIFTORDNER);
    return einstellungen;
}

void offerHostObjekte(std::shared_ptr<const Einstellungen> einstellungen) {
    // Each object made here shares ownership of the map, so the values live as long as the factory
    // or any such object. The pointer must not be null, as leseText dereferences it unchecked.
    iface::setFactoryFunc(iface::FactoryId::EINSTELLUNGEN, [werte = std::move(einstellungen)] {
        return std::make_unique<EinstellungenObjekt>(werte);
    });
    // Every call makes a new object, so users do not overwrite each other's path.
    iface::setFactoryFunc(iface::FactoryId::FILE_SYSTEM_OBJECT,
                          [] { return std::make_unique<FileSystemObject>(); });
}

}  // namespace tarvik::host
