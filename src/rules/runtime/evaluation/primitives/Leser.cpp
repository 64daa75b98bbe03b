/*
 * Decides whether an instance counts as relevant; an unknown field does not, and is ruled out
 * before its name is read.
 */
#include "rules/runtime/evaluation/primitives/Leser.h"

namespace vaduravozu_22_0 {

bool Leser::istRelevant(const FeldInfo* feld, const Kombination& kombination) const {
    return feld != nullptr
           && istRelevantesFeld(IdentifierImpl::ausKombination(feld->uniqueName, kombination),
                                kontext_.getValidierung());
}

}  // namespace vaduravozu_22_0
