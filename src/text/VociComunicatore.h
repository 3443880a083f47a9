#pragma once
// The communicator's voice messages and words, in the order the panel numbers them (the entry
// played is its position in this list plus 1): "messaggio base", the sector names "settore 0" ...
// "settore Z" (the group alphabet), the numbers 1..48, then the words of its vocabulary from
// "UNO" to "NON_CONSENTITO".

#include <string>
#include <vector>

namespace talven {

const std::vector<std::string>& vociComunicatore();

// The entry the panel numbers `numero` (1-based); empty outside the list.
std::string voceComunicatore(int numero);

}  // namespace talven
