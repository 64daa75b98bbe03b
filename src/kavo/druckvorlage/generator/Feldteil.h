#pragma once

#include <string>
#include <string_view>

namespace tarvik::kavo::druckvorlage {

/// The template `rahmen` with fields of the form's table in place of each of these instructions:
///
///     <?zeilen CONTAINER FIRST LAST [VORLAGE]?>   a line for each field of these lines of the form
///     <?tabelle CONTAINER LINE LABEL?>            the rows of one table of the asset register, and its
///     totals
///     <?uebertraege CONTAINER LINE?>              a row of that register for each field, under its own label
///
/// CONTAINER is how the names of the fields' containers in form KAVO begin. Both texts are ISO-8859-15.
/// Throws std::runtime_error for a bad instruction, and unless the result names every field of that form and
/// none of another.
std::string setzeFelderEin(std::string_view rahmen);

}  // namespace tarvik::kavo::druckvorlage
