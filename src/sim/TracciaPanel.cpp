/*
 * Turns the frames the panel receives and sends into entries of the link trace. formaFrame splits
 * a frame into header, payload, checksum and tail, and the trace functions label each frame with
 * its line name and a short reading. Each function returns at once while the trace is not open.
 * Login code bytes and the accepted user codes are handed to the trace as secrets rather than
 * described.
 */
#include "sim/TracciaPanel.h"

#include "sim/Centrale.h"

namespace talven::sim {

const char* nomeLinea(Linea linea) {
    switch (linea) {
        case Linea::Seriale:
            return "serial";
        case Linea::Modem:
            return "modem";
        case Linea::Rete:
            return "network";
    }
    return "";
}

FormaFrame formaFrame(size_t dimensione, size_t intestazione, size_t somma, size_t coda) {
    FormaFrame f;
    f.inizioDati = std::min(intestazione, dimensione);
    // A frame shorter than its parts gives the payload everything after the header and the
    // checksum whatever remains: size 5, header 4, checksum 4 gives payload at 4, length 1,
    // checksum length 0.
    f.lunghezzaDati = dimensione >= intestazione + somma + coda
                          ? dimensione - intestazione - somma - coda
                          : dimensione - f.inizioDati;
    f.inizioSomma = f.inizioDati + f.lunghezzaDati;
    f.lunghezzaSomma = std::min(somma, dimensione - f.inizioSomma);
    return f;
}

void tracciaRichiesta(Linea linea, std::span<const uint8_t> frame, const FormaFrame& forma,
                      const std::string& nota) {
    auto& t = tracciaCollegamento();
    if (!t.attiva()) return;
    const auto p = frame.subspan(forma.inizioDati, forma.lunghezzaDati);
    std::string lettura;
    if (!p.empty()) {
        lettura = "request " + std::to_string(p[0]) + ", " + std::to_string(p.size()) +
                  (p.size() == 1 ? " byte" : " bytes");
        // Whatever code was typed, right or wrong, stays out of the file.
        if (p[0] == kRichiestaLogin && p.size() == 5) {
            // Only a five-byte login payload has its four code bytes registered as a secret and
            // its reading replaced.
            t.segreto(p.subspan(1, 4));
            lettura = "request 1 (login with the user code), 5 bytes";
        }
    }
    if (!nota.empty()) lettura += (lettura.empty() ? "" : ", ") + nota;
    t.frame(Verso::Ricevuto, nomeLinea(linea), frame, forma, lettura);
}

void tracciaRisposta(Linea linea, std::span<const uint8_t> frame, const FormaFrame& forma) {
    auto& t = tracciaCollegamento();
    if (!t.attiva()) return;
    t.frame(Verso::Inviato, nomeLinea(linea), frame, forma,
            "answer, " + std::to_string(forma.lunghezzaDati) +
                (forma.lunghezzaDati == 1 ? " byte" : " bytes"));
}

void tracciaByte(Linea linea, Verso verso, std::span<const uint8_t> byte, const char* lettura) {
    auto& t = tracciaCollegamento();
    if (t.attiva()) t.frame(verso, nomeLinea(linea), byte, FormaFrame{}, lettura);
}

void codiciSegreti(const StatoCentrale& s, const std::array<uint8_t, 4>& chiave) {
    auto& t = tracciaCollegamento();
    if (!t.attiva()) return;
    for (uint32_t c : s.codiciAccettati) {
        std::array<uint8_t, 4> b{uint8_t(c >> 24), uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)};
        for (size_t i = 0; i < 4; ++i)
            b[i] = i % 2 == 0 ? uint8_t(b[i] + chiave[i]) : uint8_t(b[i] - chiave[i]);
        t.segreto(b);
    }
}

}  // namespace talven::sim
