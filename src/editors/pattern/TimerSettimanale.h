#pragma once
// The weekly timer dialog ("Timer settimanale"): one time of the week edited with its day list,
// hours and minutes; and the list of such times inside an editor, whose rows open it (the
// blinds' weekly timers; the irrigation's weekly activations open it with their own title, row
// number and list end).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Righe.h"

namespace talven::editors {

inline constexpr Didascalia kTitoloTimerSettimanale{"Timer settimanale", 0};

struct DefTimerSettimanali {
    Posizione orario;  // the time of row 0; row r is item r of this position
    int numero = 7;    // rows
    FineSettimana fine = FineSettimana::EseguiSempre;
    Didascalia titolo = kTitoloTimerSettimanale;
    Didascalia intestazione{"", 0};      // the dialog's read-only row number ("Attivazione nr.")
    std::string_view separatore = "  ";  // between the row number and the time text
    std::string nessunaSelezione = "Nessuna attivazione \u00e9 stata selezionata";
    bool conReset = false;  // a "Reset" button: the row becomes "non programmato" at once,
                            // and the document is marked modified as by the row's dialog
};

// The dialog on row `riga` (0-based).
DefEditore definizioneTimerSettimanale(const DefTimerSettimanali& d, int riga);
// Its model, loaded, on `immagine`.
std::unique_ptr<ModelloEditore> apriTimerSettimanale(const DefTimerSettimanali& d,
                                                     const Immagine& immagine, int riga,
                                                     std::function<void()> segnaModificato);
// The rows, "1  lunedì   07:15": "Programma" and a double click open the dialog on the row, whose
// OK writes the row (at once, or on the editor's OK when the editor works on a copy).
DefRighe righeTimerSettimanali(const DefTimerSettimanali& d);

}  // namespace talven::editors
