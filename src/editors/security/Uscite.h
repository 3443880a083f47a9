#pragma once
// The outputs' own behaviour: the six main-board outputs (`UscitaScheda` records, with the Korval
// groups, AND flag, state inversion and network sirens kept beside them), the six outputs of an
// input expansion (columns of its `EspansioneInput` block) and the sixteen of an output expansion
// (its `EspansioneOutput` block): their lists, their fields as the three output editors declare
// them, what "Default" lays and what "Copia" moves, and the texts of the summary rows.

#include <array>
#include <string>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/ModelloRiassunto.h"
#include "editors/pattern/Tracciato.h"

namespace talven::editors {

inline constexpr int kNumeroUsciteScheda = 6;
inline constexpr int kNumeroUsciteUtra = 16;
inline constexpr int kNumeroInputsAbbinati = 8;

// Titles and captions of the output editors and summaries.
inline constexpr const char* kTitoloRiassuntoOutputsKV =
    "Riassunto caratteristiche outputs Korval / Vestra";
inline constexpr const char* kTitoloOutputKV = "Output Korval / Vestra";
inline constexpr const char* kTitoloRiassuntoOutputsIbra =
    "Riassunto caratteristiche outputs Ibo / Ibra";
inline constexpr const char* kTitoloOutputIbra = "Output Ibo / Ibra";
inline constexpr const char* kTitoloRiassuntoOutputsUtra =
    "Riassunto caratteristiche outputs Uto / Utra";
inline constexpr const char* kTitoloOutputUtra = "Output Uto / Utra";
inline constexpr const char* kEtichettaRiassuntoIbra = "Ibo/Ibra";
inline constexpr const char* kEtichettaRiassuntoUtra = "Uto/Utra";
inline constexpr const char* kEtichettaUtra = "Uto / Utra";
TestiRiassunto testiRiassuntoUscite();

// "Funzionamento" of the main-board and input-expansion outputs.
extern const std::array<VoceLista, 3> kFunzionamentiUscita;
// "Funzionamento" of the output-expansion outputs, by the stored code (list position + 1).
extern const std::array<VoceLista, 19> kFunzioniUtra;
// Stored `funzione` of output-expansion outputs: bit 15 is "Intermittente (blink)".
inline constexpr uint16_t kBitIntermittente = 0x8000;
// "ripetizione di bus" as stored in `funzione`: the default of output 16.
inline constexpr uint16_t kFunzioneRipetizioneBus = 18;

// Where a set of outputs lives.
enum class Uscite { Scheda, Ibra, Utra };

// The fields of one output as its editor declares them: `CDialogOutputKV` (the main image),
// `CDialogOutputIbra` (the input expansion's record) and `CDialogOutputUtra` (the output
// expansion's record). `uscita` is 1-based.
DefEditore definizioneUscitaKV(const Pannello& p, int uscita);
DefEditore definizioneUscitaIbra(const Pannello& p, int espansione, int uscita);
DefEditore definizioneUscitaUtra(const Pannello& p, int espansione, int uscita);

// What "Default" lays and "Copia" moves for one output; the defaults that differ by output
// (main-board output 4, Vestra expansion output 6, output-expansion output 16) are laid by
// ripristinaUscita.
Tracciato tracciatoUscite(Uscite u, const Pannello& p);
void ripristinaUscita(Uscite u, const Immagine& img, int indice);

// Summary texts: the main-board and input-expansion working ("output normale", ...) and the
// output-expansion function of a stored `funzione`; an unknown code gives an empty text.
std::string testoFunzionamentoRiga(int codice);
std::string testoFunzioneUtra(uint16_t funzione);

}  // namespace talven::editors
