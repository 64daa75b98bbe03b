#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace tarvik {

/// The pieces of `text` between the `delimiter`s, as views into `text`. Empty pieces stay, so there is always
/// at least one.
inline std::vector<std::string_view> splitViews(std::string_view text, char delimiter) {
    std::vector<std::string_view> pieces;
    pieces.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), delimiter)) + 1);
    for (std::size_t end = text.find(delimiter); end != std::string_view::npos; end = text.find(delimiter)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace tarvik
