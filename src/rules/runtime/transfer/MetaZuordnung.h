/*
 * An assignment that answers its interface from a MetaEntity and owns the identifiers which the
 * stored lists merely point to.
 */
#pragma once

#include <memory>
#include <vector>

#include "rules/base/meta/IMetaZuordnung.h"
#include "rules/runtime/meta/MetaEntity.h"

namespace vaduravozu_22_0 {

class MetaZuordnung final : public IMetaZuordnung {
public:
    /// Keeps a clone of every identifier.
    MetaZuordnung(Quelleinheit quellen, Zieleinheit ziele, bool benutzerEntscheidet, long gruppe);

    const SchluesselMenge& getSchluessel() const override { return metaEntity_.getSchluessel(); }
    const std::string& getName() const override { return metaEntity_.getName(); }
    const boost::any& getWert(std::string_view schluessel) const override {
        return metaEntity_.getWert(schluessel);
    }

private:
    void ersetzeDurchKlone(std::vector<const IIdentifier*>& felder);

    // Owns what the pointers inside metaEntity_ refer to. Declared first, it is destroyed last, so
    // those pointers never outlive their targets. Its unique pointers also keep the class from
    // being copied.
    std::vector<std::unique_ptr<IIdentifier>> klone_;
    MetaEntity metaEntity_;
};

}  // namespace vaduravozu_22_0
