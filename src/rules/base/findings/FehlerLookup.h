#pragma once

#include <string_view>

namespace vaduravozu_22_0 {

/// Stands in a template for the field's designation, between two "$" that stay in the message.
inline constexpr std::string_view PLATZHALTER_FELDNAME = "<fieldName>";

/// The message templates of the formal errors, as static texts. The format that reports an error fills in
/// the placeholders, such as "<maxLength>". Id 0 gives the empty text; what has no template throws
/// std::runtime_error.
class DefaultFehlerLookup {
public:
    virtual ~DefaultFehlerLookup() = default;

    /// The formats' errors, numbered 1 to 68.
    virtual std::string_view getFormalFehlertext(int fehlerId) const;
    /// The predefined types' errors, by message key (Meldungsschluessel.h) and id (FehlerIds.h).
    virtual std::string_view getVordefiniertFehlertext(std::string_view errorKey, int fehlerId) const;
};

/// The wording for the source data of a value transfer, which nobody has typed in.
class QuendFehlerLookup final : public DefaultFehlerLookup {
public:
    std::string_view getFormalFehlertext(int fehlerId) const override;
    std::string_view getVordefiniertFehlertext(std::string_view errorKey, int fehlerId) const override;
};

/// The shared instance of one of the two.
const DefaultFehlerLookup& fehlerLookup(bool quendTexte);

}  // namespace vaduravozu_22_0
