/*
 * Turns the declarations that the scanner reports back into DOCTYPE text, appended to one string
 * in the order in which they come. Each event method checks for itself that the subset has been
 * started, and the private helpers write without that check. Most declarations are written whole
 * by one call, but an attribute list is spread over several: startAttributes opens it, attribute
 * adds to it, with the blanks between arriving as whitespace, and endAttributes closes it. The
 * caller has to keep that order, as nothing here checks it.
 */
#include "util/xml/InternalSubset.h"

#include <xercesc/framework/XMLNotationDecl.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/DTD/DTDAttDef.hpp>
#include <xercesc/validators/DTD/DTDElementDecl.hpp>
#include <xercesc/validators/DTD/DTDEntityDecl.hpp>

#include "util/xml/Transcoding.h"

namespace tarvik::util::xml {
namespace {

using xercesc::XMLAttDef;
using xercesc::XMLUni;

/// The keyword of a type; Xerces writes none for a type that a DTD cannot declare.
std::u16string_view typeName(XMLAttDef::AttTypes type) {
    switch (type) {
        case XMLAttDef::CData: return XMLUni::fgCDATAString;
        case XMLAttDef::ID: return XMLUni::fgIDString;
        case XMLAttDef::IDRef: return XMLUni::fgIDRefString;
        case XMLAttDef::IDRefs: return XMLUni::fgIDRefsString;
        case XMLAttDef::Entity: return XMLUni::fgEntityString;
        case XMLAttDef::Entities: return XMLUni::fgEntitiesString;
        case XMLAttDef::NmToken: return XMLUni::fgNmTokenString;
        case XMLAttDef::NmTokens: return XMLUni::fgNmTokensString;
        // The notations that the type allows are left out.
        case XMLAttDef::Notation: return XMLUni::fgNotationString;
        // Enumeration comes here too if asked for, but attribute writes that type itself. An empty
        // view tells the caller to leave out the blank as well as the keyword.
        default: return {};
    }
}

// A default that is merely a value has no keyword and gives an empty view; attribute then writes
// the quoted value alone.
std::u16string_view defaultName(XMLAttDef::DefAttTypes type) {
    switch (type) {
        case XMLAttDef::Required: return XMLUni::fgRequiredString;
        case XMLAttDef::Implied: return XMLUni::fgImpliedString;
        case XMLAttDef::Fixed: return XMLUni::fgFixedString;
        default: return {};
    }
}

}  // namespace

void InternalSubset::append(const XMLCh* text) {
    text_.append(viewOf(text));
}

void InternalSubset::appendQuoted(std::u16string_view keyword, const XMLCh* text) {
    // Null means that the declaration lacks this part, so not even the blank is written. A text
    // that is present but empty still gives a pair of quotes.
    if (text == nullptr) {
        return;
    }
    append(u" ");
    if (!keyword.empty()) {
        append(keyword);
        append(u" ");
    }
    append(u"\"");
    append(text);
    append(u"\"");
}

void InternalSubset::comment(const XMLCh* text) {
    if (open_ && text != nullptr) {
        // One blank more on either side than the comment holds.
        append(XMLUni::fgCommentString);
        append(u" ");
        append(text);
        append(u" -->");
    }
}

// The blank behind the target is written even where the data is empty, so that a target "a" then
// gives "<?a ?>".
void InternalSubset::processingInstruction(const XMLCh* target, const XMLCh* data) {
    if (open_) {
        append(u"<?");
        append(target);
        append(u" ");
        append(data);
        append(u"?>");
    }
}

void InternalSubset::whitespace(const XMLCh* chars, XMLSize_t length) {
    if (open_) {
        // Takes the length as given and does not look for a terminating null.
        text_.append(chars, length);
    }
}

void InternalSubset::element(const xercesc::DTDElementDecl& element) {
    if (!open_) {
        return;
    }
    append(u"<!");
    append(XMLUni::fgElemString);
    append(u" ");
    append(element.getFullName());
    // Without a content model the declaration ends right behind the name; with one it reads, for
    // example, <!ELEMENT a (b|c)>.
    if (const XMLCh* model = element.getFormattedContentModel()) {
        append(u" ");
        append(model);
    }
    append(u">");
}

// Leaves the declaration open on purpose: the ">" comes from endAttributes, after any number of
// attributes.
void InternalSubset::startAttributes(const xercesc::DTDElementDecl& element) {
    if (open_) {
        append(u"<!");
        append(XMLUni::fgAttListString);
        append(u" ");
        append(element.getFullName());
    }
}

void InternalSubset::attribute(const xercesc::DTDElementDecl& element, const xercesc::DTDAttDef& attribute) {
    // An element without attribute definitions adds nothing here, though its list is still opened
    // and closed by the other two methods.
    if (!open_ || !element.hasAttDefs()) {
        return;
    }
    // The blanks before the name come as whitespace.
    append(attribute.getFullName());
    const XMLAttDef::AttTypes type = attribute.getType();
    if (type == XMLAttDef::Enumeration) {
        append(u" ");
        // Xerces hands over the allowed values separated by blanks, and a DTD wants bars: "yes no"
        // becomes "(yes|no)".
        const std::u16string_view werte = viewOf(attribute.getEnumeration());
        if (!werte.empty()) {
            append(u"(");
            for (const char16_t zeichen : werte) {
                text_.push_back(zeichen == u' ' ? u'|' : zeichen);
            }
            append(u")");
        }
    } else if (const std::u16string_view name = typeName(type); !name.empty()) {
        append(u" ");
        append(name);
    }
    if (const std::u16string_view name = defaultName(attribute.getDefaultType()); !name.empty()) {
        append(u" ");
        append(name);
    }
    // The value comes last and without a keyword of its own, behind #FIXED if there is one: name
    // CDATA #FIXED "1". A null value, as with #REQUIRED, adds nothing.
    appendQuoted({}, attribute.getValue());
}

void InternalSubset::endAttributes() {
    if (open_) {
        append(u">");
    }
}

// Each part behind the name is written only where the entity has it, in the order that a DTD asks
// for: an unparsed one gives <!ENTITY pic SYSTEM "p.gif" NDATA gif>, an internal one only its name
// and quoted value.
void InternalSubset::entity(const xercesc::DTDEntityDecl& entity) {
    if (!open_) {
        return;
    }
    // A parameter entity looks like a general one.
    append(u"<!");
    append(XMLUni::fgEntityString);
    append(u" ");
    append(entity.getName());
    appendQuoted(XMLUni::fgPubIDString, entity.getPublicId());
    appendQuoted(XMLUni::fgSysIDString, entity.getSystemId());
    if (const XMLCh* notation = entity.getNotationName()) {
        append(u" ");
        append(XMLUni::fgNDATAString);
        append(u" ");
        append(notation);
    }
    appendQuoted({}, entity.getValue());
    append(u">");
}

void InternalSubset::notation(const xercesc::XMLNotationDecl& notation) {
    if (!open_) {
        return;
    }
    append(u"<!");
    append(XMLUni::fgNotationString);
    append(u" ");
    append(notation.getName());
    // Kept because it also decides the form of the system id: "p" and "s" together give PUBLIC "p"
    // "s", while "s" alone gives SYSTEM "s". A public id without a system id ends behind "p".
    const XMLCh* publicId = notation.getPublicId();
    appendQuoted(XMLUni::fgPubIDString, publicId);
    // A system id that follows a public one goes without its keyword.
    appendQuoted(publicId == nullptr ? std::u16string_view(XMLUni::fgSysIDString) : std::u16string_view(),
                 notation.getSystemId());
    append(u">");
}

}  // namespace tarvik::util::xml
