#pragma once
// The radio functions of a Korval panel: the panel's receiver and transmitter, its Volan adapter
// and the outputs that signal radio faults (`CDialogRadio`, "Funzioni Radio"), and the receiver
// and transmitter of one Ibo input expansion (`CDialogRadioIbo`). Both share the radio code, five
// three-state positions of two bits each.

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloRadio = "Funzioni Radio Korval";
inline constexpr const char* kTitoloRadioIbo = "Funzioni radio espansione Ibo";
// The dialog the "Canali Volan" button opens: the channel summary.
inline constexpr const char* kDialogoCanaliVolan = "canaliVolan";

// The positions "+", "0", "-" of radio code position k (1..5): two bits of the word, from bits
// 15-14 for position 1 down to bits 7-6 for position 5; bits 0..5 are not the code's.
uint32_t mascheraPosizioneRadio(int k);

DefEditore definizioneRadio();
DefEditore definizioneRadioIbo(int numeroEspansione);

std::unique_ptr<ModelloEditore> apriRadio(DocumentoTalven& doc, std::function<void()> segna);
// `espansione` is the 1-based number the main view accepted.
std::unique_ptr<ModelloEditore> apriRadioIbo(DocumentoTalven& doc, int espansione,
                                             std::function<void()> segna);

// "radio" (Korval).
void aggiungiSezioniRadio(std::vector<Sezione>& sezioni);
// "expansion-radio" (Korval, one per input expansion).
void aggiungiSezioniRadioIbo(std::vector<Sezione>& sezioni);

}  // namespace talven::editors
