/*
 * Keeps for each prefix a stack of the URIs bound to it, so that a lookup need not walk the open
 * elements. On enter, the depth goes up, the tag's declarations are pushed, and then its
 * attributes and its own name are resolved against them; leave pops what was declared at that
 * depth. Calls must therefore pair up, one leave for each enter or enterPlain, the innermost
 * element first.
 */
#include "util/xml/XmlNamespaces.h"

#include <algorithm>
#include <set>

#include <xercesc/util/XMLChar.hpp>

#include "util/text/Concat.h"
#include "util/xml/Transcoding.h"

namespace tarvik::util::xml {
namespace {

constexpr std::u16string_view XML = u"xml";
constexpr std::u16string_view XMLNS = u"xmlns";
constexpr std::u16string_view XML_URI = u"http://www.w3.org/XML/1998/namespace";
constexpr std::u16string_view XMLNS_URI = u"http://www.w3.org/2000/xmlns/";

struct Name {
    std::u16string_view prefix;
    std::u16string_view local;
};

[[noreturn]] void fail(std::string_view before, std::u16string_view name, std::string_view after) {
    throw XmlNamespaces::Error(concat(before, " '", transcodeLeniently(name), "' ", after));
}

bool hasPrefix(std::u16string_view name) {
    return name.find(u':') != std::u16string_view::npos;
}

// The name "a:b" gives the prefix a and the local name b, and "b" gives an empty prefix. Only a
// name with a colon is checked here: ":b", "a:" and "a:b:c" are refused, so that past the check
// the first colon is the only one.
Name split(std::u16string_view name) {
    const std::size_t colon = name.find(u':');
    if (colon == std::u16string_view::npos) {
        return {{}, name};
    }
    if (!xercesc::XMLChar1_1::isValidQName(name.data(), name.size())) {
        fail("name", name, "is not a valid qualified name");
    }
    return {name.substr(0, colon), name.substr(colon + 1)};
}

bool isPlain(const XmlAttribute& attribute) {
    return !hasPrefix(attribute.localName) && attribute.localName != XMLNS;
}

}  // namespace

std::u16string_view XmlNamespaces::enter(std::u16string_view qualifiedName,
                                         std::vector<XmlAttribute>& attributes, bool xml11) {
    ++depth_;
    // An attribute without a prefix is in no namespace, whatever the default one is, so a tag with
    // none but such needs no rewriting.
    if (!std::all_of(attributes.begin(), attributes.end(), isPlain)) {
        resolveAttributes(attributes, xml11);
    }
    const Name name = split(qualifiedName);
    if (!name.prefix.empty()) {
        // Called for its check alone: it throws where the prefix is unbound.
        resolve(name.prefix);
    }
    return name.local;
}

std::u16string_view XmlNamespaces::leave(std::u16string_view qualifiedName) {
    // An emptied stack stays in the map, which is why lookups test for an empty one as well as a
    // missing one.
    while (!declarations_.empty() && declarations_.back().depth == depth_) {
        declarations_.back().bindings->pop_back();
        declarations_.pop_back();
    }
    --depth_;
    return split(qualifiedName).local;
}

void XmlNamespaces::resolveAttributes(std::vector<XmlAttribute>& attributes, bool xml11) {
    // A declaration holds for the whole tag, so also for the attributes before it.
    std::vector<XmlAttribute> others;
    for (const XmlAttribute& attribute : attributes) {
        const Name name = split(attribute.localName);
        if (name.prefix == XMLNS) {
            declare(name.local, attribute.value, xml11);
        } else if (attribute.localName == XMLNS) {
            declare({}, attribute.value, xml11);
        } else {
            others.push_back(attribute);
        }
    }
    // URIs can be compared by address because uris_ holds each once: with a and b bound to the
    // same URI, a:x and b:x clash.
    std::set<std::pair<std::u16string_view, const char16_t*>> seen;
    for (XmlAttribute& attribute : others) {
        const Name name = split(attribute.localName);
        if (!name.prefix.empty()) {
            attribute.namespaceUri = resolve(name.prefix);
            attribute.localName = name.local;
            if (!seen.emplace(name.local, attribute.namespaceUri.data()).second) {
                fail("attribute", name.local, "is specified twice in one namespace");
            }
        }
    }
    attributes = std::move(others);
}

std::u16string_view XmlNamespaces::uriOf(std::u16string_view prefix) const {
    if (prefix.empty()) {
        const auto found = prefixes_.find(prefix);
        return found == prefixes_.end() || found->second.empty() ? std::u16string_view()
                                                                 : found->second.back();
    }
    return resolve(prefix);
}

void XmlNamespaces::declare(std::u16string_view prefix, std::u16string_view uri, bool xml11) {
    // The prefix xml and its URI go only with each other. An empty URI passes for the default
    // namespace in both versions, but for a prefix only in XML 1.1.
    if (prefix == XMLNS || uri == XMLNS_URI || (prefix == XML) != (uri == XML_URI)
        || (uri.empty() && !prefix.empty() && !xml11)) {
        fail("prefix", prefix, "can not be bound to this namespace URI");
    }
    Bindings& bindings = prefixes_[std::u16string(prefix)];
    bindings.push_back(*uris_.emplace(uri).first);
    // The pointer stays valid, since a std::map does not move its elements when others are added.
    declarations_.push_back({depth_, &bindings});
}

std::u16string_view XmlNamespaces::resolve(std::u16string_view prefix) const {
    if (prefix == XML) {
        return XML_URI;
    }
    const auto found = prefixes_.find(prefix);
    // Xerces itself takes an attribute of an undeclared prefix for one in no namespace, but its tree refuses
    // it, as Namespaces 1.1 do.
    if (found == prefixes_.end() || found->second.empty() || found->second.back().empty()) {
        fail("prefix", prefix, "can not be resolved to namespace URI");
    }
    return found->second.back();
}

}  // namespace tarvik::util::xml
