#pragma once
// The peripherals a document has in use, as "Numero periferiche connesse" edits them: each
// counted table with the member that counts it, its caption, the most each panel model takes,
// and the change of a count. The dialog, the `peripherals` section of talven-cli and the main
// view's offer to raise a count all go through cambiaConteggio.

#include <array>
#include <cstdint>

#include "model/DocumentoTalven.h"

namespace talven {

// "Numero periferiche connesse" and the captions of its fields beyond the counts'.
inline constexpr const char* kTitoloPeriferiche = "Numero periferiche connesse";  // 643
inline constexpr const char* kTelmodConnesso = "Telmod connesso";                 // 647
inline constexpr const char* kComunicatoreConnesso = "Comunicatore connesso";

enum class Conteggio : uint8_t { EspansioniInput, EspansioniOutput, Terminali, Sirene, ModuliArc };

struct DefConteggio {
    Conteggio conteggio;
    uint16_t DocumentoTalven::*membro;
    const char* chiave;      // the member's name, what talven-cli set takes
    const char* didascalia;  // in the dialog
    int idCatalogo;          // of the English caption, 0 = none
    const char* nomeRecord;  // one record, as talven-cli names it ("input expansion")
    bool soloKorval;
};

// In the order of the dialog.
extern const std::array<DefConteggio, 5> kConteggi;
const DefConteggio& defConteggio(Conteggio c);

// The most of `c` a panel model takes: expansions of each kind 16 (lite 2, Vestra 256), terminals
// 32 (lite 4, Vestra 256), sirens 8 (lite 2), Arc modules 128; 0 where the model has none.
int massimoConteggio(Conteggio c, bool vestra, bool lite);

// Sets the count. The records it adds, from the old count to the new one, get their
// new-document values in the document model's table, so a record the file did not hold (or
// held before the count was lowered) starts at factory values. Lowering leaves the records past
// the count as they are: a saved file no longer holds them.
void cambiaConteggio(DocumentoTalven& d, Conteggio c, int numero);

// The presence of a board after its check box ("Telmod connesso", "Comunicatore connesso"):
// unticked 0; ticked 1, except that a Korval keeps which communicator it has (1 Vocalis,
// 2 Pluralis).
uint8_t presenzaScheda(uint32_t prima, bool spuntata, bool vestra);

}  // namespace talven
