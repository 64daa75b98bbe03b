#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/plugin2/IDefdaten.h"
#include "platform/plugin2/INutzdaten.h"
#include "platform/plugin2/IVerarbeitungsKontext.h"

namespace tarvik::plugin2::iface {

/// Names one instance of a field for the print engine, which only ever borrows it.
class IPrintIdentifier {
public:
    /// The field's path.
    virtual const std::string& getName() const = 0;
    /// The form instance first, the row last.
    virtual const std::vector<int>& getIndices() const = 0;
    /// The sub-area; -2 for none.
    virtual int getUsb() const = 0;
    virtual const std::string& getIndexLieferung() const = 0;

protected:
    ~IPrintIdentifier() = default;
};

/// Walks the values of a block, which must outlive it and stay unchanged meanwhile.
class IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;

    /// True while the iterator stands on a value. The other operations require that.
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    /// Valid until the next move.
    virtual const IPrintIdentifier& getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

/// One block as the print engine sees it: its values, and what the form says about each field.
/// For a field that the form lacks, texts are empty, numbers 0 and flags false.
class IPrintDaten {
public:
    virtual ~IPrintDaten() = default;

    virtual std::string getWert(const IPrintIdentifier& feld) const = 0;
    virtual std::unique_ptr<IPrintDatenIterator> createIterator() const = 0;
    virtual std::string getFeldBezeichner(const IPrintIdentifier& feld) const = 0;

    virtual std::string getKennzahl(const IPrintIdentifier& feld) const = 0;
    virtual std::string getFeldtyp(const IPrintIdentifier& feld) const = 0;
    virtual std::string getKennzahl2(const IPrintIdentifier& feld) const = 0;
    /// The display text of an enumeration's code, or `wert` itself where there is none.
    virtual std::string getOberflaechenwert(std::string_view feldName, std::string_view wert) const = 0;
    virtual std::string getSonderdruck(const IPrintIdentifier& feld) const = 0;
    virtual std::string getFormat(const IPrintIdentifier& feld) const = 0;
    /// -1 where the field states none.
    virtual int getNachkommastellen(const IPrintIdentifier& feld) const = 0;
    virtual bool isErsteSeiteFeld(const IPrintIdentifier& feld) const = 0;
    virtual bool istSonderfall(const IPrintIdentifier& feld) const = 0;
    /// Whether a name identifies a field without its path.
    virtual bool isFeldnamenEindeutig() const = 0;

    virtual const IVerarbeitungsParameter& getVerarbeitungsParameter() const = 0;
    virtual const IDefdaten& getDefdaten() const = 0;
    /// May be null.
    virtual const INutzdatenblock* getNutzdatenblock() const = 0;

    /// Sets `iterator` to run from the field's first row to the end of the block. False, and `iterator`
    /// unchanged, where that row has no value.
    virtual bool createIteratorAbFeld(std::string_view feldName,
                                      std::shared_ptr<IPrintDatenIterator>& iterator) const = 0;
    /// Whether the field's first row has a value.
    virtual bool existiertFeld(std::string_view feldName) const = 0;
    /// False, and `pfadName` unchanged, where the name leads to no path.
    virtual bool getPfadName(std::string_view feldName, std::string& pfadName) const = 0;
};

}  // namespace tarvik::plugin2::iface
