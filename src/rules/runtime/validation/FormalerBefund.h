#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/base/IDaten.h"
#include "rules/base/IMetaDataValidierung.h"

/// The formal checks that hold for every field, whatever its format. Each answers its first finding.
namespace vaduravozu_22_0 {

struct FormalerBefund {
    std::string_view fehlerId;
    std::string text;  ///< with "<fieldName>" in place of the field's designation
    bool protokollieren = true;
};

/// The number of indices, then that each is positive, then that none is above its level's maximum.
std::optional<FormalerBefund> pruefeIndizes(const IdentifierSicht& feld, const FeldInfo& info);
inline std::optional<FormalerBefund> pruefeIndizes(const IIdentifier& feld, const FeldInfo& info) {
    return pruefeIndizes(IdentifierSicht::von(feld), info);
}
std::optional<FormalerBefund> pruefeUsb(int usb, const FeldInfo& info);
/// One flag for each byte value: true where a field may hold it. Read byte by byte, as a bit vector is not.
using Zeichentabelle = std::array<bool, 256>;
/// A byte beyond the end of `zeichensatz` is not allowed.
Zeichentabelle zeichentabelle(const std::vector<bool>& zeichensatz);

/// Not empty, only characters of `erlaubt`, and no blank at either end.
std::optional<FormalerBefund> pruefeZeichen(std::string_view wert, const Zeichentabelle& erlaubt);

/// The text that says that `feld` has another number of indices than its field has levels.
std::string falscheAnzahlIndices(const IdentifierSicht& feld, const FeldInfo& info);
inline std::string falscheAnzahlIndices(const IIdentifier& feld, const FeldInfo& info) {
    return falscheAnzahlIndices(IdentifierSicht::von(feld), info);
}

}  // namespace vaduravozu_22_0
