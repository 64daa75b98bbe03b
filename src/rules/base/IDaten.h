#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "rules/base/IIdentifier.h"

namespace vaduravozu_22_0 {

class IMetaFeld;
struct FeldInfo;

/// The parts of an identifier that a check of each value reads, borrowed from whoever holds them.
struct IdentifierSicht {
    const std::string& name;
    int usb;
    std::span<const int> indices;

    /// Borrows from `feld`.
    static IdentifierSicht von(const IIdentifier& feld) {
        return {feld.getName(), feld.getUsb(), feld.getIndices()};
    }
};

/// Walks the values of an IDaten, which must outlive it and stay unchanged meanwhile.
///
/// An iterator needs only the first four operations. Those after them let the validator check each value
/// without copies or lookups where the data can spare them; each has a default built from the four, so
/// every caller gets the same answers from any iterator.
class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;

    /// True while the iterator stands on an entry. The other operations require that.
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    /// Valid until the next move.
    virtual const IIdentifier& getIdentifier() const = 0;
    /// A copy of the current value's text.
    virtual std::string getWert() const = 0;

    /// What getWert gives, valid until the next move and while `puffer` stays unchanged: data that hold the
    /// text lend their own, the default keeps the copy in `puffer`.
    virtual std::string_view getWertSicht(std::string& puffer) const {
        puffer = getWert();
        return puffer;
    }
    /// What getIdentifier gives of the current value, valid until the next move, read without making an
    /// identifier where the data make theirs on demand. Data that keep theirs need not override it.
    virtual IdentifierSicht getIdentifierSicht() const { return IdentifierSicht::von(getIdentifier()); }
    /// The metadata's record of the current value's field, where the data looked it up already: what
    /// getMetaFeld of the metadata they were read for gives for the identifier's name. Null where they keep
    /// none. It lives as long as those metadata, so a caller that may see others must check that it is
    /// theirs.
    virtual const IMetaFeld* getMetaFeld() const { return nullptr; }
    /// As getMetaFeld, where the data vouch that the identifier's name is that record's path; null
    /// otherwise. A caller that finds the record its own then needs not compare the names.
    virtual const IMetaFeld* getMetaFeldDesPfads() const { return nullptr; }
    /// What getFeldInfo of getMetaFeld gives, where the data keep it beside that record, so that a caller
    /// needs not read the record; null where they keep none.
    virtual const FeldInfo* getFeldInfo() const { return nullptr; }
};

/// The field values of one declaration.
class IDaten {
public:
    virtual ~IDaten() = default;

    /// The empty text where the field has no value.
    virtual std::string getWert(const IIdentifier& feld) const = 0;
    /// The text that names the field instance in messages.
    virtual std::string getFeldBezeichner(const IIdentifier& feld) const = 0;
    virtual std::unique_ptr<IDatenIterator> createIterator() const = 0;
    /// Read-only data ignore the call.
    virtual void setWert(const IIdentifier& /*feld*/, std::string /*wert*/) {}
};

}  // namespace vaduravozu_22_0
