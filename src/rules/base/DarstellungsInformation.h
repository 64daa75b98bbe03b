#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace vaduravozu_22_0 {

/// The display settings of a run (separators, yes/no texts, ...) as texts under a key and a qualifier.
class DarstellungsInformation {
public:
    using Eintraege = std::map<std::pair<std::string, std::string>, std::string>;

    /// Replaces an earlier value. Throws std::runtime_error for an empty key.
    void setWert(std::string_view schluessel, std::string_view qualifizierer, std::string_view wert);
    /// The text "null" where nothing is set.
    const std::string& getWert(std::string_view schluessel, std::string_view qualifizierer = {}) const;
    const Eintraege& getEintraege() const { return eintraege_; }

private:
    Eintraege eintraege_;
};

}  // namespace vaduravozu_22_0
