#pragma once

#include <string_view>

/// The namespace URIs of the documents that the framework writes. They are settings of the build.
namespace tarvik::pomu2 {

inline constexpr std::string_view ERKL_SCHEMA_NAMESPACE = TARVIK_DECLARATION_NAMESPACE;
inline constexpr std::string_view ERGEBNIS_NAMESPACE = TARVIK_RESULT_NAMESPACE;
inline constexpr std::string_view AUSWAHLLISTEN_NAMESPACE = TARVIK_SELECT_LIST_NAMESPACE;

}  // namespace tarvik::pomu2
