#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "rules/base/meta/IMetaEntity.h"
#include "util/text/ProcessWide.h"

namespace vaduravozu_22_0 {

/// The keys of one kind of entity, in both the orders that it needs.
class Schluesselsatz {
public:
    /// Keys near the front of `reihenfolge` are found soonest. It must outlive the set.
    explicit Schluesselsatz(SchluesselListe reihenfolge)
        : reihenfolge_(reihenfolge), sortiert_(reihenfolge.begin(), reihenfolge.end()) {}

    SchluesselListe getReihenfolge() const { return reihenfolge_; }
    const SchluesselMenge& getSortiert() const { return sortiert_; }

private:
    SchluesselListe reihenfolge_;
    SchluesselMenge sortiert_;
};

/// The key set of the entities whose keys `reihenfolge` lists, built on first use.
template <const auto& reihenfolge>
const Schluesselsatz& schluesselsatz() {
    static const tarvik::util::ProcessWide<Schluesselsatz> satz{SchluesselListe(reihenfolge)};
    return *satz;
}

/// The key-value store inside every entity. Reading or writing a key outside its key set throws
/// SchluesselNichtDefiniertException.
class MetaEntity final : public IMetaEntity {
public:
    /// Borrows the key set, which all entities of a kind share.
    explicit MetaEntity(const Schluesselsatz& schluessel)
        : schluessel_(&schluessel), werte_(schluessel.getReihenfolge().size()) {}

    const SchluesselMenge& getSchluessel() const override { return schluessel_->getSortiert(); }
    /// Always "MetaEntity".
    const std::string& getName() const override;
    const boost::any& getWert(std::string_view schluessel) const override {
        return werte_[pruefeSchluessel(schluessel)];
    }

    /// Replaces an earlier value.
    void setWert(std::string_view schluessel, boost::any wert) {
        werte_[pruefeSchluessel(schluessel)] = std::move(wert);
    }
    /// Stores `text` as a std::string, the one type in which readers expect a text.
    void setText(std::string_view schluessel, std::string_view text) {
        setWert(schluessel, std::string(text));
    }

private:
    /// The position of the key in the key set.
    std::size_t pruefeSchluessel(std::string_view schluessel) const;

    const Schluesselsatz* schluessel_;
    std::vector<boost::any> werte_;
};

/// The base of the entities that answer from a MetaEntity and are called what its key Name holds. Entities
/// point at each other, so they can be neither copied nor moved.
template <typename Interface>
class BenannteEntity : public Interface {
public:
    BenannteEntity(const BenannteEntity&) = delete;
    BenannteEntity& operator=(const BenannteEntity&) = delete;

    const SchluesselMenge& getSchluessel() const override { return metaEntity_.getSchluessel(); }
    const std::string& getName() const override { return metaWert<std::string>(metaEntity_, KEY_Name); }
    const boost::any& getWert(std::string_view schluessel) const override {
        return metaEntity_.getWert(schluessel);
    }

    void setWert(std::string_view schluessel, boost::any wert) {
        metaEntity_.setWert(schluessel, std::move(wert));
    }

protected:
    BenannteEntity(const Schluesselsatz& schluessel, std::string_view name) : metaEntity_(schluessel) {
        setText(KEY_Name, name);
    }

    void setText(std::string_view schluessel, std::string_view text) {
        metaEntity_.setText(schluessel, text);
    }

private:
    MetaEntity metaEntity_;
};

/// `zahl` as a long, or no value where it equals `keine`.
inline boost::any longOderLeer(long zahl, long keine) {
    return zahl == keine ? boost::any() : boost::any(zahl);
}

}  // namespace vaduravozu_22_0
