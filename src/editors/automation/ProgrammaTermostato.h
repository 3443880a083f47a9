#pragma once
// The weekly program of one heating thermostat (Korval, `CDialogTermostato`, "Programmazione
// giornaliera termostato"): a set temperature per hour for each day, 13 to 28 °C in half degrees.
// A temperature is kept in two places: the whole degrees above 13 in four bits of the
// thermostat's `programma` (two hours a byte, the even hour in the low nibble), and the half
// degree as one bit of the `mezzoGrado` table shared by every thermostat.
//
// The dialog shows one day at a time as 24 sliders of 31 positions, 0 (top) = 28 °C down to
// 30 = 13 °C. The day is an editor of its own (24 fields "ora00" ... "ora23") whose OK stores
// the day and marks the document modified; the dialog stores the day shown whenever it leaves it.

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

inline constexpr Didascalia kTitoloTermostato{"Programmazione giornaliera termostato", 0};
inline constexpr int kNumeroTermostati = 8;
inline constexpr int kPosizioniCursore = 31;  // 0 = 28 °C ... 30 = 13 °C
inline constexpr int kGiorniProgramma = 7;
inline constexpr int kOreProgramma = 24;

// A set temperature as the image holds it: whole degrees − 13 (0..15) and the half degree.
struct TemperaturaProgramma {
    int valore = 0;
    bool mezzoGrado = false;
    bool operator==(const TemperaturaProgramma&) const = default;
};

// The slider position of a stored temperature: 30 − 2·valore, one step up for the half degree
// (except at the top, 28 °C, which has no half degree above it).
int posizioneCursore(TemperaturaProgramma t);
// The temperature a slider position stands for (position clamped to 0..30).
TemperaturaProgramma temperaturaCursore(int posizione);
// "20,5", "28,0".
std::string testoTemperatura(int posizione);

// Where hour `ora` of day `giorno` (0 = lunedì) of thermostat `termostato` (0..7) lives.
Posizione posizioneOra(int termostato, int giorno, int ora);
Posizione posizioneMezzoGrado(int termostato, int giorno, int ora);
// The field of one hour: its value is the slider position's complement, 0 (13 °C) .. 30 (28 °C),
// so a higher number is a higher temperature; its text is "20,5" (talven-cli takes "20,5" or
// "20.5", 13..28 in half degrees).
std::string chiaveOra(int ora);  // "ora07"
DefEditore definizioneGiornoTermostato(int termostato, int giorno);

// The program dialog's model: the day shown and its editor.
class ProgrammaTermostato {
  public:
    ProgrammaTermostato(const Immagine& immagine, int termostato,
                        std::function<void()> segnaModificato);

    int termostato() const { return termostato_; }
    int giorno() const { return giorno_; }
    int posizione(int ora) const;
    void impostaPosizione(int ora, int posizione);

    // Stores the day shown (marking the document modified), then shows `giorno`.
    void mostraGiorno(int giorno);
    // Stores the day shown, then copies its 12 program bytes and its 24 half-degree bits onto
    // day `destinazione`.
    void copiaSu(int destinazione);
    // OK (and the close box): stores the day shown.
    void conferma();

  private:
    void apriGiorno(int giorno);

    Immagine immagine_;
    int termostato_;
    std::function<void()> segnaModificato_;
    int giorno_ = 0;
    std::unique_ptr<ModelloEditore> editore_;
};

// "thermostat-programs": thermostat 1..8 / day 1..7 (1 = lunedì), the 24 hours of the day.
void aggiungiSezioniProgrammiTermostato(std::vector<Sezione>& sezioni);

}  // namespace talven::editors
