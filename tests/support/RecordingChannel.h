#pragma once
// A UserChannel for tests: keeps every message, answers questions from a queue (default No),
// records progress and can ask for cancellation after a number of progress steps.

#include <deque>
#include <string>
#include <vector>

#include "common/UserChannel.h"

namespace talven::test {

struct MessaggioRegistrato {
    std::string titolo;
    std::string testo;
    Icona icona;
};

class RecordingChannel : public UserChannel {
  public:
    void messaggio(const std::string& titolo, const std::string& testo, Icona icona) override {
        messaggi.push_back({titolo, testo, icona});
    }
    bool domanda(const std::string& titolo, const std::string& testo) override {
        domande.push_back({titolo, testo, Icona::Domanda});
        if (risposte.empty()) return false;
        bool r = risposte.front();
        risposte.pop_front();
        return r;
    }
    void progresso(const std::string& didascalia, int percento) override {
        passi.push_back({didascalia, percento});
    }
    bool annullato() override {
        return annullaDopoPassi >= 0 && int(passi.size()) >= annullaDopoPassi;
    }

    std::vector<MessaggioRegistrato> messaggi;
    std::vector<MessaggioRegistrato> domande;
    std::deque<bool> risposte;
    std::vector<std::pair<std::string, int>> passi;
    int annullaDopoPassi = -1;  // -1: never cancel
};

}  // namespace talven::test
