#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik::pomu2 {

/// Gathers select lists, and writes them as one document in the order of their keys.
class AuswahlListenWriter {
public:
    /// A key keeps its first list.
    void add(std::string_view feldkennung, const std::vector<std::string>& codes);
    bool istLeer() const { return listen_.empty(); }
    /// Appends the document, or nothing where there is no list.
    void write(std::string& xml) const;

private:
    std::map<std::string, std::vector<std::string>> listen_;
};

}  // namespace tarvik::pomu2
