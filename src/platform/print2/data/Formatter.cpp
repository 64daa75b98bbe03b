#include "platform/print2/data/Formatter.h"

#include <algorithm>

#include "util/NumberText.h"
#include "util/Strings.h"

namespace tarvik::print2::businesslogic::formatter {
namespace {

std::string asItIs(const FieldContext& context) {
    return context.getField().getWert();
}

std::string amount(const FieldContext& context) {
    constexpr std::size_t GROUP = 3;
    constexpr std::string_view DIGITS = "0123456789";
    const std::string& wert = context.getField().getWert();
    if (!util::isDecimalNumber(wert) || wert.find_first_of(DIGITS) == std::string::npos) {
        return wert;
    }
    const std::string number = util::normalizeNumber(wert);
    const std::size_t first = number.find_first_of(DIGITS);
    // Without a comma, npos is cut down to the length, so the whole number is grouped.
    const std::size_t comma = std::min(number.find(','), number.size());
    std::string text;
    for (std::size_t i = 0; i < number.size(); ++i) {
        // A point goes in where a multiple of three characters is left before the comma, but not
        // ahead of the first digit. In "-1234567,89" `first` is 1 and `comma` is 8, so points come
        // at 2 and 5: "-1.234.567,89".
        if (i > first && i < comma && (comma - i) % GROUP == 0) {
            text += '.';
        }
        text += number[i];
    }
    return text;
}

std::string enumeration(const FieldContext& context) {
    const DataField& field = context.getField();
    const iface::IPrintDaten* daten = context.getPrintDaten();
    // Without print data there is no display text to ask for, so the stored value is printed.
    return daten == nullptr ? field.getWert()
                            : daten->getOberflaechenwert(field.getKennung(), field.getWert());
}

std::string yes(const FieldContext& context) {
    const std::string& wert = context.getField().getWert();
    const std::string_view code = util::trimView(wert);
    // The comparison ignores surrounding blanks, but an unknown value is returned with them.
    return code == "X" || code == "1" ? "Ja" : wert;
}

std::string yesOrNo(const FieldContext& context) {
    // An empty value goes on to yes() and stays empty; it does not become "Nein".
    return util::trimView(context.getField().getWert()) == "2" ? "Nein" : yes(context);
}

struct Entry {
    std::string_view typeId;
    Formatter formatter;
};

// getInstance hands out references to these objects, so they need static storage.
constexpr Formatter PLAIN(asItIs);
constexpr Entry FORMATTERS[] = {
    {"GeldBetragMitCent", Formatter(amount)},
    {"GeldBetragOhneCent", Formatter(amount)},
    {"Enumeration", Formatter(enumeration)},
    {"NichtAbgeschlosseneEnumeration", Formatter(enumeration)},
    {"Ja", Formatter(yes)},
    {"JaNein", Formatter(yesOrNo)},
};

}  // namespace

const Formatter& FormatterFactory::getInstance(std::string_view typeId) {
    for (const Entry& entry : FORMATTERS) {
        if (entry.typeId == typeId) {
            return entry.formatter;
        }
    }
    return PLAIN;
}

}  // namespace tarvik::print2::businesslogic::formatter
