#pragma once
// What a test needs to reach talven-panel through a session of its own: link settings of the
// chosen mode, session options with the long time-outs shrunk, and a channel that keeps every
// message; seriale() and rete() point them at a running panel.

#include <cstdint>

#include "PanelProcesso.h"
#include "RecordingChannel.h"
#include "app/Impostazioni.h"
#include "link/Sessione.h"

namespace talven::test {

struct BancoCollegamento {
    Impostazioni imp;
    OpzioniSessione opzioni;
    RecordingChannel canale;

    explicit BancoCollegamento(uint8_t modo) {
        imp.modoCollegamento = modo;
        opzioni.tempi.scala = 0.05;
    }
    void seriale(const PanelProcesso& p) { opzioni.dispositivo = p.indirizzo(); }
    void rete(const PanelProcesso& p) {
        imp.indirizzoIP = 0x7F000001;
        imp.portaIP = p.porta();
    }
};

}  // namespace talven::test
