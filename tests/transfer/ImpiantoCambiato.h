#pragma once
// A document and the panel's programming changed behind it at the keypad: a few codes and
// timers the customer changed, an input delay moved. The preview tests run against it.

#include <memory>
#include <string>
#include <vector>

#include "model/DocumentoTalven.h"
#include "transfer/SceltaProgrammazioni.h"

namespace talven::test {

// A change made at the panel's keypad: section, item, field, value.
struct Cambio {
    std::string sezione, voce, campo, valore;
};
extern const std::vector<Cambio> kCambiTastiera;
// Through the field's editor, as talven-cli set does; a change refused throws.
void applicaCambio(DocumentoTalven& d, const Cambio& c);

struct Impianto {
    std::unique_ptr<DocumentoTalven> documento;
    std::unique_ptr<DocumentoTalven> pannello;  // the document with the keypad's changes
    std::string stato;                          // the panel's programming, for --state
};
// A new document of the model and its panel; the state file in a fresh folder.
// The counts and boards of the document written into its image, as the simulated panel's own
// image declares the boards it serves: a document read from that panel has them so.
void comeDichiaratoDalPannello(DocumentoTalven& d);

Impianto impiantoCambiato(bool vestra);

// The sections the keypad's changes lie in.
SceltaProgrammazioni sezioniCambiate(bool vestra);
// --sections LIST as talven-cli parses it.
SceltaProgrammazioni scelta(const char* testo);

}  // namespace talven::test
