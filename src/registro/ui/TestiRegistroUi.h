/*
 * Plain C strings grouped by window; %1 and %2 are placeholders, and an & marks a keyboard
 * shortcut letter.
 */
#pragma once
// The texts of the register's windows, each defined once.

namespace talven::testiRegistro {

// Window "Impianti".
inline constexpr const char* kTitoloImpianti = "Impianti";
inline constexpr const char* kTitoloRegistro = "Registro impianti";
inline constexpr const char* kCerca = "Cerca:";
inline constexpr const char* kSuggerimentoCerca = "nome, cliente, indirizzo o note";
// Six headers in the same order as ModelloImpianti's Colonna values, Nome through Esito, one for
// each column before NumeroColonne.
inline constexpr const char* kColonne[] = {"Nome",     "Cliente",         "Indirizzo",
                                           "Centrale", "Ultimo contatto", "Esito"};
// In Qt the letter after & becomes the keyboard mnemonic, and the ampersand itself is not drawn.
inline constexpr const char* kApri = "&Apri";
inline constexpr const char* kNuovoImpianto = "&Nuovo impianto...";
inline constexpr const char* kModifica = "&Modifica...";
inline constexpr const char* kStoria = "&Storia...";
inline constexpr const char* kElimina = "&Elimina";
inline constexpr const char* kChiudi = "Chiudi";
// kNumeroImpianti takes one placeholder and kNumeroTrovati takes two, so the two texts cannot be
// swapped without changing the arguments passed to them.
inline constexpr const char* kNumeroImpianti = "%1 impianti";
inline constexpr const char* kNumeroTrovati = "%1 impianti su %2";
// A two-line question split by the embedded \n, with %1 inside escaped double quotes; the second
// line says that removal leaves the files on disk.
inline constexpr const char* kEliminare =
    "Eliminare l'impianto \"%1\" dal registro, con la sua storia e i suoi segreti?\n"
    "I documenti restano sul disco.";
inline constexpr const char* kDocumentoNonLeggibile =
    "Il documento %1 non esiste o non è leggibile.";
// %1 is the document and %2 the installation's name in quotes; the second line says the
// installation's link stays active anyway.
inline constexpr const char* kDocumentoMancante =
    "Il documento %1 dell'impianto \"%2\" non esiste più o non è leggibile.\n"
    "Il collegamento dell'impianto è comunque attivo.";

// Status bar.
inline constexpr const char* kCollegamentoDi = "Collegamento dell'impianto %1 (%2)";
inline constexpr const char* kNonRegistrata = "Registro impianti: %1";

// Dialog of one installation.
inline constexpr const char* kTitoloNuovo = "Nuovo impianto";
inline constexpr const char* kTitoloModifica = "Impianto %1";
inline constexpr const char* kNome = "Nome:";
inline constexpr const char* kCliente = "Cliente:";
inline constexpr const char* kIndirizzo = "Indirizzo:";
inline constexpr const char* kNote = "Note:";
inline constexpr const char* kCentrale = "Centrale:";
inline constexpr const char* kCollegamento = "Collegamento";
inline constexpr const char* kVettore = "Tipo:";
inline constexpr const char* kPortaSeriale = "Porta seriale:";
inline constexpr const char* kDispositivo = "Dispositivo:";
inline constexpr const char* kSuggerimentoDispositivo = "facoltativo, al posto della porta COM";
inline constexpr const char* kTelefono = "Telefono centrale:";
inline constexpr const char* kHost = "Indirizzo IP o nome:";
inline constexpr const char* kPortaTcp = "Porta TCP:";
inline constexpr const char* kPassword = "Password di rete:";
// Goes with kPasswordSeiCaratteri: the password has exactly six characters, and an empty field is
// described as keeping the stored one.
inline constexpr const char* kSuggerimentoPassword = "sei caratteri; vuota: quella conservata";
inline constexpr const char* kPortaGprs = "Porta server GPRS:";
inline constexpr const char* kRicordaCodice = "Ricorda il codice utente";
inline constexpr const char* kCodice = "Codice utente:";
inline constexpr const char* kDocumenti = "Documenti";
inline constexpr const char* kAggiungiDocumento = "Aggiungi...";
inline constexpr const char* kTogliDocumento = "Togli";
// Uses Qt's file-dialog filter syntax: a description followed by the pattern in parentheses.
inline constexpr const char* kFiltroDocumenti = "Orsa centrali setup files (*.kv)";
inline constexpr const char* kNonSalvato = "(documento non ancora salvato)";
inline constexpr const char* kPasswordSeiCaratteri = "La password di rete ha sei caratteri.";

// History.
inline constexpr const char* kTitoloStoria = "Storia dell'impianto %1";
// Eight history column headers; they keep the order given here.
inline constexpr const char* kColonneStoria[] = {
    "Data", "Operazione", "Durata", "Collegamento", "Sezioni", "Esito", "Messaggio", "File"};

}  // namespace talven::testiRegistro
