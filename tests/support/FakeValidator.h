#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "rules/base/IVRValidator.h"
#include "rules/base/identifiers/IdentifierImpl.h"
#include "rules/base/meta/IMetaDatenartVZApp.h"

namespace tarvik::test {

namespace rules = vaduravozu_22_0;

/// A rule set with real metadata and no rules. Each run asks every condition, and then calls `lauf`.
struct FakeValidator : rules::IVRValidator {
    explicit FakeValidator(const rules::IMetaDatenartVZApp& metaDaten) : meta(metaDaten) {}

    const rules::IMetaDatenartVZApp& meta;
    boost::any version = std::string("1.6.6.2.6");
    std::function<void(rules::IErgebnis&, const rules::ValidierungsModus&)> lauf;

    int laeufe = 0;
    /// Of the last run: the conditions that held, and for a partial one the names of its fields.
    std::set<std::string> erfuellt;
    std::optional<std::multiset<std::string>> felder;

    void checkAll(const rules::IDaten&, const rules::BedingungenNachName& bedingungen,
                  rules::IErgebnis& ergebnis, const rules::ValidierungsModus& modus,
                  rules::ILogger& logger) override {
        ++laeufe;
        erfuellt.clear();
        felder.reset();
        for (const auto& [name, bedingung] : bedingungen) {
            if (bedingung->istErfuellt(Huelle(), rules::IdentifierImpl(), {}, {}, logger)) {
                erfuellt.insert(name);
            }
        }
        if (lauf) {
            lauf(ergebnis, modus);
        }
    }
    void check(const rules::IDaten& daten, const rules::IdentifierZeiger& geaendert,
               const rules::BedingungenNachName& bedingungen, rules::IErgebnis& ergebnis,
               const rules::ValidierungsModus& modus, rules::ILogger& logger) override {
        checkAll(daten, bedingungen, ergebnis, modus, logger);
        felder.emplace();
        for (const rules::IIdentifier* feld : geaendert) {
            felder->insert(feld->getName());
        }
    }

    const rules::IMetaDatenartVZApp& getMetaDaten() override { return meta; }
    void setMerker(bool) override {}
    boost::any getProperty(std::string_view schluessel) const override {
        return schluessel == "Version" ? version : std::string();
    }

private:
    /// Stands for the wrapper that the conditions get in place of the block while debug logging is on.
    struct Huelle : rules::IDaten {
        std::string getWert(const rules::IIdentifier&) const override { return {}; }
        std::string getFeldBezeichner(const rules::IIdentifier&) const override { return {}; }
        std::unique_ptr<rules::IDatenIterator> createIterator() const override { return nullptr; }
    };
};

}  // namespace tarvik::test
