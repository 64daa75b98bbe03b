#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/Befund.h"
#include "host/Plugin.h"

/// What the plugin says, as UTF-8 for people.
namespace tarvik::host {

/// The ISO-8859-15 `text`, in UTF-8 with blanks for its control characters, so that a declaration can neither
/// forge a line nor steer the terminal.
TARVIK_EXPORT std::string displayLine(std::string_view text);

/// The UTF-8 `text` with blanks for its control characters, C1 ones included: displayLine for a text that is
/// UTF-8 already, such as a line that the host's ILogger receives.
TARVIK_EXPORT std::string blankControls(std::string_view text);

/// Why the UTF-8 `text` has no ISO-8859-15 form, such as `character 14, U+2013 "–", is not in ISO-8859-15`:
/// the first byte that begins no character of UTF-8, or else the first character that ISO-8859-15 lacks,
/// counted from 1. A character that shows nothing, or that turns the direction of what follows, is named by
/// its number alone. Empty where `text` has that form.
TARVIK_EXPORT std::string describeNotLatin9(std::string_view text);

/// "600014 field 6000024 row 1: ...", without a line break.
TARVIK_EXPORT std::string describeBefund(const Befund& befund);

/// What a result code or a print2::druckfehler means, such as "the print template is faulty".
TARVIK_EXPORT std::string_view meaningOf(int code);

/// "code 610001002: ...", without a line break.
TARVIK_EXPORT std::string describeCode(int code);

/// The value of the property `name` in properties coded as IProcessingInfoService describes, or nothing.
TARVIK_EXPORT std::optional<std::string> findProperty(std::string_view coded, std::string_view name);

/// Versions, registrations and processing properties, one on each line.
TARVIK_EXPORT std::string describePlugin(const PluginInfo& info, std::string_view processingInfo);

}  // namespace tarvik::host
