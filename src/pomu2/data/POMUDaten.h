#pragma once

#include "platform/plugin2/INutzdaten.h"
#include "platform/plugin2/IPrintDaten.h"
#include "pomu2/data/FeldWerte.h"
#include "pomu2/data/POMUIdentifier.h"
#include "rules/base/IDaten.h"

namespace tarvik::pomu2 {

/// A data block: the field values of one case, and the header that every kind of data has.
/// Whatever takes an identifier throws std::invalid_argument for fewer than two indices.
/// A block is neither copied nor moved; share it through a pointer.
class POMUDaten : public vaduravozu_22_0::IDaten, public iface::INutzdatenblock {
public:
    explicit POMUDaten(std::string bezeichnerPraefix);

    std::string getWert(const IIdentifier& feld) const override;
    /// The prefix, followed by the field's element path.
    std::string getFeldBezeichner(const IIdentifier& feld) const override;
    /// Walks the values in the order of their identifiers.
    std::unique_ptr<vaduravozu_22_0::IDatenIterator> createIterator() const override;
    void setWert(const IIdentifier& feld, std::string wert) override;

    /// False, and the stored value stays, where the field has one already.
    bool addWert(const IIdentifier& feld, std::string_view wert) { return werte_.add(feld, wert); }
    bool hasWert(const IIdentifier& feld) const { return werte_.find(feld).has_value(); }
    std::unique_ptr<iface::IPrintDatenIterator> createPrintIterator() const;
    /// The values by column, for work that is done once for each field and not for each value.
    const FeldWerte& getWerte() const { return werte_; }
    FeldWerte& getWerte() { return werte_; }

    /// Logs the identifiers, never the values. The logger may be null.
    virtual void dump(iface::ILogger* logger) const;

    /// Compares prefix, header and values.
    bool operator==(const POMUDaten& other) const;

    const std::string& getNutzdatenTicket() const override { return kopf_.nutzdatenTicket; }
    const std::string& getNutzdatenHeaderVersion() const { return kopf_.nutzdatenHeaderVersion; }
    const std::string& getEmpfaengerId() const { return kopf_.empfaengerId; }
    const std::string& getEmpfaenger() const { return kopf_.empfaenger; }
    const std::string& getProduktName() const { return kopf_.produktName; }
    const std::string& getProduktVersion() const { return kopf_.produktVersion; }
    const std::string& getDatenLieferant() const { return kopf_.datenLieferant; }

    void setNutzdatenTicket(std::string text) { kopf_.nutzdatenTicket = std::move(text); }
    void setNutzdatenHeaderVersion(std::string text) { kopf_.nutzdatenHeaderVersion = std::move(text); }
    void setEmpfaengerId(std::string text) { kopf_.empfaengerId = std::move(text); }
    void setEmpfaenger(std::string text) { kopf_.empfaenger = std::move(text); }
    void setProduktName(std::string text) { kopf_.produktName = std::move(text); }
    void setProduktVersion(std::string text) { kopf_.produktVersion = std::move(text); }
    void setDatenLieferant(std::string text) { kopf_.datenLieferant = std::move(text); }

private:
    struct Kopf {
        std::string nutzdatenTicket;
        std::string nutzdatenHeaderVersion;
        std::string empfaengerId;
        std::string empfaenger;
        std::string produktName;
        std::string produktVersion;
        std::string datenLieferant;

        bool operator==(const Kopf&) const = default;
    };

    std::string bezeichnerPraefix_;
    Kopf kopf_;
    FeldWerte werte_;
};

/// Whether `daten` hold a field whose path begins with the form `vordruck`.
bool hatFelderImVordruck(const vaduravozu_22_0::IDaten& daten, std::string_view vordruck);

}  // namespace tarvik::pomu2
