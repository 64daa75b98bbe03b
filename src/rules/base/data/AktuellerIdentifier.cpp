/*
 * Serves the cheap reads from a stored view and takes the full identifier from the wrapper at most
 * once, at construction under trace, otherwise on first need.
 */
#include "rules/base/data/AktuellerIdentifier.h"

namespace vaduravozu_22_0 {

// identifier_ is declared before sicht_, so it is already set when sicht_ tests it.
AktuellerIdentifier::AktuellerIdentifier(const FeldWerteIteratorWrapper& werte)
    : werte_(werte),
      identifier_(werte.isTraceEnabled() ? &werte.getAktuellenIdentifier() : nullptr),
      sicht_(identifier_ != nullptr ? IdentifierSicht::von(*identifier_) : werte.getAktuelleSicht()) {}

const IIdentifier& AktuellerIdentifier::identifier() const {
    if (identifier_ == nullptr) {
        identifier_ = &werte_.getAktuellenIdentifier();
    }
    return *identifier_;
}

}  // namespace vaduravozu_22_0
