#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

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

/// Adds the default of each setting above that is missing.
Einstellungen withDefaults(Einstellungen einstellungen);

/// From now on, a plugin that asks for settings gets these, and one that asks for a file gets it.
void offerHostObjekte(std::shared_ptr<const Einstellungen> einstellungen);

}  // namespace tarvik::host
