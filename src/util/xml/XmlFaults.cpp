#include "util/xml/XmlFaults.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <xercesc/framework/XMLErrorCodes.hpp>
#include <xercesc/util/XMLExceptMsgs.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/xml/Transcoding.h"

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

}  // namespace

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
