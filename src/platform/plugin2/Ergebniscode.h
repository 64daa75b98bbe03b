#pragma once

#include "platform/plugin2/Plugin2.h"

/// What the operations of a service answer. Every code but OK and BEFUNDE stops the processing.
namespace tarvik::plugin2::iface::ergebniscode {

inline constexpr int OK = 0;
/// There is nothing to write or print, or printing failed.
inline constexpr int ALLGEMEINER_FEHLER = 610001001;
/// The declaration has findings; the result document lists them.
inline constexpr int BEFUNDE = 610001002;
/// There is no select list for the field asked.
inline constexpr int KEINE_AUSWAHLLISTE = 610001008;
/// The request's block list or one of its blocks is not the plugin's own.
inline constexpr int INKONSISTENTER_ZUSTAND = 610001017;
/// No block, unusable metadata or a failed run of the validator.
inline constexpr int INTERNER_FEHLER = 610001032;
/// The recipient is said to be a tax office and is none.
inline constexpr int UNGUELTIGER_EMPFAENGER = 610001038;
/// The case kind or the tax year of the declaration is not that of the form.
inline constexpr int FALSCHE_DATENART = 610001044;
/// Two blocks carry the same NutzdatenTicket.
inline constexpr int DOPPELTES_NUTZDATENTICKET = 610001865;
/// The declaration could not be written as XML.
inline constexpr int SCHREIBFEHLER = 610301001;
/// The reader refused the XML.
inline constexpr int LESEFEHLER = 610301006;
/// The data hold fields that the form lacks, or that only the plugin may fill.
inline constexpr int UNERWARTETE_ELEMENTE = 610301106;
/// More than one Nutzdaten element.
inline constexpr int MEHRERE_NUTZDATEN = 610301109;
/// More than one block.
inline constexpr int SAMMELDATEN_NICHT_ERLAUBT = 610301110;

}  // namespace tarvik::plugin2::iface::ergebniscode
