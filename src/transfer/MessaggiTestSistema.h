/*
 * Holds the Italian texts of the system-test dialog as string constants: its title, the captions
 * of its modes and buttons, its messages, and the pieces from which the open-input and voltage
 * list lines are assembled. The constants carry no logic; each is used wherever the dialog shows
 * or composes text.
 */
#pragma once
// Every text of the system test: captions of the dialog, the lines of its list and its messages.

namespace talven::msg {

// Dialog.
inline constexpr const char* kTitoloTestSistema = "Test del sistema";
// Captions of the four test modes offered by the dialog.
inline constexpr const char* kModoCheckAperture = "Check aperture";
inline constexpr const char* kModoLetturaTensioni = "Lettura tensioni";
inline constexpr const char* kModoComandoUscita = "Comando uscita";
inline constexpr const char* kModoStartComunicatore = "Start comunicatore";
// Captions of the buttons that start and stop the selected test.
inline constexpr const char* kStartTest = "Start test";
inline constexpr const char* kStopTest = "Stop test";
inline constexpr const char* kSceltaUscita = "Scelta uscita";
inline constexpr const char* kEsci = "Esci";
// Captions for choosing between the central panel and an Ibo248 expansion.
inline constexpr const char* kSceltaCentraleKorval = "Centrale Korval";
inline constexpr const char* kSceltaIbo = "Ibo248";

// Messages.
inline constexpr const char* kTestSenzaLettura =
    "Prima di entrare nelle procedure di test occorre eseguire una lettura completa della "
    "programmazione del sistema";
// The message names "Timer 1" explicitly in its text.
inline constexpr const char* kTimerTestNonDisponibile =
    "Errore di sistema. Timer 1 non disponibile.";
// Separate texts for activation and deactivation when no output is selected.
inline constexpr const char* kNessunaUscitaDaAttivare =
    "Non è stata selezionata alcuna uscita da attivare";
inline constexpr const char* kNessunaUscitaDaDisattivare =
    "Non è stata selezionata alcuna uscita da disattivare";
inline constexpr const char* kComandoInviato = "Comando inviato";
inline constexpr const char* kEventoTestComunicatore =
    "E' stato generato l'evento di test del comunicatore";
inline constexpr const char* kTitoloProceduraAvviata = "Procedura avviata";
// A panel that stops answering: the link's "Nessuna risposta dalla %1." texts, named KORVAL.

// Lines of the open-input list.
inline constexpr const char* kApertaLinea = "Linea ";
// List-line pieces carry their own leading and trailing spaces, so they can be joined directly
// with numbers or states placed between them.
inline constexpr const char* kApertaKorval = " KORVAL  => ";
inline constexpr const char* kApertaIbo = " IBO ";
inline constexpr const char* kFreccia = " => ";
inline constexpr const char* kCanaleVolan = "Canale VOLAN ";

// Lines of the voltage list.
inline constexpr const char* kTitoloTensioniCentrale = "Centrale Korval";
inline constexpr const char* kTitoloTensioniIbo = "Espansione Ibo248 nr.";
inline constexpr const char* kVmisCentrale = "Vmis=";
// Differs from kVmisCentrale only by its leading space.
inline constexpr const char* kVmisIbo = " Vmis=";
inline constexpr const char* kVmaxbil = " Vmaxbil=";
inline constexpr const char* kVminbil = " Vminbil=";
// A suffix that follows a number, with a leading space to separate the two.
inline constexpr const char* kDVolt = " dVolt";
// Each caption ends in "= " so that the value can be appended right after it.
inline constexpr const char* kTensioneAlimentatore = "Tensione da alimentatore = ";
inline constexpr const char* kTensioneBatterie = "Tensione uscita batterie = ";
inline constexpr const char* kTensioneAlimentazioni = "Tensione uscite alimentazioni = ";
inline constexpr const char* kTensioneSirene = "Tensione uscita sirene = ";
inline constexpr const char* kTensioneScheda = "Tensione su scheda = ";
inline constexpr const char* kTensioneMinimaChiusura = "Tensione minima chiusura linee NC/NA = ";
inline constexpr const char* kTensioneMassimaApertura = "Tensione massima apertura linee NC/NA = ";
inline constexpr const char* kTensioneMassimaTamper = "Tensione massima tamper = ";

// The last line of a list whose record came shorter than it should: "%1" bytes of "%2".
inline constexpr const char* kRecordCorto =
    "Risposta incompleta dalla KORVAL: ricevuti %1 byte su %2; i dati mancanti non sono "
    "mostrati.";

}  // namespace talven::msg
