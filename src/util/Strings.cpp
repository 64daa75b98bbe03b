#include "util/Strings.h"

#include <algorithm>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

#include "util/Characters.h"
#include "util/text/Ascii.h"
#include "util/text/Concat.h"
#include "util/text/Latin9.h"

namespace tarvik::util {

namespace {

constexpr std::size_t NPOS = std::string_view::npos;

template <typename Predicate>
std::string keepIf(std::string_view text, Predicate keep) {
    std::string result(text);
    std::erase_if(result, [&](char c) { return !keep(c); });
    return result;
}

std::string mapped(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), map);
    return result;
}

/// Shields this thread, for as long as the object lives, from a locale that the host may have set.
class ClassicLocale {
public:
    ClassicLocale() = default;
    ClassicLocale(const ClassicLocale&) = delete;
    ClassicLocale& operator=(const ClassicLocale&) = delete;
    ~ClassicLocale() {
        uselocale(previous_);
        if (classic_ != nullptr) {
            freelocale(classic_);
        }
    }

private:
    locale_t classic_ = newlocale(LC_ALL_MASK, "C", nullptr);
    locale_t previous_ = uselocale(classic_);
};

}  // namespace

std::string trim(std::string_view text, std::string_view set) {
    return std::string(trimView(text, set));
}

std::string trimLeft(std::string_view text, std::string_view set) {
    return dropLeft(text, text.find_first_not_of(set));
}

std::string trimRight(std::string_view text, std::string_view set) {
    return left(text, text.find_last_not_of(set) + 1);
}

std::string& trimInPlace(std::string& text, std::string_view set) {
    return trimLeftInPlace(trimRightInPlace(text, set), set);
}

std::string& trimLeftInPlace(std::string& text, std::string_view set) {
    return text.erase(0, text.find_first_not_of(set));
}

std::string& trimRightInPlace(std::string& text, std::string_view set) {
    return text.erase(text.find_last_not_of(set) + 1);
}

std::string toLower(std::string_view text) {
    return mapped(text, ascii::toLower);
}

std::string toUpper(std::string_view text) {
    return mapped(text, ascii::toUpper);
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
    return toLower(a).compare(toLower(b));
}

std::string left(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, count));
}

std::string right(std::string_view text, std::size_t count) {
    return std::string(text.substr(text.size() - std::min(count, text.size())));
}

std::string dropLeft(std::string_view text, std::size_t count) {
    return std::string(text.substr(std::min(count, text.size())));
}

std::string dropRight(std::string_view text, std::size_t count) {
    return left(text, text.size() - std::min(count, text.size()));
}

std::string before(std::string_view text, std::string_view delimiter) {
    return left(text, text.find(delimiter));
}

std::string fromFirst(std::string_view text, std::string_view delimiter) {
    const std::size_t position = text.find(delimiter);
    return dropLeft(text, position == NPOS ? 0 : position);
}

std::string beforeLast(std::string_view text, std::string_view delimiter) {
    return left(text, text.rfind(delimiter));
}

std::string afterLast(std::string_view text, std::string_view delimiter) {
    const std::size_t position = delimiter.empty() ? NPOS : text.rfind(delimiter);
    return dropLeft(text, position == NPOS ? 0 : position + delimiter.size());
}

std::size_t findLast(std::string_view text, std::string_view part) {
    return text.rfind(part);
}

int findWithin(std::string_view text, std::string_view part, std::size_t count) {
    const std::size_t position = count == 0 ? NPOS : text.substr(0, count).find(part);
    return position == NPOS ? -1 : static_cast<int>(position);
}

int findWithin(const char* text, const char* part, std::size_t count) {
    if (text == nullptr || part == nullptr) {
        return -1;
    }
    return findWithin(std::string_view(text, strnlen(text, count)), part, count);
}

std::string reverse(std::string_view text) {
    return {text.rbegin(), text.rend()};
}

bool startsWith(std::string_view text, std::string_view part) {
    return text.starts_with(part);
}

bool endsWith(std::string_view text, std::string_view part) {
    return text.ends_with(part);
}

