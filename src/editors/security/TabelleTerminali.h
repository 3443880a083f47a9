#pragma once
// The tables of the main image indexed by terminal or by user that several editors edit: one
// declaration of each, with its place on each panel and the number of rows it holds, so the
// terminal editors, access control and man-present operation read and write the same bytes and
// never a row past the end of a table. Also the row helpers those editors share: one field per
// row of a table, and the row text "Terminale nr." n.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editors/pattern/Campo.h"
#include "editors/pattern/Messaggi.h"
#include "editors/pattern/Righe.h"

namespace talven::editors {

// Terminals a panel takes: 256 on Vestra, 32 on Korval, 4 on Korval lite.
int terminaliDi(const Pannello& p);

// A table of the main image: the place of row 0, the step from one row to the next (bytes, or
// elements of a bit table), and how many rows the panel shows of it (never more than it holds).
struct Tabella {
    Posizione pos;
    uint32_t passo = 0;
    int righe = 0;
    Posizione riga(int k) const { return pos.piu(passo * uint32_t(k)); }
};

// The group set of each terminal (Korval 11260, 32 × u32; Vestra 118252, 256 × u32): the groups
// shown on it, the groups of access control and of the readers, and on Vestra the groups a
// terminal switches off in man-present operation.
Tabella gruppiTerminale(const Pannello& p);
// The groups each terminal can activate (Korval 12368, 32 × u32; Vestra 121856, 64 × u32).
Tabella gruppiAttivabili(const Pannello& p);
// The output tied to each terminal (Korval 11170, u16; Vestra 117160, u32); 4 on Korval lite.
Tabella uscitaTerminale(const Pannello& p);
// Vestra: bit 0 of one byte per terminal at 112588, the system state shown permanently or under
// code. Korval keeps no such setting: no rows.
Tabella evidenziazioneStato(const Pannello& p);
// The terminal set of each user (Korval 11388, 100 × u32; Vestra 119276, 500 × u32).
Tabella terminaliUtente(const Pannello& p);
// Korval: the terminals tied to the external access-control software (15532, bit per terminal).
Tabella terminaliAccessoEsterno(const Pannello& p);

// The value a new document has at `pos` of the panel's main image.
uint32_t valoreNuovoDocumento(const Pannello& p, const Posizione& pos);

// Single values of the main image that these editors share.
Posizione opzioniCentrale(const Pannello& p);       // the option byte 10399 / 112091
Posizione terminaliTagra(const Pannello& p);        // 11254 / 118247, terminal set
Posizione terminaliSottoCodice(const Pannello& p);  // 12364 / 121852, terminal set
Posizione stringaDisplay(const Pannello& p);        // 12496 / 122112, 20 characters

inline constexpr Didascalia kTerminaleNr{"Terminale nr.", 759};

// "Terminale nr." immediately followed by the number, a tab and the row's text.
std::string rigaTerminale(int numero, const std::string& testo);

// A group set picked in the sector chooser and shown as its 32-character group text.
DefScelta sceltaSettoriGruppi(std::string pulsante = "Varia", int idPulsante = 0);
// "Nessun terminale é stato selezionato", the message of a terminal list without a selection,
// with its catalogue number (761; man-present operation uses 667).
std::string nessunTerminale(int id = 761);

// A terminal set shown as ".1.5.32", "TUTTI" for every terminal (0xFFFFFFFF).
DefScelta sceltaTerminaliTutti();

// One field per row of table `t`, named `prefisso` and the 1-based row number, added to `campi`
// in box `riquadro`; the names, in row order, for a row list (DefRighe::campi).
using CreaCampoRiga = std::function<DefCampo(std::string chiave, Posizione pos, int numero)>;
std::vector<std::string> campiRighe(std::vector<DefCampo>& campi, const std::string& prefisso,
                                    const Tabella& t, const CreaCampoRiga& crea,
                                    const std::string& riquadro = {});
// A list whose rows are those fields: the caption `numero` immediately followed by the row's
// number, a tab and the field's text; a double click runs the first action.
DefRighe righeNumerate(std::vector<std::string> campi, Didascalia numero,
                       std::string nessunaSelezione);
// The same, one row per terminal: "Terminale nr." n.
DefRighe righeTerminali(std::vector<std::string> campi, std::string nessunaSelezione);
// The caption of a row field: "Terminale nr." n.
std::string didascaliaTerminale(int numero);

// What "Reset tutto" of a list of sets gives every row: no such button, what a new document has
// there, or the empty set.
enum class ResetTutto { Nessuno, ComeNuovo, Azzera };

// A list of sets in box `riquadro`, one field per row of `t` (named `prefisso` n) picked in the
// chooser `s`: "Varia" opens the selected row's chooser, "Reset tutto" as `reset` says. The field
// names, in row order.
std::vector<std::string> listaInsiemi(std::vector<DefCampo>& campi, const std::string& chiave,
                                      const std::string& prefisso, const Tabella& t,
                                      const std::string& riquadro, const DefScelta& s,
                                      std::string nessunaSelezione,
                                      ResetTutto reset = ResetTutto::Nessuno);

// Row actions shared by these lists, over the row fields `campi`.
// "Varia" on a list of chooser fields: the row's chooser.
AzioneRighe variaConScelta(std::string didascalia = "Varia", int id = 0);
// "Varia" on a list of two-state fields (codes 0 and 1): the row's state turned over.
AzioneRighe variaStato(std::vector<std::string> campi, std::string didascalia = "Varia",
                       int id = 0);
// The selected row set to `valore`.
AzioneRighe impostaRiga(std::vector<std::string> campi, std::string didascalia, int id,
                        int64_t valore);
// Every row set to the value a new document has in its place, in the main image (no row
// needed): "Reset tutto".
AzioneRighe ripristinaTutte(std::vector<std::string> campi);
// Every row set to `valore` (no row needed).
AzioneRighe impostaTutte(std::vector<std::string> campi, std::string didascalia, int id,
                         int64_t valore);

}  // namespace talven::editors
