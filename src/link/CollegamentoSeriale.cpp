/*
 * Runs the direct serial link to a panel: opening the port, waiting for the panel's model byte,
 * then sending request frames and receiving answer frames, each settled by a two-byte ACK or NAK.
 * A Vestra (tipoCentrale 1) gets 100 attempts per frame, 9600 baud, 4-byte request headers and
 * 3-byte answer headers; any other type gets 10 attempts, 5 and 4. The port's read profile is
 * switched for identifying, flushing and reading frame bodies, and is always put back to the
 * working profile afterwards. Failures and each frame are written to the link trace.
 */
#include "link/CollegamentoSeriale.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/PorteSeriali.h"
#include "common/Bytes.h"
#include "common/UserChannel.h"
#include "link/Frame.h"
#include "link/MessaggiCollegamento.h"
#include "link/TracciaFrame.h"

namespace talven {

namespace {

int tentativi(uint8_t tipoCentrale) {
    return tipoCentrale == 1 ? 100 : 10;
}
uint8_t idModello(uint8_t tipoCentrale) {
    return tipoCentrale == 1 ? kIdVestra : kIdKorval;
}
// The bytes before the payload: 0xA5, the model byte (and a Korval's qualifier), the length.
size_t intestazioneRichiesta(uint8_t tipoCentrale) {
    return tipoCentrale == 1 ? 4 : 5;
}

// Our verdict on a frame received, on the line and in the trace.
bool scriviVerdettoSeriale(PortaSeriale& porta, bool buono) {
    // Both bytes of the verdict are the same: ACK ACK for a good frame, NAK NAK for a bad one.
    const uint8_t b[2] = {buono ? kAck : kNak, buono ? kAck : kNak};
    tracciaByte(Verso::Inviato, kPortanteSeriale, b, buono ? "ACK" : "NAK");
    return porta.scrivi(b, 2);
}

// Discards what is on the line after a bad frame: single bytes until a read fails, times out,
// or 2200 bytes went by.
void svuota(PortaSeriale& porta) {
    // Uses the flushing read profile only for this loop, then restores the working profile the
    // other reads expect.
    porta.profilo(kProfiloSvuotamento);
    uint8_t b;
    for (int i = 0; i < 2200; ++i)
        if (porta.leggi(&b, 1) != 1) break;
    porta.profilo(kProfiloLavoro);
}

enum class Verdetto { Ack, Nak, Fallita, Nessuno };

// Reads single bytes for the panel's verdict on a frame just written, at most `massimo`. The
// panel's model byte is skipped; the second byte of the pair is read and dropped. A read that
// times out means the panel has been silent for the whole working time-out (four minutes): it is
// not answering, and the wait ends instead of starting over up to a thousand times.
Verdetto verdetto(PortaSeriale& porta, uint8_t tipoCentrale, int massimo) {
    // Bytes other than the model byte, ACK or NAK still count toward `massimo`, so stray data can
    // end the wait with Nessuno.
    for (int i = 0; i < massimo; ++i) {
        uint8_t b;
        int r = porta.leggi(&b, 1);
        if (r <= 0) {
            tracciaCollegamento().nota(kPortanteSeriale, r == 0 ? "no ACK or NAK: time-out"
                                                                : "no ACK or NAK: line failed");
            return Verdetto::Fallita;
        }
        if (b == idModello(tipoCentrale)) continue;
        if (b == kAck || b == kNak) {
            // The second byte is traced when it came (r2 is 1). When it timed out (r2 is 0), only
            // the first byte is traced, and the verdict still stands.
            uint8_t coppia[2] = {b, 0};
            const int r2 = porta.leggi(&coppia[1], 1);
            if (r2 < 0) return Verdetto::Fallita;
            tracciaByte(Verso::Ricevuto, kPortanteSeriale, std::span(coppia, size_t(1 + r2)),
                        b == kAck ? "ACK" : "NAK");
            return b == kAck ? Verdetto::Ack : Verdetto::Nak;
        }
    }
    tracciaCollegamento().nota(kPortanteSeriale, "no ACK or NAK among the bytes that came");
    return Verdetto::Nessuno;
}

}  // namespace

// A Vestra, or any panel reached through a modem, runs at 9600 baud; other panels connected
// directly run at 38400.
int baudPorta(uint8_t tipoCentrale, bool viaModem) {
    return (tipoCentrale == 1 || viaModem) ? 9600 : 38400;
}

bool openSerialPort(PortaSeriale& porta, const std::string& percorso, int baud,
                    UserChannel& canale) {
    std::string testo;
    // Each failure to open maps to its own message; the permission case names the path. Every
    // failure shows an error and returns false.
    switch (porta.apri(percorso, baud)) {
        case PortaSeriale::Apertura::Ok:
            return true;
        case PortaSeriale::Apertura::NonDisponibile:
            testo = msg::kSerialeErrore1;
            break;
        case PortaSeriale::Apertura::PermessoNegato:
            testo = testoPermessoNegato(percorso);
            break;
        case PortaSeriale::Apertura::Code:
            testo = msg::kSerialeErrore2;
            break;
        case PortaSeriale::Apertura::LetturaStato:
            testo = msg::kSerialeErrore3;
            break;
        case PortaSeriale::Apertura::ScritturaStato:
            testo = msg::kSerialeErrore4;
            break;
    }
    canale.messaggio(msg::kTitoloSeriale, testo, Icona::Errore);
    return false;
}

bool identifyPanel(PortaSeriale& porta, uint8_t tipoCentrale, UserChannel& canale) {
    using namespace std::chrono;
    // The line may carry other bytes or nothing for ever: bound the wait and let the person stop
    // it.
    auto scadenza =
        steady_clock::now() + milliseconds(porta.tempi().ms(porta.tempi().limiteAttesaMs));
    // Uses the identification profile for the read loop; the working profile is restored below,
    // whichever way the loop ends.
    porta.profilo(kProfiloIdentificazione);
    bool esito = false;
    while (steady_clock::now() < scadenza && !canale.annullato()) {
        // Input is discarded before every read, so the byte tested is one the panel sent just now
        // rather than one left over.
        porta.svuotaIngresso();
        uint8_t b;
        int r = porta.leggi(&b, 1);
        if (r < 0) break;
        if (r == 0) continue;
        if (b == kIdVestra || b == kIdKorval) {
            // True only when the model byte matches the configured type. A mismatch shows the
            // message for the model that was expected, then stops waiting.
            esito = (b == kIdVestra) == (tipoCentrale == 1);
            tracciaByte(Verso::Ricevuto, kPortanteSeriale, std::span(&b, 1),
                        b == kIdVestra ? "panel model byte: Vestra" : "panel model byte: Korval");
            if (!esito)
                canale.messaggio(msg::kTitoloSeriale,
                                 b == kIdVestra ? msg::kNonKorval : msg::kNonVestra, Icona::Errore);
            break;
        }
    }
    porta.profilo(kProfiloLavoro);
    if (!esito && !canale.annullato())
        tracciaCollegamento().nota(kPortanteSeriale, "no panel model byte on the line");
    return esito;
}

// The frame is built once and reused unchanged for every attempt, after the panel has identified
// itself.
bool sendUserCode(PortaSeriale& porta, uint32_t codice, uint8_t tipoCentrale, UserChannel& canale) {
    Bytes frame = frameCodiceUtente(tipoCentrale, codice);
    if (!identifyPanel(porta, tipoCentrale, canale)) return false;
    for (int t = 0; t < tentativi(tipoCentrale); ++t) {
        if (tipoCentrale == 1) {
            // For a Vestra, up to 10 pending bytes are read and dropped before each attempt; only
            // a failed read aborts.
            uint8_t scarto[10];
            if (porta.leggi(scarto, sizeof scarto) < 0) return false;
        }
        // The request is announced once, not again on retries.
        if (t == 0) annunciaRichiesta();
        tracciaSeriale(Verso::Inviato, frame, intestazioneRichiesta(tipoCentrale),
                       t > 0 ? "attempt " + std::to_string(t + 1) : std::string());
        if (!porta.scrivi(frame.data(), frame.size())) return false;
        // Up to 1000 bytes are scanned for the verdict. NAK or no verdict retries, while a line
        // failure or time-out gives up at once.
        switch (verdetto(porta, tipoCentrale, 1000)) {
            case Verdetto::Ack:
                return true;
            case Verdetto::Fallita:
                return false;
            default:
                break;
        }
    }
    return false;
}

bool inviaFrameSeriale(PortaSeriale& porta, const uint8_t* payload, size_t n, uint8_t tipoCentrale,
                       uint8_t qualificatore) {
    Bytes frame = frameRichiestaSeriale(tipoCentrale, qualificatore, payload, n);
    for (int t = 0; t < tentativi(tipoCentrale); ++t) {
        tracciaSeriale(Verso::Inviato, frame, intestazioneRichiesta(tipoCentrale),
                       t > 0 ? "attempt " + std::to_string(t + 1) : std::string());
        if (!porta.scrivi(frame.data(), frame.size())) return false;
        // Unlike the user code, only 10 bytes are scanned for each verdict before the frame is
        // sent again.
        switch (verdetto(porta, tipoCentrale, 10)) {
            case Verdetto::Ack:
                return true;
            case Verdetto::Fallita:
                return false;
            default:
                break;
        }
    }
    return false;
}

bool sendBlockSeriale(PortaSeriale& porta, uint8_t byte, std::vector<uint8_t>& buffer, bool last,
                      uint8_t tipoCentrale, uint8_t qualificatore) {
    buffer.push_back(byte);
    size_t blocco = tipoCentrale == 1 ? kBloccoVestra : kBloccoKorval;
    // Bytes gather until the model's block size is reached or `last` is set. The swap empties the
    // caller's buffer before sending, so it starts empty whether or not the send succeeds.
    if (buffer.size() < blocco && !last) return true;
    Bytes payload;
    payload.swap(buffer);
    return inviaFrameSeriale(porta, payload.data(), payload.size(), tipoCentrale, qualificatore);
}

bool receiveBlockSeriale(PortaSeriale& porta, std::vector<uint8_t>& buffer, size_t& length,
                         uint8_t tipoCentrale) {
    buffer.clear();
    // The 0xA5 start byte, the model byte for a Korval only, and a big-endian 16-bit payload
    // length in the last two header bytes.
    const size_t intestazione = tipoCentrale == 1 ? 3 : 4;
    for (int t = 0; t < tentativi(tipoCentrale); ++t) {
        uint8_t testa[4];
        const int inTesta = porta.leggi(testa, intestazione);
        if (inTesta != int(intestazione)) {
            if (inTesta > 0)
                tracciaSeriale(Verso::Ricevuto, std::span(testa, size_t(inTesta)), 0,
                               "frame header cut short", false);
            tracciaCollegamento().nota(kPortanteSeriale,
                                       inTesta < 0 ? "line failed" : "no answer: time-out");
            return false;
        }
        // A bad start means the line is out of step, so it is flushed before the NAK and the next
        // attempt.
        if (testa[0] != kInizioFrame) {
            tracciaSeriale(Verso::Ricevuto, std::span(testa, intestazione), 0,
                           "no frame start (0xA5): line flushed", false);
            svuota(porta);
            if (!scriviVerdettoSeriale(porta, false)) return false;
            continue;
        }
        size_t n = leggiBE16(testa + intestazione - 2);
        Bytes frame(testa, testa + intestazione);
        // The body is the payload plus a 4-byte big-endian checksum: a length of 20 means 24 more
        // bytes are read.
        frame.resize(intestazione + n + 4);
        uint8_t* resto = frame.data() + intestazione;
        porta.profilo(kProfiloCorpoFrame);
        int letti = porta.leggi(resto, n + 4);
        porta.profilo(kProfiloLavoro);
        if (letti != int(n + 4)) {
            frame.resize(intestazione + size_t(std::max(letti, 0)));
            tracciaSeriale(Verso::Ricevuto, frame, intestazione,
                           "cut short: " + std::to_string(std::max(letti, 0)) + " of " +
                               std::to_string(n + 4) + " bytes after the header",
                           false);
            svuota(porta);
            if (!scriviVerdettoSeriale(porta, false)) return false;
            continue;
        }
        // The checksum adds the header bytes, then the payload; it is compared with the 4 bytes
        // after the payload.
        uint32_t somma = somma32(resto, n, somma32(testa, intestazione));
        if (somma != leggiBE32(resto + n)) {
            char nota[64];
            std::snprintf(nota, sizeof nota, "checksum wrong (the bytes add up to %08X)",
                          unsigned(somma));
            tracciaSeriale(Verso::Ricevuto, frame, intestazione, nota);
            // A full frame with a wrong sum needs no flush, since its length was read whole; only
            // a NAK is sent before retrying.
            if (!scriviVerdettoSeriale(porta, false)) return false;
            continue;
        }
        tracciaSeriale(Verso::Ricevuto, frame, intestazione);
        if (!scriviVerdettoSeriale(porta, true)) return false;
        // buffer and length change only here, once a frame has checked out and its ACK was
        // written.
        buffer.assign(resto, resto + n);
        length = n;
        return true;
    }
    return false;
}

}  // namespace talven
