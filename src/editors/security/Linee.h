#pragma once
// The inputs of the main board (`Linea`, one 84-byte record per input) and of an input expansion
// (`EspansioneInput`, the same fields stored column-wise): their lists of codes, their fields as
// the two input editors declare them, their defaults and what "Copia" moves.

#include <array>
#include <string>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/ModelloRiassunto.h"
#include "editors/pattern/Tracciato.h"

namespace talven::editors {

inline constexpr int kNumeroLinee = 16;

// Titles and messages of the input editors and summaries.
inline constexpr const char* kTitoloRiassuntoLineeKV =
    "Riassunto inputs scheda principale Korval / Vestra";
inline constexpr const char* kTitoloRiassuntoLineeIbra = "Riassunto inputs espansione Ibo / Ibra";
inline constexpr const char* kTitoloLineaKV = "Programmazione input / canale";
inline constexpr const char* kTitoloLineaIbra = "Programmazione input Ibo / Ibra";
inline constexpr const char* kEtichettaIbra = "Ibo / Ibra";
TestiRiassunto testiRiassuntoLinee();

// The lists, code by code; the English column keeps fewer entries.
extern const std::array<VoceLista, 12> kTipiLinea;
extern const std::array<VoceLista, 15> kAttivazioniLinea;
extern const std::array<VoceLista, 5> kStatiLinea;
extern const std::array<VoceLista, 4> kControlliLinea;
// Highest code of each list that a Vestra panel accepts.
inline constexpr int kMassimoTipoVestra = 9;
inline constexpr int kMassimoAttivaVestra = 4;
inline constexpr int kMassimoStatoVestra = 4;

// Option bits of `opzioni`.
namespace opzione {
inline constexpr uint16_t kSingleShot = 0x0001, kCodicePilota = 0x0002, kInputPilota = 0x0004,
                          kScavalcaRitardi = 0x0008, kEsclusioneAttivazione = 0x0010,
                          kControlloRitardato = 0x0020, kCanaleRadio = 0x0040, kBistabile = 0x0080,
                          kSupervisionato = 0x0100, kSupervisioneVeloce = 0x0200,
                          kAutoripristino = 0x0400, kEscludiTamper = 0x0800, kNonInMemoria = 0x1000,
                          kNoMask = 0x2000;
}

// Which of the two layouts a field is addressed in.
enum class Disposizione { Scheda, Espansione };

// The fields of one input as its editor declares them: `CDialogLineaKV` (main board, the block is
// the panel's main image) or `CDialogLineaIbra` (the block is the expansion's record).
DefEditore definizioneLineaKV(const Pannello& p, int numeroInput);
DefEditore definizioneLineaIbra(const Pannello& p, int numeroEspansione, int numeroInput);

// What "Default" lays and "Copia" moves for one input of either layout.
Tracciato tracciatoLinee(Disposizione d, const Pannello& p);

// Texts of the summary columns; an unknown code gives an empty text.
std::string testoTipoRiga(int codice);
std::string testoAttivaRiga(int codice);
std::string testoStatoRiga(int codice);

}  // namespace talven::editors
