/*
 * Gives the tests of fields, rules and structure a common fixture with a rule set of its own and
 * short ways to look up entities and to read the text of a failure.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "rules/base/Texte.h"
#include "support/TestRegelwerk.h"

namespace vaduravozu_22_0 {

class MetaTest : public testing::Test {
protected:
    // The name must exist, since the result of the lookup is dereferenced unchecked.
    const IMetaFeld& feld(std::string_view name) const { return *meta.getMetaFeld(name); }

    template <typename Entity>
    const Entity* suche(std::string_view schluessel, const std::string& text) const {
        return boost::any_cast<const Entity*>(meta.getWertParams(schluessel, {text}));
    }

    /// The text of the std::runtime_error that getWertParams throws; empty where it answers.
    template <typename Entity>
    static std::string fehler(const Entity& entity, std::string_view schluessel,
                              const MetaParameter& parameter) {
        try {
            entity.getWertParams(schluessel, parameter);
        } catch (const std::runtime_error& ausnahme) {
            return ausnahme.what();
        }
        return {};
    }

    // Has to stay declared before meta, which refers into it and is initialised second.
    TestRegelwerk regelwerk;
    MetaDatenartVZApp& meta = regelwerk.meta;
};

}  // namespace vaduravozu_22_0
