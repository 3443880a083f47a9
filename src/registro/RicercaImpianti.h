#pragma once
// What the person types in the search field, as a full-text query: every word must be the start
// of a word of the name, customer, address or notes. Whatever is typed (quotes, stars, the
// query language's own words) is taken as text, never as the query language.

#include <string>
#include <string_view>

namespace talven {

// The query for the full-text index: each word quoted and followed by '*', words joined by
// spaces (all of them must match). Empty when the text holds no word: then every installation
// is listed.
std::string interrogazioneRicerca(std::string_view testo);

}  // namespace talven
