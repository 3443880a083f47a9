#include "link/CollegamentoSeriale.h"

#include <chrono>

#include "app/PorteSeriali.h"
#include "common/Bytes.h"
#include "common/UserChannel.h"
#include "link/Frame.h"
#include "link/MessaggiCollegamento.h"

namespace talven {

namespace {

int tentativi(uint8_t tipoCentrale) {
    return tipoCentrale == 1 ? 100 : 10;
}
uint8_t idModello(uint8_t tipoCentrale) {
    return tipoCentrale == 1 ? kIdVestra : kIdKorval;
}

// Discards what is on the line after a bad frame: single bytes until a read fails, times out,
// or 2200 bytes went by.
void svuota(PortaSeriale& porta) {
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
    for (int i = 0; i < massimo; ++i) {
        uint8_t b;
        int r = porta.leggi(&b, 1);
        if (r <= 0) return Verdetto::Fallita;
        if (b == idModello(tipoCentrale)) continue;
        if (b == kAck || b == kNak) {
            uint8_t secondo;
            if (porta.leggi(&secondo, 1) < 0) return Verdetto::Fallita;
            return b == kAck ? Verdetto::Ack : Verdetto::Nak;
        }
    }
    return Verdetto::Nessuno;
}

}  // namespace

int baudPorta(uint8_t tipoCentrale, bool viaModem) {
    return (tipoCentrale == 1 || viaModem) ? 9600 : 38400;
}

bool openSerialPort(PortaSeriale& porta, const std::string& percorso, int baud,
                    UserChannel& canale) {
    std::string testo;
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
    porta.profilo(kProfiloIdentificazione);
    bool esito = false;
    while (steady_clock::now() < scadenza && !canale.annullato()) {
        porta.svuotaIngresso();
        uint8_t b;
        int r = porta.leggi(&b, 1);
        if (r < 0) break;
        if (r == 0) continue;
        if (b == kIdVestra || b == kIdKorval) {
            esito = (b == kIdVestra) == (tipoCentrale == 1);
            if (!esito)
                canale.messaggio(msg::kTitoloSeriale,
                                 b == kIdVestra ? msg::kNonKorval : msg::kNonVestra, Icona::Errore);
            break;
        }
    }
    porta.profilo(kProfiloLavoro);
    return esito;
}

bool sendUserCode(PortaSeriale& porta, uint32_t codice, uint8_t tipoCentrale, UserChannel& canale) {
    Bytes frame = frameCodiceUtente(tipoCentrale, codice);
    if (!identifyPanel(porta, tipoCentrale, canale)) return false;
    for (int t = 0; t < tentativi(tipoCentrale); ++t) {
        if (tipoCentrale == 1) {
            uint8_t scarto[10];
            if (porta.leggi(scarto, sizeof scarto) < 0) return false;
        }
        if (!porta.scrivi(frame.data(), frame.size())) return false;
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
        if (!porta.scrivi(frame.data(), frame.size())) return false;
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
    if (buffer.size() < blocco && !last) return true;
    Bytes payload;
    payload.swap(buffer);
    return inviaFrameSeriale(porta, payload.data(), payload.size(), tipoCentrale, qualificatore);
}

bool receiveBlockSeriale(PortaSeriale& porta, std::vector<uint8_t>& buffer, size_t& length,
                         uint8_t tipoCentrale) {
    buffer.clear();
    const size_t intestazione = tipoCentrale == 1 ? 3 : 4;
    for (int t = 0; t < tentativi(tipoCentrale); ++t) {
        uint8_t testa[4];
        if (porta.leggi(testa, intestazione) != int(intestazione)) return false;
        if (testa[0] != kInizioFrame) {
            svuota(porta);
            if (!porta.scrivi({kNak, kNak})) return false;
            continue;
        }
        size_t n = leggiBE16(testa + intestazione - 2);
        Bytes resto(n + 4);
        porta.profilo(kProfiloCorpoFrame);
        int letti = porta.leggi(resto.data(), resto.size());
        porta.profilo(kProfiloLavoro);
        if (letti != int(resto.size())) {
            svuota(porta);
            if (!porta.scrivi({kNak, kNak})) return false;
            continue;
        }
        uint32_t somma = somma32(resto.data(), n, somma32(testa, intestazione));
        if (somma != leggiBE32(resto.data() + n)) {
            if (!porta.scrivi({kNak, kNak})) return false;
            continue;
        }
        if (!porta.scrivi({kAck, kAck})) return false;
        buffer.assign(resto.begin(), resto.begin() + long(n));
        length = n;
        return true;
    }
    return false;
}

}  // namespace talven
