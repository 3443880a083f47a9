/*
 * Keeps the whole command set as compile-time data: a fixed array of Comando records, each tagged
 * with a bitmask of the menus that show it and the popup it sits under, plus named ids and the
 * popup captions. A menu's commands are the entries whose menu field has that menu's bit.
 * comando() finds a record by id, at compile time or at run time. The literals in kComandi repeat
 * the IdComandoApp values rather than naming them, so a changed id must be changed in both places.
 */
#pragma once
// The commands of the three menus: id, caption, status-bar prompt (Italian and English in one
// string, then the tooltip after the new-line) and the menus that hold them. The menu of a
// configuration document adds "&Modifica" (undo, redo, search) to the standard commands, on keys
// none of them takes.

#include <array>

#include "app/ui/TestiApp.h"

namespace talven {

// Menu 128 with no document open, 129 for a configuration document, 195 for an event document.
enum Menu : unsigned { MenuNessuno = 1, MenuProgrammazione = 2, MenuEventi = 4 };
// Equals 7, every bit: the command is present whatever document is active, or with none.
inline constexpr unsigned kTuttiIMenu = MenuNessuno | MenuProgrammazione | MenuEventi;
// Equals 6: commands that need an open document, so Chiudi, Salva and the window commands are
// absent when no document is open.
inline constexpr unsigned kMenuDocumenti = MenuProgrammazione | MenuEventi;

// The popup an entry goes under; the kPopup captions below give one caption per value, in this
// order.
enum class Popup { File, Modifica, Comunicazione, Visualizza, Finestra, Aiuto };

namespace IdComandoApp {
// Named ids for code that refers to a command directly. Not every table entry has one (32810,
// 32811, 32790 and the communication commands do not).
inline constexpr int Nuovo = 57600;
inline constexpr int Apri = 57601;
inline constexpr int Chiudi = 57602;
inline constexpr int Salva = 57603;
inline constexpr int SalvaConNome = 57604;
inline constexpr int SetupTalven = 32784;
inline constexpr int UltimoFile = 57616;
inline constexpr int Esci = 57665;
inline constexpr int BarraStrumenti = 59392;
inline constexpr int BarraStato = 59393;
inline constexpr int Procedure = 59408;
inline constexpr int NuovaFinestra = 57648;
inline constexpr int Sovrapponi = 57650;
inline constexpr int Affianca = 57651;
inline constexpr int DisponiIcone = 57649;
inline constexpr int Dividi = 57653;
inline constexpr int Informazioni = 57664;
// The configuration document's "Modifica" menu: undo, redo and the search of the main form.
inline constexpr int Annulla = 32800;
inline constexpr int Ripeti = 32801;
inline constexpr int Cerca = 32802;
}  // namespace IdComandoApp

// Holds only string literals and plain values, so the table is a constant expression and comando()
// can run at compile time.
struct Comando {
    // Should be unique within kComandi: comando() returns the first match, so a duplicate id would
    // hide the later entry.
    int id;
    const char* didascalia;  // menu caption, '&' marks the mnemonic, '\t' the shortcut
    // For Nuovo, the prompt part is "Crea un nuovo documento - New document" and the tooltip is
    // "Nuovo - New".
    const char* prompt;      // status-bar prompt, then '\n' and the tooltip
    // Example: MenuNessuno | MenuEventi is 5, so Ultimo file usato appears with no document or
    // with an event document, but not in the configuration menu (bit 2).
    unsigned menu;           // Menu bits
    Popup popup;
    // Set on entries that close a group, such as Salva con nome in File and Ripeti in Modifica.
    bool separatoreDopo;
};

// The size 29 must match the initializers. Too many fails to compile; too few leaves
// value-initialized entries (id 0, null strings, menu 0) that no menu shows. Entries of one popup
// are contiguous, except that the three Modifica entries sit at the end, after Aiuto's.
inline constexpr std::array<Comando, 29> kComandi{{
    {57600, "&Nuovo\tCtrl+N", "Crea un nuovo documento - New document\nNuovo - New", kTuttiIMenu,
     Popup::File, false},
    {57601, "&Apri...\tCtrl+A", "Apre un documento esistente - Open a document\nApri - Open",
     kTuttiIMenu, Popup::File, false},
    {57602, "&Chiudi", "Chiude il documento attivo - Close the active document\nChiudi - Close",
     kMenuDocumenti, Popup::File, false},
    {57603, "&Salva\tCtrl+S", "Salva il documento attivo - Save the active document\nSalva - Save",
     kMenuDocumenti, Popup::File, false},
    {57604, "Sa&lva con nome...",
     "Salva il documento attivo con un nuovo nome - Save the document with a new name\n"
     "Salva con nome - Save as",
     kMenuDocumenti, Popup::File, true},
    // The installation register.
    {32811, "Nuovo im&pianto...",
     "Registra il documento attivo come nuovo impianto - New site from this document\n"
     "Nuovo impianto - New site",
     MenuProgrammazione, Popup::File, false},
    {32810, "&Impianti...\tCtrl+I",
     "Apre il registro degli impianti - Installation register\nImpianti - Sites", kTuttiIMenu,
     Popup::File, true},
    {32784, "&Setup Talven", "Sceglie la lingua - Choose the language\nSetup - Setup", kTuttiIMenu,
     Popup::File, false},
    {32790, "Stampe", "Stampa la programmazione - Print the programming\nStampe - Print",
     MenuProgrammazione, Popup::File, true},
    {57616, "Ultimo file usato", "Apre questo documento - Open this document\nApri - Open",
     MenuNessuno | MenuEventi, Popup::File, true},
    {57665, "&Esci",
     "Chiude il programma chiedendo di salvare i documenti - Quit the program\nEsci - Exit",
     kTuttiIMenu, Popup::File, false},
    {32772, "&Legge dalla centrale",
     "Legge dalla centrale - Read from the control panel\nLegge - Read", kMenuDocumenti,
     Popup::Comunicazione, false},
    {32773, "&Invia alla centrale", "Invia alla centrale - Send to the control panel\nInvia - Send",
     kMenuDocumenti, Popup::Comunicazione, false},
    {32781, "Regola &orologio centrale",
     "Regola l'orologio della centrale - Set the control panel clock\nOrologio - Clock",
     MenuProgrammazione, Popup::Comunicazione, true},
    {32774, testi::kImpostaComunicazione128,
     "Imposta la comunicazione con la centrale - Communication setup\nComunicazione - "
     "Communication",
     kTuttiIMenu, Popup::Comunicazione, false},
    {32782, "&Connessione via modem",
     "Attiva o disattiva la connessione via modem - Modem connection on/off\nModem - Modem",
     kTuttiIMenu, Popup::Comunicazione, false},
    {32786, "&Stop connessione GPRS",
     "Chiude la connessione GPRS - Close the GPRS connection\nStop GPRS - Stop GPRS", kTuttiIMenu,
     Popup::Comunicazione, false},
    {59392, "Barra degli st&rumenti",
     "Mostra o nasconde la barra degli strumenti - Show or hide the toolbar\nBarra degli "
     "strumenti - Toolbar",
     kTuttiIMenu, Popup::Visualizza, false},
    {59393, "Barra di st&ato",
     "Mostra o nasconde la barra di stato - Show or hide the status bar\nBarra di stato - "
     "Status bar",
     kTuttiIMenu, Popup::Visualizza, false},
    {59408, "Procedure",
     "Mostra o nasconde la barra Procedure - Show or hide the Procedure bar\nProcedure - "
     "Procedures",
     kTuttiIMenu, Popup::Visualizza, false},
    {57648, "&Nuova finestra",
     "Apre un'altra finestra sul documento attivo - New window on the document\nNuova finestra "
     "- New window",
     kMenuDocumenti, Popup::Finestra, false},
    {57650, "&Sovrapponi",
     "Dispone le finestre sovrapposte - Cascade the windows\nSovrapponi - Cascade", kMenuDocumenti,
     Popup::Finestra, false},
    {57651, "&Affianca", "Dispone le finestre affiancate - Tile the windows\nAffianca - Tile",
     kMenuDocumenti, Popup::Finestra, false},
    {57649, "&Disponi icone",
     "Dispone le icone delle finestre - Arrange the icons\nDisponi icone - Arrange icons",
     kMenuDocumenti, Popup::Finestra, false},
    {57653, "Di&vidi",
     "Divide la finestra attiva in riquadri - Split the active window\nDividi - Split",
     kMenuDocumenti, Popup::Finestra, false},
    {57664, "Infor&mazioni su Talven...",
     "Mostra le informazioni sul programma - About the program\nInformazioni - About", kTuttiIMenu,
     Popup::Aiuto, false},
    {32800, "&Annulla modifica\tCtrl+Z",
     "Annulla l'ultima modifica del documento - Undo the last change\nAnnulla - Undo",
     MenuProgrammazione, Popup::Modifica, false},
    {32801, "&Ripeti\tCtrl+Y",
     "Ripete la modifica annullata - Redo the change undone\nRipeti - Redo", MenuProgrammazione,
     Popup::Modifica, true},
    {32802, "&Cerca\tCtrl+F",
     "Cerca nei campi del documento - Search the fields of the document\nCerca - Find",
     MenuProgrammazione, Popup::Modifica, false},
}};

// The command of an id of the table (the first entry when there is none).
constexpr const Comando& comando(int id) {
    // Linear scan of the 29 entries; it can be evaluated at compile time when id is a constant.
    for (const Comando& c : kComandi)
        if (c.id == id) return c;
    // A miss can only be detected by comparing the returned id: comando(1).id is 57600, not 1.
    return kComandi[0];
}

// Popup captions, one per Popup value in enum order, with '&' marking the mnemonic as in the
// entries; Aiuto's caption "&?" makes the question mark its mnemonic.
inline constexpr const char* kPopupFile = "&File";
inline constexpr const char* kPopupModifica = "&Modifica";
inline constexpr const char* kPopupComunicazione = "&Comunicazione";
inline constexpr const char* kPopupVisualizza = "&Visualizza";
inline constexpr const char* kPopupFinestra = "Fi&nestra";
inline constexpr const char* kPopupAiuto = "&?";

}  // namespace talven
