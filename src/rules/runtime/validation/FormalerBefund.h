#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/base/IMetaDataValidierung.h"

/// The formal checks that hold for every field, whatever its format. Each answers its first finding.
namespace vaduravozu_22_0 {

struct FormalerBefund {
    std::string_view fehlerId;
    std::string text;  ///< with "<fieldName>" in place of the field's designation
    bool protokollieren = true;
};

/// The number of indices, then that each is positive, then that none is above its level's maximum.
std::optional<FormalerBefund> pruefeIndizes(const IIdentifier& feld, const FeldInfo& info);
std::optional<FormalerBefund> pruefeUsb(int usb, const FeldInfo& info);
/// Not empty, only characters of `zeichensatz`, and no blank at either end.
std::optional<FormalerBefund> pruefeZeichen(std::string_view wert, const std::vector<bool>& zeichensatz);

/// The text that says that `feld` has another number of indices than its field has levels.
std::string falscheAnzahlIndices(const IIdentifier& feld, const FeldInfo& info);

}  // namespace vaduravozu_22_0
