#pragma once

#include <string>
#include <string_view>

/// The printed texts of codes. A code that has none gives "Schlüssel unbekannt".
namespace tarvik::print2 {

/// The code is read as a number. The texts are not those of the form's own list of legal forms.
std::string_view rechtsformText(std::string_view code);

/// The code is compared as a text.
std::string_view religionText(std::string_view code, int veranlagungszeitraum);

/// The code of a denomination that a field of its own spells out.
inline constexpr std::string_view SONSTIGE_RELIGION = "10";
/// The name of that field for the field that holds the code. Empty where there is none.
std::string freieReligionFeld(std::string_view feldName);

}  // namespace tarvik::print2
