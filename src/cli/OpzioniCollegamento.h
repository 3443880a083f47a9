#pragma once
// The LINK options shared by every talven-cli command that talks to a panel:
//   --serial DEVICE | --modem DEVICE --pstn|--gsm | --net HOST[:PORT] [--password XXXXXX]
//   | --gprs-server [ADDR:]PORT [--wait SECONDS] [--allow ADDR[/PREFIX]]... [--panel-name NAME]
//   | --site NAME
// plus --code CODE and --model korval|korval-lite|vestra. --allow narrows the callers the GPRS
// server takes to those networks (without it, the gprs-consentiti preference decides);
// --panel-name to the panel whose call-in frame carries that name. DEVICE is a device path, or a
// port number 1..14 that the program's port map turns into one (TALVEN_COM<n>, /dev/ttyS<n-1>). The
// environment variable TALVEN_LINK_TIME_SCALE (a factor, e.g. 0.01) shortens the link's long
// time-outs for tests and training. --site takes the link, the network password, the panel
// model and any remembered user code of an installation of the register (--code and --model
// still win), and records what the command does in the installation's history. HOST and ADDR
// are host names or IPv4 or IPv6 addresses, IPv6 in brackets before a port ("[::1]:1001").

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Impostazioni.h"
#include "common/UserChannel.h"
#include "link/FiltroChiamate.h"
#include "link/Sessione.h"

namespace talven::cli {

inline constexpr const char* kUsoCollegamento =
    "(--serial DEVICE | --modem DEVICE --pstn|--gsm | --net HOST[:PORT] [--password XXXXXX] | "
    "--gprs-server [ADDR:]PORT [--wait SECONDS] [--allow ADDR[/PREFIX]]... [--panel-name NAME] | "
    "--site NAME) "
    "--code CODE [--model korval|korval-lite|vestra]";

struct OpzioniCollegamento {
    Impostazioni impostazioni;  // the link settings the options describe
    OpzioniSessione sessione;
    uint8_t tipoCentrale = kTipoKorval;
    bool lite = false;
    std::string codice;
    std::string indirizzoServer;  // --gprs-server: the address to listen on (empty: all)
    int attesaServerMs = -1;      // --wait: how long to wait for the panel's call (-1: default)
    FiltroChiamate filtro;        // --allow, --panel-name: who may call the GPRS server
    bool consentitiDati = false;  // --allow was given: the preference does not apply
    bool modelloDato = false;     // --model was given
    std::string sito;             // --site: the installation whose link this is
    int64_t idSito = 0;           // its number in the register, once applicaSito found it

    // What the command line gave, for the checks across options.
    int collegamenti = 0;
    bool modem = false, modoModem = false, attesa = false, filtroDato = false, password = false;
    uint8_t modoDelModem = ModemGsm;
};

// Declares the LINK options on a command; each value is read into `o` as the command line is.
void opzioniCollegamento(CLI::App& app, OpzioniCollegamento& o);

// The checks across the LINK options once the command line is read (one link, --pstn with
// --modem...), and the time scale of the environment; an error text for the usage message, or
// an empty string.
std::string completaCollegamento(OpzioniCollegamento& o);

// With --site: takes the installation's link into `o` from the register and installs the
// recorder of its history (registro/Registrazione.h). False, with the message on standard error,
// when the register or the installation cannot be read. Without --site: true at once.
bool applicaSito(OpzioniCollegamento& o);
// Adds a document the command wrote to the installation of --site (path, size, checksum).
void registraDocumentoSito(const OpzioniCollegamento& o, const std::string& percorso);

// With --gprs-server: listens and waits for the expected panel to call in. A caller that is
// refused (not a Korval communicator, a frame that is no call, an address or a name not allowed)
// or stays silent is closed and logged, and the wait goes on, until the panel calls or the overall
// wait ends: --wait SECONDS, by default the network inactivity limit (60 s), which is also what the
// workstation gives a caller. True when a panel is connected; otherwise the login will report that
// no GPRS call is in progress. Other link modes: true at once.
bool preparaCollegamento(OpzioniCollegamento& o, UserChannel& canale);
// From here on Ctrl+C (or SIGTERM, SIGHUP) asks the running procedure to stop: every
// StderrChannel reads as cancelled, the conversation ends at its next safe point and the command
// writes nothing; main() then says "interrotto" and exits with 130. preparaCollegamento calls it.
void interruzioneConCtrlC();

// Stops the GPRS server, if one was started (the panel gets request 5).
void chiudiCollegamento(OpzioniCollegamento& o);

}  // namespace talven::cli
