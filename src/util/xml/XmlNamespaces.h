#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/XmlParser.h"

namespace tarvik::util::xml {

/// Resolves the prefixes of a document while it is parsed. Xerces would do it by searching all open
/// elements at every tag, which is quadratic in the depth of nesting.
class XmlNamespaces {
public:
    /// The document breaks a rule of "Namespaces in XML".
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Opens an element and answers its local name. `attributes` come with their qualified names; they are
    /// left with local name and namespace, and without the declarations. In XML 1.1 (`xml11`), a declaration
    /// with an empty URI undeclares its prefix, which is then unbound within the element. Throws Error.
    std::u16string_view enter(std::u16string_view qualifiedName, std::vector<XmlAttribute>& attributes,
                              bool xml11);
    /// As enter, for a tag whose name and attributes have no colon and none of which is named xmlns.
    void enterPlain() { ++depth_; }
    /// Closes the innermost element and answers its local name.
    std::u16string_view leave(std::u16string_view qualifiedName);
    /// The URI that `prefix` is bound to in the innermost element; empty for none. Throws Error for an
    /// unbound prefix other than the empty one.
    std::u16string_view uriOf(std::u16string_view prefix) const;

private:
    /// The URIs that a prefix is bound to, the innermost last; an empty one undeclares a prefix.
    using Bindings = std::vector<std::u16string_view>;

    struct Declaration {
        std::size_t depth;
        Bindings* bindings;
    };

    void resolveAttributes(std::vector<XmlAttribute>& attributes, bool xml11);
    void declare(std::u16string_view prefix, std::u16string_view uri, bool xml11);
    std::u16string_view resolve(std::u16string_view prefix) const;

    /// Each URI once, so that its address tells it from the others however long it is.
    std::set<std::u16string> uris_;
    std::map<std::u16string, Bindings, std::less<>> prefixes_;
    std::vector<Declaration> declarations_;
    std::size_t depth_ = 0;
};

}  // namespace tarvik::util::xml
