#pragma once

#include <string_view>

#include <hpdf.h>
#include <hpdf_doc.h>
#include <hpdf_fontdef.h>
#include <hpdf_objects.h>
#include <hpdf_streams.h>

#include "platform/plugin2/Plugin2.h"

namespace tarvik::print2 {

// The functions of libharu that PdfDocument uses. Each member is named after its function without the
// prefix HPDF_.
#define TARVIK_HARU_FUNCTIONS(F) \
    F(NewEx)                     \
    F(Free)                      \
    F(GetError)                  \
    F(SetCompressionMode)        \
    F(SetInfoAttr)               \
    F(SetInfoDateAttr)           \
    F(UseUTFEncodings)           \
    F(MemStream_New)             \
    F(Stream_Write)              \
    F(Stream_Free)               \
    F(TTFontDef_Load)            \
    F(TTFontDef_SetTagName)      \
    F(FontDef_Free)              \
    F(Doc_FindFontDef)           \
    F(Doc_RegisterFontDef)       \
    F(GetFont)                   \
    F(Font_TextWidth)            \
    F(Dict_GetItem)              \
    F(MemStream_FreeData)        \
    F(Stream_WriteStr)           \
    F(CreateExtGState)           \
    F(ExtGState_SetAlphaFill)    \
    F(AddPage)                   \
    F(Page_SetWidth)             \
    F(Page_SetHeight)            \
    F(Page_GetWidth)             \
    F(Page_GetHeight)            \
    F(Page_SetRGBFill)           \
    F(Page_SetRGBStroke)         \
    F(Page_SetLineWidth)         \
    F(Page_SetFontAndSize)       \
    F(Page_SetExtGState)         \
    F(Page_Concat)               \
    F(Page_BeginText)            \
    F(Page_EndText)              \
    F(Page_MoveTextPos)          \
    F(Page_GSave)                \
    F(Page_GRestore)             \
    F(GState_Free)               \
    F(Page_Rectangle)            \
    F(Page_Fill)                 \
    F(Page_MoveTo)               \
    F(Page_LineTo)               \
    F(Page_CurveTo)              \
    F(Page_ClosePath)            \
    F(Page_Stroke)               \
    F(SaveToStream)              \
    F(GetStreamSize)             \
    F(ResetStream)               \
    F(ReadFromStream)

/// libharu, with libpng behind it, is loaded by the first PDF and not before, so that a process that prints
/// nothing never maps it.
struct HaruFunctions {
#define TARVIK_HARU_MEMBER(name) decltype(&HPDF_##name) name;
    TARVIK_HARU_FUNCTIONS(TARVIK_HARU_MEMBER)
#undef TARVIK_HARU_MEMBER
};

/// Where memory ran out while the library was loaded, the loader may be unable to load it again in this
/// process: a later load that fails says so in these words.
inline constexpr std::string_view HARU_RESTART =
    "Der Arbeitsspeicher reichte nicht aus, als die PDF-Bibliothek geladen wurde; das Programm muss neu "
    "gestartet werden";

/// The loaded library, which stays for the life of the process. Throws std::bad_alloc where the loader ran
/// out of memory, and std::runtime_error when the library cannot be loaded or lacks a function, then and on
/// every later call that cannot load it either (in the words of HARU_RESTART after a lack of memory).
TARVIK_EXPORT const HaruFunctions& haru();

}  // namespace tarvik::print2
