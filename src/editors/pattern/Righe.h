#pragma once
// Controls of an editor that hold no value of their own: a list of rows with its buttons (the
// weekly times of a zone, the numbers of a table, or some of the editor's own fields, one per
// row), a button that opens another dialog, and a fixed text.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/UserChannel.h"
#include "editors/pattern/Campo.h"

namespace talven::editors {

class ModelloEditore;

// A button beside a row list ("Programma", "Varia", "Reset", "Reset tutto").
struct AzioneRighe {
    std::string didascalia;
    int idCatalogo = 0;
    bool richiedeRiga = true;  // refused with the list's message when no row is selected
    std::string conferma;      // a Yes/No question first ("" = none); No does nothing
    // What the button does to row `riga` (-1 when it needs none), through the editor's working
    // image (ModelloEditore::immagineLavoro); true when it changed something.
    // (Every way is initialised, so a button declared by its first fields leaves the rest empty.)
    std::function<bool(ModelloEditore&, int riga, UserChannel&)> esegui = {};
    // Or an editor for the row, which the dialog opens; its OK is the change.
    std::function<std::unique_ptr<ModelloEditore>(ModelloEditore&, int riga)> editore = {};
    // Or a chooser (registered by name) that the dialog opens on the row's value, and what its
    // answer does to the row (true when it changed something). azioneScelta() builds both.
    std::function<std::optional<RichiestaScelta>(ModelloEditore&, int riga)> scelta = {};
    std::function<bool(ModelloEditore&, int riga, uint32_t scelto)> sceltaFatta = {};
    // Or, in a list of fields (DefRighe::campi), the chooser of the row's field: its answer
    // replaces the field's value in the editor, stored on OK like any other.
    bool sceglie = false;
};

// A button that opens the chooser of `campo` (an output or input reference, a `scelta` field)
// on the value row `riga` holds at campo.pos (row = item index), and writes the chosen value
// there, through the editor's working image.
AzioneRighe azioneScelta(std::string didascalia, int id, DefCampo campo);

struct DefRighe {
    std::function<int(const ModelloEditore&)> numero;
    // The row's text, columns separated by tabs.
    std::function<std::string(const ModelloEditore&, int riga)> riga;
    std::vector<AzioneRighe> azioni;
    int doppioClic = 0;            // the action a double click runs (-1: none)
    std::string nessunaSelezione;  // "Comando non eseguibile" when a row is needed and none is
    // Whether the actions work on the editor's working copy until OK (Cancel drops them), and
    // the areas of each row (row = item index) that OK copies back; the areas are also what the
    // list covers of the image.
    bool suCopia = false;
    std::vector<Posizione> aree;
    // A list whose rows are fields of the editor (the inputs a module answers to): row k is
    // field campi[k], shown as its number and its text unless `riga` says otherwise; `numero`
    // defaults to their count. The dialog gives these fields no control of their own.
    std::vector<std::string> campi;
};
DefCampo righe(std::string chiave, std::string didascalia, int id, DefRighe def);
// The declaration behind a row-list field.
const DefRighe* defRighe(const DefCampo& c);

// A button that opens another dialog on the editor: either an editor the generic dialog builds
// (`editore`), or a dialog the section's ui library registers under `dialogo`; or a button that
// changes the editor's values itself (`azione`: a "Reset" of some fields), after which the dialog
// shows every field again.
struct DefPulsante {
    std::string dialogo = {};
    std::function<std::unique_ptr<ModelloEditore>(ModelloEditore&)> editore = {};
    std::function<void(ModelloEditore&)> azione = {};
};
DefCampo pulsante(std::string chiave, std::string didascalia, int id, DefPulsante def);
const DefPulsante* defPulsante(const DefCampo& c);

// A fixed text beside its caption ("MASTER:" "Salita / Apertura"), enabled and disabled by the
// editor's rules like any field.
DefCampo testoFisso(std::string chiave, std::string didascalia, int id, std::string testo,
                    int idTesto = 0);
// The text of a fixed-text field in the current language (empty for any other field).
std::string testoDiTestoFisso(const DefCampo& c);

}  // namespace talven::editors
