/*
 * Puts a checked and traceable front on a borrowed or generated stream of field values. Whether an
 * entry is present is asked of the iterator at construction and after each move, then answered
 * from hatEintrag_, and the reads of the current element test that flag before they touch the
 * iterator.
 */
#include "rules/base/data/FeldWerteIteratorWrapper.h"

#include <sstream>
#include <stdexcept>
#include <utility>

#include "rules/base/Texte.h"

namespace vaduravozu_22_0 {
namespace {

// Streaming a const void* prints the address, which lets trace lines about the same iterator be
// matched.
std::string adresse(const void* objekt) {
    std::ostringstream text;
    text << objekt;
    return text.str();
}

}  // namespace

// The iterator must not be null, since hasNext is called on it in the initializer list, after
// iterator_ has taken ownership.
FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator)
    : logger_(logger),
      iterator_(std::move(iterator)),
      trace_(logger != nullptr && logger->isTraceEnabled()),
      hatEintrag_(iterator_->hasNext()) {
    if (trace_) {
        logger_->trace(concat("Neuer FeldWerteIteratorWrapper fuer iterator @", adresse(iterator_.get())));
    }
}

void FeldWerteIteratorWrapper::next() {
    if (trace_) {
        logger_->trace(concat("FeldWerteIterator @", adresse(iterator_.get()), " wird weitergeschaltet."));
    }
    // The flag must be refreshed after the move, or the reads would judge the new position by the
    // old one.
    iterator_->next();
    hatEintrag_ = iterator_->hasNext();
}

const IIdentifier& FeldWerteIteratorWrapper::getAktuellenIdentifier() const {
    verlangeEintrag();
    const IIdentifier& feld = iterator_->getIdentifier();
    if (trace_) {
        logger_->trace(concat("Aktuelles Element des FeldWerteIterators @", adresse(iterator_.get()),
                              " liefert <", adresse(&feld), ">."));
    }
    return feld;
}

IdentifierSicht FeldWerteIteratorWrapper::getAktuelleSicht() const {
    if (trace_) {
        return IdentifierSicht::von(getAktuellenIdentifier());
    }
    verlangeEintrag();
    return iterator_->getIdentifierSicht();
}

// The log entry depends on the logger, the exception does not.
void FeldWerteIteratorWrapper::meldeFehlendenEintrag() const {
    const std::string meldung =
        concat("Es wird versucht das aktuelle Element fuer den FeldWerteIterator @", adresse(iterator_.get()),
               " abzufragen, aber dieser iterator ist nicht gueltig.");
    if (logger_ != nullptr && logger_->isErrorEnabled()) {
        logger_->error(meldung);
    }
    throw std::runtime_error(meldung);
}

}  // namespace vaduravozu_22_0
