#pragma once

#include "rules/types/verifiers/Ziffern.h"

/// Whether a text is the national part of a VAT identification number of that country, as of 2014.
/// Any text may be passed.
namespace vaduravozu_22_0::laenderregeln {

// Countries with one form of number
bool austria(Ziffern z);
bool belgien(Ziffern z);
bool daenemark(Ziffern z);
bool deutschland(Ziffern z);
bool estland(Ziffern z);
bool finnland(Ziffern z);
bool griechenland(Ziffern z);
bool italien(Ziffern z);
bool kroatien(Ziffern z);
bool litauen(Ziffern z);
bool luxemburg(Ziffern z);
bool malta(Ziffern z);
bool niederlande(Ziffern z);
bool polen(Ziffern z);
bool portugal(Ziffern z);
bool rumaenien(Ziffern z);
bool schweden(Ziffern z);
bool slowakei(Ziffern z);
bool slowenien(Ziffern z);
bool ungarn(Ziffern z);
bool zypern(Ziffern z);

// Countries with several forms
bool britannien(Ziffern z);
bool bulgarien(Ziffern z);
bool frankreich(Ziffern z);
bool irland(Ziffern z);
bool lettland(Ziffern z);
bool spanien(Ziffern z);
bool tschechien(Ziffern z);

}  // namespace vaduravozu_22_0::laenderregeln
