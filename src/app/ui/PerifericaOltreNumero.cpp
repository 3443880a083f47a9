/*
 * Asks before an editor opens a peripheral numbered past the count the document has in use, and
 * raises the count when the person agrees. The question table is indexed by Conteggio.
 * perifericaInUso reads the count through defConteggio's member pointer, asks, and only on Yes
 * changes the count, marks the document modified and refreshes its views.
 */
#include "app/ui/PerifericaOltreNumero.h"

#include "app/ui/DocumentoKv.h"
#include "app/ui/Messaggi.h"

namespace talven {

namespace {

// One question per counted table, in the order of Conteggio.
constexpr const char* kDomande[] = {
    "Espansioni Ibo / Ibra connesse: %1. L'espansione %2 non verrebbe salvata nel documento.\n\n"
    "Portare a %2 il numero delle espansioni Ibo / Ibra?",
    "Espansioni Uto / Utra connesse: %1. L'espansione %2 non verrebbe salvata nel documento.\n\n"
    "Portare a %2 il numero delle espansioni Uto / Utra?",
    "Terminali connessi: %1. Il terminale %2 non verrebbe salvato nel documento.\n\n"
    "Portare a %2 il numero dei terminali?",
    "Sirene connesse: %1. La sirena %2 non verrebbe salvata nel documento.\n\n"
    "Portare a %2 il numero delle sirene?",
    "Moduli Arc connessi: %1. Il modulo Arc %2 non verrebbe salvato nel documento.\n\n"
    "Portare a %2 il numero dei moduli Arc?",
};
// Adding a counted table to kConteggi without its question here stops the build instead of
// indexing past the table.
static_assert(std::size(kDomande) == kConteggi.size());

}  // namespace

const char* domandaOltreNumero(Conteggio c) {
    return kDomande[size_t(c)];
}

bool perifericaInUso(QWidget* vista, DocumentoKv& documento, Conteggio c, int numero) {
    DocumentoTalven& d = documento.modello();
    // Example: 3 terminals in use and numero 5 asks "Terminali connessi: 3. Il terminale 5 …";
    // numero 3 or lower returns true without asking.
    const int inUso = d.*defConteggio(c).membro;
    if (numero <= inUso) return true;
    const QString domanda = QString(domandaOltreNumero(c)).arg(inUso).arg(numero);
    // On No nothing in the document changes and the caller must not open the editor.
    if (!chiediConferma(vista, kTitoloRichiestaConferma, domanda)) return false;
    cambiaConteggio(d, c, numero);
    documento.segnaModificato();
    // A change of count changes what every view shows, so all views are refreshed, not just
    // `vista`.
    documento.aggiornaViste();
    return true;
}

}  // namespace talven
