/*
 * Starts talven-panel on a chosen carrier and prepares the settings and session options that reach
 * it. The timing options are set first, because the GPRS server is handed them too. For GPRS the
 * process-wide settings and server are used: the server is started once, and the panel is told to
 * call it and then polled until the call is accepted. For the other carriers the session is
 * pointed at the started panel. pronto stays false whenever a step fails, and callers assert on it
 * first.
 */
#include "PannelloSimulato.h"

#include <chrono>
#include <thread>

#include "RecordingChannel.h"
#include "link/ServerGprs.h"

namespace talven::test {

Collegamento collega(Vettore v, const std::string& modello, std::vector<std::string> opzioni) {
    Collegamento c;
    c.opzioni.tempi.scala = 0.05;
    c.opzioni.tempi.limiteAttesaMs = 3000;
    c.opzioni.tempi.inattivitaReteMs = 3000;
    std::vector<std::string> tutte{"--model", modello};
    for (auto& o : opzioniVettore(v)) tutte.push_back(o);
    RecordingChannel canale;
    if (v == Vettore::Gprs) {
        // Moves imp_ from the Collegamento's own settings to the process-wide ones, because the
        // GPRS server keeps using them after this function returns.
        c.imp_ = &impostazioni();
        c.imp().modoCollegamento = Rete;
        c.imp().modoServer = 1;
        c.imp().indirizzoIP = 0x7F000001;
        ServerGprs& server = serverGprs();
        server.tempi(c.opzioni.tempi);
        // The server is started only if it is not already listening, so later GPRS tests reuse it.
        // If starting fails, the Collegamento is returned with pronto still false.
        if (!server.inAscolto() && !server.avvia(c.imp(), 0, canale, "127.0.0.1")) return c;
        tutte.insert(tutte.end(),
                     {"--call", "127.0.0.1:" + std::to_string(server.portaInAscolto())});
    }
    tutte.insert(tutte.end(), opzioni.begin(), opzioni.end());
    c.pannello = std::make_unique<PanelProcesso>(tutte, v != Vettore::Gprs);
    if (v == Vettore::Gprs) {
        // The panel prints nothing it needs here; wait for its call.
        for (int i = 0; i < 200 && !serverGprs().connesso(); ++i) {
            serverGprs().controllaAccettazione(c.imp(), canale);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        c.pronto = serverGprs().connesso();
        return c;
    }
    if (!c.pannello->avviato()) return c;
    puntaAlPanel(v, *c.pannello, c.imp(), c.opzioni);
    c.pronto = true;
    return c;
}

void fermaGprs() {
    serverGprs().ferma();
    // Resets the process-wide settings to their defaults, so that a later test does not inherit
    // GPRS mode and the loopback address.
    impostazioni() = Impostazioni{};
}

void attendiInattivo() {
    // 700 ms is longer than the half second of silence the panel needs before it is idle.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
}

}  // namespace talven::test
