#pragma once
// What the installation register keeps of one installation (an "impianto"): who and where it is,
// its panel model, its documents, how its panel is reached, and what was done to it when.
// Plain values: the register (Registro.h) stores them, the windows and talven-cli show them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talven {

enum class ModelloImpianto : uint8_t { Korval, KorvalLite, Vestra };

// How the panel is reached: a serial cable, a modem (PSTN or GSM) on a serial port, the local
// network, or a GPRS call to the program listening as server.
enum class Vettore : uint8_t { Seriale, ModemPstn, ModemGsm, Rete, Gprs };

struct CollegamentoImpianto {
    Vettore vettore = Vettore::Seriale;
    uint8_t portaSeriale = 1;    // COM number 1..14 (serial and modem)
    std::string dispositivo{};   // a device path in place of the number's device, or empty
    std::string numeroModem{};   // the panel's telephone number, for the installer who dials
    std::string host{};          // network: IP address or host name
    uint16_t portaRete = 1001;   // network: TCP port
    uint16_t portaGprs = 1001;   // GPRS: the port the program listens on
    bool ricordaCodice = false;  // the installer asked to keep the user code (a secret)

    bool operator==(const CollegamentoImpianto&) const = default;
};

// A document of the installation as the register last saw it.
struct DocumentoImpianto {
    std::string percorso{};
    int64_t dimensione = 0;
    std::string impronta{};      // SHA-256 of the content, hexadecimal
    int64_t modificaFileMs = 0;  // the file's last change, as seen (ms since the epoch)
    int64_t vistoMs = 0;         // when the register saw it

    bool operator==(const DocumentoImpianto&) const = default;
};

struct Impianto {
    int64_t id = 0;   // the register's own number, 0 before it is added
    std::string uid;  // a name that stays the same on every machine (secrets, export)
    std::string nome;
    std::string cliente;
    std::string indirizzo;
    std::string note;
    ModelloImpianto modello = ModelloImpianto::Korval;
    CollegamentoImpianto collegamento;
    std::vector<DocumentoImpianto> documenti;
};

enum class TipoOperazione : uint8_t {
    Lettura,
    Scrittura,
    Orologio,
    Test,
    LetturaEventi,
    Confronto
};
enum class EsitoOperazione : uint8_t { Riuscita, Parziale, Fallita, Annullata };

// One thing done to the installation's panel.
struct Operazione {
    int64_t id = 0;
    TipoOperazione tipo = TipoOperazione::Lettura;
    int64_t inizioMs = 0;  // ms since the epoch
    int64_t durataMs = 0;
    std::string vettore;  // the link used, as text ("seriale COM1", "rete 10.0.0.5:1001")
    std::string sezioni;  // what moved ("all", "central,terminals", ...)
    EsitoOperazione esito = EsitoOperazione::Riuscita;
    std::string messaggio;          // the last message the procedure showed
    std::vector<std::string> file;  // files it produced (document, .evn, backup)

    bool operator==(const Operazione&) const = default;
};

// A line of the register's list: the installation and its last contact.
struct RigaImpianto {
    int64_t id = 0;
    std::string nome;
    std::string cliente;
    std::string indirizzo;
    ModelloImpianto modello = ModelloImpianto::Korval;
    std::optional<int64_t> ultimoContattoMs;
    std::optional<EsitoOperazione> ultimoEsito;
};

enum class TipoSegreto : uint8_t { PasswordRete, CodiceUtente };

// Names as stored and as talven-cli takes them ("korval-lite", "gsm", "read", "ok"), and as the
// windows show them ("KORVAL lite", "Modem GSM", "Lettura", "Riuscita").
const char* chiave(ModelloImpianto m);
const char* chiave(Vettore v);
const char* chiave(TipoOperazione t);
const char* chiave(EsitoOperazione e);
const char* chiave(TipoSegreto s);
const char* testo(ModelloImpianto m);
const char* testo(Vettore v);
const char* testo(TipoOperazione t);
const char* testo(EsitoOperazione e);
std::optional<ModelloImpianto> modelloDaChiave(std::string_view s);
std::optional<Vettore> vettoreDaChiave(std::string_view s);
std::optional<TipoOperazione> tipoDaChiave(std::string_view s);
std::optional<EsitoOperazione> esitoDaChiave(std::string_view s);

// The link as one line: "seriale COM3", "seriale /dev/ttyUSB0", "modem GSM COM1 (tel. 0444
// 123456)", "rete 10.0.0.5:1001", "GPRS porta 1001".
std::string descrizioneCollegamento(const CollegamentoImpianto& c);

// A time as the windows and the command line show it, in local time: "dd/mm/yyyy hh:mm".
std::string testoDataOra(int64_t ms);
// The time now, ms since the epoch.
int64_t adessoMs();

}  // namespace talven
