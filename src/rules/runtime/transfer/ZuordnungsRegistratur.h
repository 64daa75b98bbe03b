#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "rules/base/IVRValidator.h"
#include "rules/runtime/transfer/Zuordnungsquelle.h"

namespace vaduravozu_22_0 {

/// The source data types of this process; at first there is none. It has no lock, so sources are registered
/// before the first transfer begins.
class ZuordnungsRegistratur {
public:
    struct Eintrag {
        const Zuordnungsquelle& quelle;
        IVRValidator& validator;
    };

    static ZuordnungsRegistratur& getInstance();

    /// Borrows both, and replaces a source of the same name.
    void registriere(const Zuordnungsquelle& quelle, IVRValidator& validator);
    /// Throws std::runtime_error for a data type that is not registered.
    Eintrag getEintrag(std::string_view datenart) const;

private:
    std::map<std::string, Eintrag, std::less<>> eintraege_;
};

}  // namespace vaduravozu_22_0
