#pragma once
// Captions of the events window and its dialogs, each defined once (catalogue id beside).

// The input chooser's texts are the application's (TestiApp.h).
#include "app/ui/TestiApp.h"

namespace talven::testi {

inline constexpr const char* kElencoEventi = "Elenco eventi";               // 379
inline constexpr const char* kEventiNelBuffer = "Eventi nel buffer:";       // 381
inline constexpr const char* kEventiVisualizzati = "Eventi visualizzati:";  // 380
inline constexpr const char* kDettagliEvento = "Dettagli evento...";        // 382
inline constexpr const char* kSelezionaEventi = "Seleziona eventi";         // 383
inline constexpr const char* kMostraTutto = "Mostra tutto";                 // 384
inline constexpr const char* kStampaEventi = "Stampa eventi";
inline constexpr const char* kCodiceFilePulsante = "Codice file";
inline constexpr const char* kEsportaCsv = "Esporta CSV";
inline constexpr const char* kFiltroCsv = "File CSV (*.csv)";
inline constexpr const char* kSistema = "Sistema";
inline constexpr const char* kDettagliTitolo = "Dettagli evento";  // 340
// Columns of the list.
inline constexpr const char* kColonnaNumero = "N.";
inline constexpr const char* kColonnaEvento = "Evento";  // 391

// Selection dialog.
inline constexpr const char* kSelezioneTitolo = "Selezione eventi per data e per tipo";  // 481
inline constexpr const char* kInizioRicerca = "Inizio ricerca";                          // 482
inline constexpr const char* kFineRicerca = "Fine ricerca";                              // 483
inline constexpr const char* kTipoEventi = "Tipo eventi";                                // 484
inline constexpr const char* kTuttiGliEventi = "Tutti gli eventi";                       // 488
inline constexpr const char* kSelezionaGliEventi = "Seleziona gli eventi";               // 489
inline constexpr const char* kSceltaLinea = "Scelta linea";                              // 485
inline constexpr const char* kSceltaCanale = "Scelta canale";
inline constexpr const char* kSceltaIboIbra = "Scelta Ibo/Ibra";  // 486
// "Scelta utente" (487) is the user chooser's title too: TestiApp.h.

// The channel chooser (the user and expansion choosers are the editors', by name).
inline constexpr const char* kSceltaCanaleTitolo = "Scelta canale VOLAN";
inline constexpr const char* kCanaleNumero = "Canale numero";

}  // namespace talven::testi
