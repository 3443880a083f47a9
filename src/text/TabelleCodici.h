#pragma once
// Small code tables of the editors: hexadecimal digits, the icon list of the Orizzonte terminal
// editor and the model list of the terminal editors.

#include <string_view>

namespace talven {

// The first character of the text as an upper-case hexadecimal digit; "0" for anything else and
// for the empty text.
char cifraEsadecimale(std::string_view testo);

// Icon code -> position 1..26 in the Orizzonte icon list, 0 for a code the list does not hold.
int posizioneIconaOrizzonte(int codice);
// Position 1..26 in the icon list -> icon code, 0 for any other position.
int codiceIconaOrizzonte(int posizione);

// Terminal list: stored code -> list position (-1: no selection) and position -> code.
int posizioneListaTerminale(int codice);
int codiceListaTerminale(int posizione);

}  // namespace talven
