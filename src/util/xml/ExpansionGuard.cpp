/*
 * Keeps a running upper bound on what the declared entities and attribute defaults can add, and
 * refuses once it passes a limit. The encoding has to be set before the first entity, since the
 * references in the document are counted once, at that entity. None of the factors ever shrinks,
 * so a refusal holds for every later declaration of the same kind.
 */
#include "util/xml/ExpansionGuard.h"

#include <algorithm>

namespace tarvik::util::xml {

void ExpansionGuard::setEncoding(std::u16string_view encoding) {
    // In other encodings, such as UTF-7 or EBCDIC, a reference need not show as the byte for "&" or "%".
    referencesVisible_ = encoding == u"UTF-8" || encoding == u"US-ASCII" || encoding == u"WINDOWS-1252"
                         || encoding.starts_with(u"UTF-16") || encoding.starts_with(u"ISO-8859-");
}

bool ExpansionGuard::admitEntity(std::u16string_view name, std::u16string_view replacement) {
    if (expansions_.empty()) {
        references_ = countReferencesInDocument();
    }
    const double expansions = countExpansions(replacement);
    // The first declaration of a name stays, as XML has it; a repeated one still counts towards
    // the maxima below.
    expansions_.emplace(name, expansions);
    if (usedBeforeDeclared_.contains(name)) {
        lateFactor_ *= expansions;
    }
    mostExpansions_ = std::max(mostExpansions_, expansions);
    longestReplacement_ = std::max(longestReplacement_, replacement.size());

    // With 10 references, 1,000 expansions at most and no late names, the total of 10,000 passes
    // the first limit; a longest replacement of 1,001 characters makes 10,010,000 and is refused
    // by the second.
    const double total = references_ * mostExpansions_ * lateFactor_;
    return total <= MAX_EXPANSIONS
           && total * static_cast<double>(longestReplacement_) <= MAX_EXPANDED_CHARACTERS;
}

bool ExpansionGuard::admitAttribute(std::u16string_view defaultValue) {
    // Both sums run over all attributes of the DOCTYPE, not over one element; the 100th attribute
    // still passes, the 101st does not.
    defaultCharacters_ += defaultValue.size();
    return ++declaredAttributes_ <= MAX_DECLARED_ATTRIBUTES && defaultCharacters_ <= MAX_DEFAULT_CHARACTERS;
}

double ExpansionGuard::countExpansions(std::u16string_view replacement) {
    // Starts at one for the entity itself: where "a" is known to cause 3, "&a;&a;" gives 1 + 3 + 3
    // = 7.
    double count = 1;
    std::size_t start = replacement.find_first_of(u"&%");
    while (start != std::u16string_view::npos) {
        const std::size_t end = replacement.find_first_of(u"&%;", start + 1);
        if (end != std::u16string_view::npos && replacement[end] == u';') {
            const std::size_t nameStart = replacement[start] == u'%' ? start : start + 1;
            const std::u16string_view name = replacement.substr(nameStart, end - nameStart);
            if (const auto known = expansions_.find(name); known != expansions_.end()) {
                count += known->second;
            } else {
                count += 1;
                usedBeforeDeclared_.emplace(name);
            }
        }
        // Goes on at the character that ended the last try, so that in "&x&a;" the second "&"
        // still begins a reference. Without an end, the search from npos finds nothing and the
        // loop stops.
        start = replacement.find_first_of(u"&%", end);
    }
    return count;
}

double ExpansionGuard::countReferencesInDocument() const {
    // Where references cannot be seen in the bytes, each byte counts as one, which can only raise
    // the bound.
    const auto mayStartOne = [this](char c) { return !referencesVisible_ || c == '&' || c == '%'; };
    return static_cast<double>(std::count_if(document_.begin(), document_.end(), mayStartOne));
}

}  // namespace tarvik::util::xml
