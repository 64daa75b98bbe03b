#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/plugin2/Plugin2.h"

namespace tarvik::host {

/// Settings by key. The values reach the plugin byte for byte.
using Einstellungen = std::map<std::string, std::string, std::less<>>;

/// The most findings to report. Default 0, for all.
inline constexpr std::string_view FEHLER_MAX = "validieren.fehler_max";
/// A print template, or its path. Default empty, for the plugin's own.
inline constexpr std::string_view DRUCKVORLAGE = "test.druckvorlage";
/// The path of the tax-office data. Default empty, for the installed file or else the built-in table.
inline constexpr std::string_view FINANZAMTSDATEN = "finanzamtsdaten.datei";
/// The folder of the fonts that a printout embeds. Default print2::STANDARD_SCHRIFTORDNER.
inline constexpr std::string_view SCHRIFTORDNER = "druck.schriftordner";

/// Empty where the host knows `schluessel` and `wert` means what the setting says, or else the reason, in
/// UTF-8. A settings file is read to tell: see readSettingsFile. The plugin has fallbacks for wrong values,
/// but a program that is given them by a person should refuse them.
TARVIK_EXPORT std::string checkSetting(std::string_view schluessel, std::string_view wert);

/// Adds the default of each setting above that is missing.
TARVIK_EXPORT Einstellungen withDefaults(Einstellungen einstellungen);

/// From now on, a plugin that asks for settings gets these, and one that asks for a file gets it.
TARVIK_EXPORT void offerHostObjekte(std::shared_ptr<const Einstellungen> einstellungen);

}  // namespace tarvik::host
