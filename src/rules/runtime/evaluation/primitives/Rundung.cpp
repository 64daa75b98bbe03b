#include "rules/base/Texte.h"
#include "rules/runtime/evaluation/RegelKontext.h"

namespace vaduravozu_22_0 {

namespace {

/// Null, after a log line, for a set of any other size than one.
const RationalNumber* einzige(const Zahlenmenge& zahlen, std::string_view operation,
                              const ValidationLogger& logger) {
    if (zahlen.size() == 1) {
        return &*zahlen.begin();
    }
    if (logger.isErrorEnabled()) {
        logger.error(concat(operation,
                            "() hat eine leere Liste oder eine Liste mit mehr als einem Element bekommen."));
    }
    return nullptr;
}

RationalNumber rundeFeld(RegelKontext& kontext, const IIdentifier& feld, int stellen, Rundungsart art) {
    const std::string_view text = kontext.wert(feld);
    return text.empty() ? RationalNumber() : RationalNumber(text).runde(stellen, art);
}

}  // namespace

RationalNumber RegelKontext::abrunden(RationalNumber zahl, int stellen) {
    return zahl.runde(stellen, Rundungsart::ABRUNDEN);
}

RationalNumber RegelKontext::abrunden(const IIdentifier& feld, int stellen) {
    return rundeFeld(*this, feld, stellen, Rundungsart::ABRUNDEN);
}

RationalNumber RegelKontext::abrundenOp(const Zahlenmenge& zahlen, int stellen) const {
    const RationalNumber* element = einzige(zahlen, "abrundenOp", logger_);
    return element == nullptr ? RationalNumber() : abrunden(*element, stellen);
}

RationalNumber RegelKontext::aufrunden(RationalNumber zahl, int stellen) {
    return zahl.runde(stellen, Rundungsart::AUFRUNDEN);
}

RationalNumber RegelKontext::aufrunden(const IIdentifier& feld, int stellen) {
    return rundeFeld(*this, feld, stellen, Rundungsart::AUFRUNDEN);
}

RationalNumber RegelKontext::aufrundenOP(const Zahlenmenge& zahlen, int stellen) const {
    const RationalNumber* element = einzige(zahlen, "aufrundenOP", logger_);
    return element == nullptr ? RationalNumber() : aufrunden(*element, stellen);
}

RationalNumber RegelKontext::runden(RationalNumber zahl, int stellen) {
    return zahl.runde(stellen, Rundungsart::KAUFMAENNISCH);
}

RationalNumber RegelKontext::runden(const IIdentifier& feld, int stellen) {
    return rundeFeld(*this, feld, stellen, Rundungsart::KAUFMAENNISCH);
}

RationalNumber RegelKontext::rundenOp(const Zahlenmenge& zahlen, int stellen) const {
    const RationalNumber* element = einzige(zahlen, "rundenOp", logger_);
    return element == nullptr ? RationalNumber() : runden(*element, stellen);
}

RationalNumber RegelKontext::abs(const IIdentifier& feld) {
    return vaduravozu_22_0::abs(zahl(feld));
}

RationalNumber RegelKontext::absOp(const Zahlenmenge& zahlen) const {
    const RationalNumber* element = einzige(zahlen, "absOp", logger_);
    return element == nullptr ? RationalNumber() : vaduravozu_22_0::abs(*element);
}

}  // namespace vaduravozu_22_0
