#pragma once

#include <stdexcept>
#include <string_view>

#include "rules/base/meta/IMetaEntity.h"
#include "util/text/Concat.h"

/// Checks of the parameters of getWertParams. Each throws std::runtime_error where it fails.
namespace vaduravozu_22_0 {

inline const boost::any& einzigerParameter(const MetaParameter& parameter) {
    if (parameter.size() != 1) {
        throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    }
    return parameter.front();
}

/// Null where there is none.
inline const boost::any* optionalerParameter(const MetaParameter& parameter) {
    if (parameter.size() > 1) {
        throw std::runtime_error(
            "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    }
    return parameter.empty() ? nullptr : &parameter.front();
}

/// `erwartet` ends the message, so it brings its own closing bracket.
[[noreturn]] inline void wirfFalschenDatentyp(std::string_view erwartet) {
    throw std::runtime_error(tarvik::concat("Falscher Datentyp fuer Parameter (erwartet: ", erwartet));
}

template <typename T>
const T& parameterAls(const boost::any& parameter, std::string_view erwartet) {
    const T* wert = boost::any_cast<T>(&parameter);
    if (wert == nullptr) {
        wirfFalschenDatentyp(erwartet);
    }
    return *wert;
}

}  // namespace vaduravozu_22_0
