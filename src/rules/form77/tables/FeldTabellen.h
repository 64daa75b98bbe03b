#pragma once

#include "rules/form77/tables/FelderAllgemein.h"
#include "rules/form77/tables/FelderAnlageverzeichnis.h"
#include "rules/form77/tables/FelderEinnahmenAusgaben.h"
#include "rules/form77/tables/FelderGewinn.h"
#include "rules/form77/tables/FelderSchuldzinsen.h"

namespace tarvik_77_2014::tabellen {

/// All fields of the form, by container, in the order of their numbers.
inline constexpr MetaFeldTabelle FELD_TABELLEN[] = {
    {"/ESt1A/Allgemeine_Angaben", FELDER_ALLGEMEINE_ANGABEN},
    {"/KAVO/Signatur", FELDER_SIGNATUR},
    {"/KAVO/AnlKavo801", FELDER_KAVO_801},
    {"/KAVO/AnlKavo802", FELDER_KAVO_802},
    {"/KAVO/AnlKavo803", FELDER_KAVO_803},
    {"/KAVO/AnlKavo803/Ergaenzende_Angaben", FELDER_ERGAENZENDE_ANGABEN},
    {"/KAVO/AnlKavo803/Zusaetzliche_Angaben", FELDER_ZUSAETZLICHE_ANGABEN},
    {"/KAVO/AnlEPRZins821", FELDER_SCHULDZINSEN},
    {"/KAVO/AnlKavoAnlV811", FELDER_ANLAGEVERZEICHNIS},
    {"/KAVO/MitwirkungSteuererklaerung", FELDER_MITWIRKUNG},
};

}  // namespace tarvik_77_2014::tabellen
