#pragma once
// The Telmod modem board of a Vestra panel (`ProgTelmod`): the editor `CDialogTelmod`
// ("Programmazione TELMOD"), its list of the ten numbers it calls, and the number editor
// `CDialogNumeroTelmod` ("Caratteristiche utenza telefonica"). The list's "Programma" and "Reset"
// change the image at once: cancelling the Telmod editor does not undo them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr int kNumeriTelmod = 10;

DefEditore definizioneTelmod();
DefEditore definizioneNumeroTelmod(int utenza);

// A row of the list: "1\tnumero <20 digits>\tabilitazioni <10 letters>\tprotocollo <name>".
std::string rigaNumeroTelmod(const Immagine& img, int indice);

// The editors on a document; `numero` is 1..10.
std::unique_ptr<ModelloEditore> apriTelmod(DocumentoTalven& doc, std::function<void()> segna);
std::unique_ptr<ModelloEditore> apriNumeroTelmod(DocumentoTalven& doc, int numero,
                                                 std::function<void()> segna);

// "telmod" and "telmod-numbers" (1..10), Vestra only.
void aggiungiSezioniTelmod(std::vector<Sezione>& sezioni);

}  // namespace talven::editors
