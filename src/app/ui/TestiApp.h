#pragma once
// Texts of the application shell, the main programming view and their dialogs, each defined once.

namespace talven::testi {

// Application and document types.
inline constexpr const char* kTitoloApplicazione = "Talven";
inline constexpr const char* kRisorsaProgrammazione =
    "\nOrsa centrali setup\nOrsa centrali setup\nOrsa centrali setup files (*.kv)\n.KV\n"
    "Orsa_setup.Documento\nOrsa setup Documento";
inline constexpr const char* kRisorsaEventi =
    "\nOrsa eventi\nOrsa eventi\nOrsa eventi files (*.evn)\n.EVN\nOrsa_eventi.Documento\n"
    "Orsa eventi Documento";

// Frame.
inline constexpr const char* kTitoloNuovo = "Nuovo";
inline constexpr const char* kEtichettaNuovo = "Tipo di documento:";
inline constexpr const char* kTitoloApri = "Apri";
inline constexpr const char* kTitoloSalvaConNome = "Salva con nome";
inline constexpr const char* kFiltroTutti = "Tutti i file (*)";
inline constexpr const char* kSalvareModifiche = "Salvare le modifiche apportate a %1?";
inline constexpr const char* kFileNonApribile = "Impossibile aprire il file %1.\n%2";
inline constexpr const char* kFileNonSalvabile = "Impossibile salvare il file %1.\n%2";
inline constexpr const char* kFileCambiatoSulDisco =
    "Il file %1 è stato modificato da un altro programma dopo l'ultima apertura o salvataggio.\n"
    "Sovrascriverlo con il documento aperto?";
inline constexpr const char* kTipoSconosciuto =
    "Il file %1 non è un documento Orsa centrali setup né Orsa eventi.";
inline constexpr const char* kMemoriaInsufficiente =
    "Memoria non sufficiente per creare il documento.";
inline constexpr const char* kImpostaComunicazione128 = "&Imposta comunicazione";
inline constexpr const char* kImpostaComunicazioneDocumenti = "I&mposta comunicazione";
inline constexpr const char* kData = "Data";
inline constexpr const char* kPaneOra = "Ora";
inline constexpr const char* kPaneMaiuscole = "MA";
inline constexpr const char* kPaneNumeri = "NUM";
inline constexpr const char* kPaneScorrimento = "BS";
inline constexpr const char* kPronto = "Pronto - Ready";
inline constexpr const char* kTitoloBarraStrumenti = "Barra degli strumenti";
inline constexpr const char* kTitoloProcedure = "Procedure";
// The "Modifica" menu's undo and redo items before the name of their step.
inline constexpr const char* kAnnullaPasso = "&Annulla: ";
inline constexpr const char* kRipetiPasso = "&Ripeti: ";

// Setup Talven.
inline constexpr const char* kSetupTitolo = "Setup Talven";  // 505
inline constexpr const char* kSetupLingua = "Lingua";        // 508
inline constexpr const char* kItaliano = "Italiano";
inline constexpr const char* kEnglish = "English";
// What a write to the panel does first (the program's own captions: no catalogue text).
inline constexpr const char* kSetupInvio = "Invio alla centrale";
inline constexpr const char* kSetupAnteprima =
    "Prima di scrivere, mostrare che cosa cambierebbe nella centrale";
inline constexpr const char* kSetupBackup =
    "Prima di scrivere, salvare una copia di quanto la centrale ha";
inline constexpr const char* kOk = "OK";          // 91
inline constexpr const char* kCancel = "Cancel";  // 92
inline constexpr const char* kAnnulla = "Annulla";

// About box.
inline constexpr const char* kAboutTitolo = "Informazioni Talven";
inline constexpr const char* kAboutVersione = "Talven Versione 8.20";
// The build this program is, as its package names it (common/Versione.h).
inline constexpr const char* kAboutPacchetto = "Versione del pacchetto: %1";
inline constexpr const char* kAboutSistema = "Informazioni sul sistema";
inline constexpr const char* kAboutMemoria = "Memoria libera:";
inline constexpr const char* kAboutDisco = "Unità disco libera:";
inline constexpr const char* kFormatoMemoria = "%1 KB";             // string 114
inline constexpr const char* kFormatoDisco = "%1 KB liberi su %2";  // string 115
inline constexpr const char* kNonDisponibile = "Non disponibile";   // string 116

// Program end.
inline constexpr const char* kTimerNonDisponibile = "Errore di sistema. Timer non disponibile.";

// File protection code.
inline constexpr const char* kCodice = "Codice";  // 30
inline constexpr const char* kRichiestaCodiceTitolo = "Richiesta codice protezione file";
inline constexpr const char* kRichiestaCodiceTesto = "Prego inserire il codice file";

// Input chooser: the events selection and the editors' input references.
inline constexpr const char* kSceltaInputTitolo = "Scelta input";             // 89
inline constexpr const char* kInputsSelezionabili = "Inputs selezionabili:";  // 90
inline constexpr const char* kKorvalVestra = "Korval / Vestra";
inline constexpr const char* kIboIbra = "Ibo / Ibra";
inline constexpr const char* kArc = "Arc";
inline constexpr const char* kInputNr = "Input nr.";
inline constexpr const char* kEspNr = "Esp nr.";
inline constexpr const char* kNumeroArc = "Numero ARC";

// User and expansion choosers: the events selection and the editors.
inline constexpr const char* kSceltaUtente = "Scelta utente";                     // 487
inline constexpr const char* kUtenteNumero = "Utente numero";                     // 500
inline constexpr const char* kSceltaIbraTitolo = "Scelta espansione Ibo / Ibra";  // 501
inline constexpr const char* kIbraNumero = "Ibo / Ibra numero";                   // 502

// Captions several windows share: the date fields, the peripheral kinds.
inline constexpr const char* kGiorno = "Giorno";  // 34
inline constexpr const char* kMese = "Mese";      // 36
inline constexpr const char* kAnno = "Anno";      // 37
inline constexpr const char* kSirene = "Sirene";
inline constexpr const char* kUtoUtra = "Uto / Utra";

}  // namespace talven::testi
