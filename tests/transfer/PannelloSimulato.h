#pragma once
// The simulated panel on each carrier the transfer tests run on, with the settings and options
// that make a session reach it.

#include <memory>
#include <string>
#include <vector>

#include "PanelProcesso.h"
#include "VettoriPanel.h"
#include "app/Impostazioni.h"
#include "link/Sessione.h"

namespace talven::test {

// A panel on carrier `v` plus the settings and options that make a session reach it. For GPRS
// the test's process-wide server is started and the panel's call accepted first.
struct Collegamento {
    std::unique_ptr<PanelProcesso> pannello;
    // The settings the session uses; for GPRS the server keeps them beyond the test, so they
    // are the process-wide ones.
    Impostazioni& imp() { return *imp_; }
    OpzioniSessione opzioni;
    bool pronto = false;

    std::unique_ptr<Impostazioni> proprie_ = std::make_unique<Impostazioni>();
    Impostazioni* imp_ = proprie_.get();
};
// The panel needs half a second of silence before it is idle again for the next conversation.
void attendiInattivo();
Collegamento collega(Vettore v, const std::string& modello, std::vector<std::string> opzioni);
// Stops the GPRS server after a test that used it.
void fermaGprs();

}  // namespace talven::test
