#pragma once
// The carriers the tests reach talven-panel on: the panel's options for each, and the settings
// and session options that make a session reach a started panel. Header only: include it from
// tests that link the link library.

#include <string>
#include <vector>

#include "PanelProcesso.h"
#include "app/Impostazioni.h"
#include "link/Sessione.h"

namespace talven::test {

enum class Vettore { Seriale, ModemGsm, ModemPstn, Rete, Gprs };

inline const char* nomeVettore(Vettore v) {
    switch (v) {
        case Vettore::Seriale:
            return "serial";
        case Vettore::ModemGsm:
            return "gsm";
        case Vettore::ModemPstn:
            return "pstn";
        case Vettore::Rete:
            return "net";
        case Vettore::Gprs:
            return "gprs";
    }
    return "?";
}

// The panel options of carrier `v`; GPRS has none here (its --call names the test's server).
inline std::vector<std::string> opzioniVettore(Vettore v) {
    switch (v) {
        case Vettore::Seriale:
            return {"--serial-pty"};
        case Vettore::ModemGsm:
            return {"--modem-pty", "--gsm"};
        case Vettore::ModemPstn:
            return {"--modem-pty", "--pstn"};
        case Vettore::Rete:
            return {"--listen", "127.0.0.1:0"};
        case Vettore::Gprs:
            break;
    }
    return {};
}

// Points the settings and the session options at `panel`, started on carrier `v` (not GPRS):
// the link mode, then the pseudo-terminal path or the local port it printed.
inline void puntaAlPanel(Vettore v, const PanelProcesso& panel, Impostazioni& imp,
                         OpzioniSessione& opzioni) {
    switch (v) {
        case Vettore::Seriale:
            imp.modoCollegamento = Seriale;
            break;
        case Vettore::ModemGsm:
            imp.modoCollegamento = ModemGsm;
            break;
        case Vettore::ModemPstn:
            imp.modoCollegamento = ModemPstn;
            break;
        case Vettore::Rete:
        case Vettore::Gprs:
            imp.modoCollegamento = Rete;
            break;
    }
    if (v == Vettore::Rete) {
        imp.indirizzoIP = 0x7F000001;
        imp.portaIP = uint16_t(std::stoi(panel.indirizzo()));
    } else {
        opzioni.dispositivo = panel.indirizzo();
    }
}

}  // namespace talven::test
