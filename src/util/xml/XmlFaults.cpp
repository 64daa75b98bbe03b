#include "util/xml/XmlFaults.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <xercesc/framework/XMLErrorCodes.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLExceptMsgs.hpp>
#include <xercesc/util/XMLMsgLoader.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/text/ProcessWide.h"
#include "util/xml/Transcoding.h"
#include "util/xml/Xerces.h"

namespace tarvik::util::xml {
namespace {

/// The exceptions of the decoders. Those of UTF-8 come while it fills a buffer ahead of the scanner.
constexpr std::pair<xercesc::XMLExcepts::Codes, XmlFault> DECODER_FAULTS[] = {
    {xercesc::XMLExcepts::UTF8_FormatError, XmlFault::UNDECODABLE},
    {xercesc::XMLExcepts::UTF8_Invalid_3BytesSeq, XmlFault::UNDECODABLE},
    {xercesc::XMLExcepts::UTF8_Irregular_3BytesSeq, XmlFault::UNDECODABLE},
    {xercesc::XMLExcepts::UTF8_Invalid_4BytesSeq, XmlFault::UNDECODABLE},
    {xercesc::XMLExcepts::UTF8_Exceeds_BytesLimit, XmlFault::UNDECODABLE},
    // The first line decodes apart, as its first bytes tell.
    {xercesc::XMLExcepts::Reader_CouldNotDecodeFirstLine, XmlFault::UNDECODABLE},
    // Of US-ASCII and the other decoders, in reading: a byte without a character.
    {xercesc::XMLExcepts::Trans_Unrepresentable, XmlFault::UNDECODABLE},
    {xercesc::XMLExcepts::Trans_BadSrcSeq, XmlFault::UNDECODABLE},
    {xercesc::XMLExcepts::Trans_BadSrcCP, XmlFault::UNDECODABLE},
    {xercesc::XMLExcepts::Trans_BadTrailingSurrogate, XmlFault::UNDECODABLE},
};

/// UTF-16 is decoded as it is scanned: a surrogate without its other half is the scanner's error. So is an
/// encoding that the declaration names against the bytes.
constexpr xercesc::XMLErrs::Codes SCANNER_FAULTS[] = {
    xercesc::XMLErrs::ContradictoryEncoding,
    xercesc::XMLErrs::Expected2ndSurrogateChar,
    xercesc::XMLErrs::Unexpected2ndSurrogateChar,
};

/// Where the input ends too early. Not "unterminated": Xerces says so also of a tag that another interrupts.
constexpr xercesc::XMLErrs::Codes END_FAULTS[] = {
    xercesc::XMLErrs::EndedWithTagsOnStack,
    xercesc::XMLErrs::EmptyMainEntity,
};

/// The pieces of a message of the parser between its places for values ("{0}").
using Template = std::vector<std::string>;

Template templateOf(xercesc::XMLMsgLoader& loader, unsigned int code) {
    XMLCh text[512] = {};
    loader.loadMsg(code, text, std::size(text) - 1);
    const std::string message = transcodeLeniently(viewOf(text));
    Template pieces{""};
    for (std::size_t at = 0; at < message.size(); ++at) {
        const std::size_t close = message.find('}', at);
        if (message[at] == '{' && close != std::string::npos) {
            pieces.emplace_back();
            at = close;
        } else {
            pieces.back() += message[at];
        }
    }
    // The reader shows a byte by its number where the parser quotes it as a character.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        if (pieces[i - 1].ends_with('\'') && pieces[i].starts_with('\'')) {
            pieces[i - 1].pop_back();
            pieces[i].erase(0, 1);
        }
    }
    return pieces;
}

/// Whether `words` are a message of `pieces`, its values put in.
bool fits(std::string_view words, const Template& pieces) {
    if (pieces.size() == 1) {
        return words == pieces.front();
    }
    if (!words.starts_with(pieces.front()) || !words.ends_with(pieces.back())
        || words.size() < pieces.front().size() + pieces.back().size()) {
        return false;
    }
    std::size_t at = pieces.front().size();
    for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
        at = words.find(pieces[i], at);
        if (at == std::string_view::npos) {
            return false;
        }
        at += pieces[i].size();
    }
    return at <= words.size() - pieces.back().size();
}

std::vector<Template> undecodableTemplates() {
    initializeXerces();
    std::vector<Template> templates;
    const std::unique_ptr<xercesc::XMLMsgLoader> exceptions(
        xercesc::XMLPlatformUtils::loadMsgSet(xercesc::XMLUni::fgExceptDomain));
    for (const auto& [code, fault] : DECODER_FAULTS) {
        templates.push_back(templateOf(*exceptions, code));
    }
    const std::unique_ptr<xercesc::XMLMsgLoader> scanner(
        xercesc::XMLPlatformUtils::loadMsgSet(xercesc::XMLUni::fgXMLErrDomain));
    for (const xercesc::XMLErrs::Codes code : SCANNER_FAULTS) {
        templates.push_back(templateOf(*scanner, code));
    }
    return templates;
}

}  // namespace

bool namesUndecodable(std::string_view words) {
    static const ProcessWide<std::vector<Template>> templates(undecodableTemplates());
    return std::any_of(templates->begin(), templates->end(),
                       [&](const Template& pieces) { return fits(words, pieces); });
}

bool endsInput(unsigned int code, std::u16string_view domain) {
    if (domain == viewOf(xercesc::XMLUni::fgExceptDomain)) {
        return code == xercesc::XMLExcepts::Gen_UnexpectedEOF;
    }
    return domain == viewOf(xercesc::XMLUni::fgXMLErrDomain)
           && std::find(std::begin(END_FAULTS), std::end(END_FAULTS), code) != std::end(END_FAULTS);
}

XmlFault faultOf(unsigned int code, std::u16string_view domain) {
    if (domain == viewOf(xercesc::XMLUni::fgExceptDomain)) {
        const auto* found = std::find_if(std::begin(DECODER_FAULTS), std::end(DECODER_FAULTS),
                                         [code](const auto& fault) { return fault.first == code; });
        return found == std::end(DECODER_FAULTS) ? XmlFault::MARKUP : found->second;
    }
    if (domain == viewOf(xercesc::XMLUni::fgXMLErrDomain)
        && std::find(std::begin(SCANNER_FAULTS), std::end(SCANNER_FAULTS), code)
               != std::end(SCANNER_FAULTS)) {
        return XmlFault::UNDECODABLE;
    }
    return XmlFault::MARKUP;
}

}  // namespace tarvik::util::xml
