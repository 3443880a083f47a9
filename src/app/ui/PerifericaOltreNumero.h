#pragma once
// A peripheral typed beside a button of the main view past the count the document has in use:
// a file holds only the records in use, so what its editor stored would be lost on saving.
// Before the editor opens, the person is told so and asked whether to raise the count.

#include "model/NumeroPeriferiche.h"

class QWidget;

namespace talven {

class DocumentoKv;

// The question for peripheral `numero` (1-based) of `c` when the document counts fewer; "%1" is
// the count, "%2" the number.
const char* domandaOltreNumero(Conteggio c);

// True when the editor of peripheral `numero` may open: it is in use, or the person answered
// Sì and the count was raised to `numero` as the "Periferiche" dialog raises it (the records it
// adds at their new-document values, the document marked modified, every view refreshed).
bool perifericaInUso(QWidget* vista, DocumentoKv& documento, Conteggio c, int numero);

}  // namespace talven
