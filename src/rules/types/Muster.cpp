#include "rules/types/Muster.h"

#include <locale>
#include <mutex>

#include <boost/xpressive/xpressive_dynamic.hpp>

#include "util/text/Ascii.h"

namespace vaduravozu_22_0 {

namespace {

boost::xpressive::cregex compile(std::string_view ausdruck) {
    boost::xpressive::cregex_compiler compiler;
    compiler.imbue(std::locale::classic());
    return compiler.compile(ausdruck.data(), ausdruck.data() + ausdruck.size());
}

/// Whether a group, or a back reference to one, is repeated. Errs on the side of yes.
bool wiederholtGruppe(std::string_view ausdruck) {
    for (std::size_t i = 2; i < ausdruck.size(); ++i) {
        const bool wiederholung = ausdruck[i] == '*' || ausdruck[i] == '+' || ausdruck[i] == '{';
        const bool rueckverweis = ausdruck[i - 2] == '\\' && tarvik::ascii::isDigit(ausdruck[i - 1]);
        if (wiederholung && (ausdruck[i - 1] == ')' || rueckverweis)) {
            return true;
        }
    }
    return false;
}

}  // namespace

struct Muster::Compiled {
    explicit Compiled(std::string_view ausdruck)
        : regex(compile(ausdruck)), rekursiv(wiederholtGruppe(ausdruck)) {}

    boost::xpressive::cregex regex;
    bool rekursiv;
    /// The state of a match, which a match resets first. Making one allocates and fills a stack of
    /// sub-matches of some kilobytes, so the pattern keeps one for whichever thread finds it free. A state
    /// per thread would keep the library from being unloaded.
    mutable std::mutex zustandBelegt;
    mutable boost::xpressive::cmatch zustand;
};

Muster::Muster(std::string_view ausdruck) : compiled_(std::make_shared<const Compiled>(ausdruck)) {}

bool Muster::passt(std::string_view text) const {
    if (compiled_->rekursiv && text.size() > MAX_LAENGE_BEI_GRUPPENWIEDERHOLUNG) {
        return false;
    }
    const auto passtMit = [&](boost::xpressive::cmatch& zustand) {
        return boost::xpressive::regex_match(text.data(), text.data() + text.size(), zustand,
                                             compiled_->regex);
    };
    const std::unique_lock frei(compiled_->zustandBelegt, std::try_to_lock);
    if (frei.owns_lock()) {
        return passtMit(compiled_->zustand);
    }
    boost::xpressive::cmatch eigener;
    return passtMit(eigener);
}

}  // namespace vaduravozu_22_0
