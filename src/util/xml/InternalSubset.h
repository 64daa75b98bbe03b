#pragma once

#include <string>
#include <string_view>

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class DTDAttDef;
class DTDElementDecl;
class DTDEntityDecl;
class XMLNotationDecl;
XERCES_CPP_NAMESPACE_END

/// The internal DOCTYPE subset as the DOM of Xerces keeps it (DOMDocumentType::getInternalSubset), built
/// from the scanner's events rather than from the bytes, so that it needs neither the encoding nor a tree:
/// each declaration is written again in one form, comments, PIs and the blanks between declarations as they
/// were read, parameter entities expanded. Events outside the subset are ignored.
namespace tarvik::util::xml {

class InternalSubset {
public:
    /// Events before it are ignored; an object gathers one subset.
    void start() { open_ = true; }
    /// What has been gathered since start; valid until the next call.
    std::u16string_view text() const { return text_; }

    void comment(const XMLCh* text);
    void processingInstruction(const XMLCh* target, const XMLCh* data);
    void whitespace(const XMLCh* chars, XMLSize_t length);
    void element(const xercesc::DTDElementDecl& element);
    void startAttributes(const xercesc::DTDElementDecl& element);
    void attribute(const xercesc::DTDElementDecl& element, const xercesc::DTDAttDef& attribute);
    void endAttributes();
    void entity(const xercesc::DTDEntityDecl& entity);
    void notation(const xercesc::XMLNotationDecl& notation);

private:
    void append(const XMLCh* text);
    void append(std::u16string_view text) { text_.append(text); }
    /// ` KEYWORD "text"`, when there is a text.
    void appendQuoted(std::u16string_view keyword, const XMLCh* text);

    bool open_ = false;
    std::u16string text_;
};

}  // namespace tarvik::util::xml