std::string ensurePrefix(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix) ? std::string(text) : concat(prefix, text);
}

std::string ensureSuffix(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix) ? std::string(text) : concat(text, suffix);
}

std::string cutBeforeFirst(std::string& text, char delimiter) {
    std::string piece = cutLeft(text, text.find(delimiter));
    text.erase(0, 1);
    return piece;
}

std::string cutAfterLast(std::string& text, char delimiter) {
    const std::size_t position = text.rfind(delimiter);
    if (position == NPOS) {
        return std::exchange(text, {});
    }
    std::string piece = text.substr(position + 1);
    text.erase(position);
    return piece;
}

std::string cutLeft(std::string& text, std::size_t count) {
    std::string piece = left(text, count);
    text.erase(0, piece.size());
    return piece;
}

std::string cutRight(std::string& text, std::size_t count) {
    std::string piece = right(text, count);
    text.erase(text.size() - piece.size());
    return piece;
}

std::vector<std::string> split(std::string_view text, std::string_view set) {
    std::vector<std::string> pieces;
    for (std::size_t end = text.find_first_of(set); end != NPOS; end = text.find_first_of(set)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

void splitOnce(std::string_view delimiter, std::string_view text, std::string& head, std::string& tail) {
    // Both pieces are copied first because `text` may point into `head` or `tail`.
    std::string first = before(text, delimiter);
    std::string rest = dropLeft(text, first.size() + delimiter.size());
    head = std::move(first);
    tail = std::move(rest);
}

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    std::string result;
    result.reserve(text.size());
    if (!search.empty()) {
        for (std::size_t position = text.find(search); position != NPOS; position = text.find(search)) {
            result.append(text.substr(0, position)).append(replacement);
            text.remove_prefix(position + search.size());
        }
    }
    result.append(text);
    return result;
}

std::string eraseAll(std::string_view text, std::string_view part) {
    // Erasing at the end of what has been kept also catches the new occurrences, in a single pass.
    std::string result;
    for (const char c : text) {
        result += c;
        if (result.ends_with(part)) {
            result.resize(result.size() - part.size());
        }
    }
    return result;
}

std::string eraseAll(std::string_view text, char character) {
    return keepIf(text, [character](char c) { return c != character; });
}

std::string eraseChars(std::string_view text, std::string_view set) {
    return keepIf(text, [set](char c) { return set.find(c) == NPOS; });
}

std::string& eraseCharsInPlace(std::string& text, std::string_view set) {
    return text = eraseChars(text, set);
}

std::string keepLettersAndDigits(std::string_view text) {
    return keepIf(text, isAsciiLetterOrDigit);
}

std::string keepLettersDigitsUmlauts(std::string_view text) {
    static constexpr std::string_view UMLAUTS = "ÄÖÜäöüß"_latin9;
    return keepIf(text, [](char c) { return isAsciiLetterOrDigit(c) || UMLAUTS.find(c) != NPOS; });
}

std::string padLeft(std::string_view text, std::size_t width, char fill) {
    std::string result(width - std::min(width, text.size()), fill);
    result.append(text);
    return result;
}

std::string padRight(std::string_view text, std::size_t width, char fill) {
    std::string result(text);
    result.resize(std::max(width, text.size()), fill);
    return result;
}

std::string joinAlternatives(const std::vector<std::string>& alternatives) {
    if (alternatives.empty()) {
        return "{ leer! }";
    }
    std::string result = alternatives.front();
    for (std::size_t i = 1; i < alternatives.size(); ++i) {
        result += i + 1 == alternatives.size() ? " oder " : ", ";
        result += alternatives[i];
    }
    return result;
}

std::string formatString(unsigned maxLength, const char* format, ...) {
    if (format == nullptr) {
        return {};
    }
    const ClassicLocale locale;
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    if (length <= 0 || static_cast<unsigned>(length - 1) > maxLength) {
        return {};
    }

    std::string result(static_cast<std::size_t>(length), '\0');
    va_start(arguments, format);
    std::vsnprintf(result.data(), result.size() + 1, format, arguments);
    va_end(arguments);
    return result;
}

}  // namespace tarvik::util
