#pragma once

#include <string_view>

/// The names under which engine, print classes and template exchange variables.
namespace tarvik::print2 {

/// A global integer, which holds a Druckmodus.
inline constexpr std::string_view TARVIKPRINT2_CONTEXT_PRINT_MODE = "tarvikprint.druckmodus";
enum class Druckmodus { PREVIEW = 1, LIVE = 2, DEBUG = 3 };

/// A global text, which holds the number of a Betriebsmodus.
inline constexpr std::string_view CONTEXT_KEY_BETRIEBSMODUS = "tarvik.betriebsmodus";
enum class Betriebsmodus { SERVER = 1, CLIENT = 2 };

/// A global text: the Sachbereich of the last printed field that had one.
inline constexpr std::string_view CONTEXT_KEY_LETZTER_SB = "tarvikprint.letzterSachbereich";

/// The fixation exports the name of the file here, without a folder.
inline constexpr std::string_view PRINT_OUTPUT_VAR_FILENAME = "tarvikprint.output.filename";
/// A local text: the points of extra space above the line of a field.
inline constexpr std::string_view PRINT_OUTPUT_VAR_PLATZ_DAVOR = "haru.platzDavor";

// The columns of a printed field.
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_VALUE = "feld.wert";
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_SB = "feld.sb";
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_SBKEY = "feld.sbkey";
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_KZ = "feld.kz";
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_KZVALUE = "feld.kzwert";

/// The properties of a printed field's data item.
struct DataItemSetTarvikData2 {
    static constexpr std::string_view PROPERTY_FELDKENNUNG = "Feldkennung";
    static constexpr std::string_view PROPERTY_KENNZAHL = "Kennzahl";
    static constexpr std::string_view PROPERTY_KENNZAHL_IGNORIERT = "KennzahlIgnoriert";
    static constexpr std::string_view PROPERTY_LFDNR_VORDRUCK = "LfdNrVordruck";
    static constexpr std::string_view PROPERTY_MZI = "Mzi";
    static constexpr std::string_view PROPERTY_SACHBEREICH = "Sachbereich";
    static constexpr std::string_view PROPERTY_SONDERDRUCK = "Sonderdruck";
    static constexpr std::string_view PROPERTY_UNTERSACHBEREICH = "Untersachbereich";
    static constexpr std::string_view PROPERTY_WERT = "Wert";
    static constexpr std::string_view PROPERTY_FORMAT = "Format";
    static constexpr std::string_view PROPERTY_ANZAHLNACHKOMMASTELLEN = "AnzahlNachkommastellen";
    static constexpr std::string_view PROPERTY_FELDFORMAT = "Feldformat";
    static constexpr std::string_view PROPERTY_ERSTE_SEITE_FELD = "ErsteSeiteFeld";
};

}  // namespace tarvik::print2
