/*
 * Turns each frame a carrier sends or receives into a line of the link trace. forma splits the
 * frame into header, payload and checksum, lettura reads the payload as a request or an answer,
 * and traccia passes both to the trace only while it is active. Two process-wide atomic flags link
 * successive calls: annunciaRichiesta marks the next sent frame as a request, and tracing a
 * request marks the next received frame as its answer, so the calls must come in the wire's order.
 * The per-carrier entry points differ only in the header and checksum sizes they pass, and
 * tracciaRete also hides the password bytes of a sent frame.
 */
#include "link/TracciaFrame.h"

#include <algorithm>
#include <atomic>

#include "common/Log.h"
#include "link/CodiciRichiesta.h"

namespace talven {

namespace {

// The next frame sent opens a request; the next frame received answers one.
std::atomic<bool> richiestaAnnunciata{false};
// Set by a traced request and cleared by the next received frame that has no note, whatever its
// length; a received frame with a note leaves it set.
std::atomic<bool> rispostaAttesa{false};

// The transport's own requests, the same on every carrier; the others are named by number.
const char* nomeRichiesta(uint8_t codice, const char* portante) {
    // The carrier names are compared by their text, not their pointer. Codes whose meaning depends
    // on the carrier return null elsewhere, so only the number is shown.
    const bool seriale = std::string_view(portante) == kPortanteSeriale;
    const bool rete = std::string_view(portante) == kPortanteRete;
    switch (codice) {
        case codici::kLogin:
            return "login with the user code";
        case codici::kProssimoBlocco:
            return "next block";
        case codici::kSaluto:
            return rete ? "greeting" : nullptr;
        case codici::kChiusura:
            return rete ? "GPRS close" : nullptr;
        case codici::kFineGprs:
            return rete ? "end of GPRS call" : nullptr;
        case codici::kProssimoPezzo:
            return rete ? "next chunk" : nullptr;
        case codici::kFineConversazione:
            return seriale ? nullptr : "end of conversation";
        default:
            return nullptr;
    }
}

std::string lettura(Verso verso, std::span<const uint8_t> dati, const char* portante,
                    const std::string& nota) {
    std::string t = std::to_string(dati.size()) + (dati.size() == 1 ? " byte" : " bytes");
    // A frame of one byte is always a request (next block, end of conversation, ...).
    const bool annunciata = verso == Verso::Inviato && richiestaAnnunciata.exchange(false);
    // A one-byte sent frame counts as a request even without an announcement, while an empty
    // payload never does, because it has no code byte to read.
    if (verso == Verso::Inviato && (annunciata || dati.size() == 1) && !dati.empty()) {
        t = "request " + std::to_string(dati[0]);
        if (const char* nome = nomeRichiesta(dati[0], portante))
            t += std::string(" (") + nome + ")";
        t += ", " + std::to_string(dati.size()) + (dati.size() == 1 ? " byte" : " bytes");
        // The next received frame without a note is then read as this request's answer.
        rispostaAttesa = true;
    } else if (verso == Verso::Ricevuto && nota.empty()) {
        t = "answer, " + t;
        // The first byte of an answer to a request says whether the panel goes on.
        if (rispostaAttesa.exchange(false) && !dati.empty() && dati.size() <= 4) {
            switch (dati[0]) {
                case codici::Procedi:
                    t += ": proceed";
                    break;
                case codici::NonConsentitoDalCodice:
                    t += ": not allowed by the code";
                    break;
                case codici::NonInQuestaVersione:
                    t += ": not in this panel version";
                    break;
                default:
                    break;
            }
        }
    }
    // For a received frame, a note replaces the whole reading, and "checksum good" is added only
    // when there is no note.
    if (verso == Verso::Ricevuto) return nota.empty() ? t + ", checksum good" : nota;
    if (!nota.empty()) t += ", " + nota;
    return t;
}

// The spans never run past the frame. For example, size 12 with header 4 and tail 4 gives payload
// 4..7 and checksum 8..11. Size 6 gives an empty payload at 4 and two checksum bytes. Size 3 gives
// everything empty at 3.
FormaFrame forma(size_t dimensione, size_t intestazione, size_t coda) {
    FormaFrame f;
    f.inizioDati = std::min(intestazione, dimensione);
    f.lunghezzaDati = dimensione >= intestazione + coda ? dimensione - intestazione - coda : 0;
    f.inizioSomma = f.inizioDati + f.lunghezzaDati;
    f.lunghezzaSomma = dimensione - f.inizioSomma;
    return f;
}

void traccia(Verso verso, const char* portante, std::span<const uint8_t> frame, const FormaFrame& f,
             const std::string& nota) {
    auto& t = tracciaCollegamento();
    // While the trace is off, lettura is not called, so neither flag changes and an announced
    // request stays pending.
    if (!t.attiva()) return;
    const auto dati = frame.subspan(f.inizioDati, f.lunghezzaDati);
    t.frame(verso, portante, frame, f, lettura(verso, dati, portante, nota));
}

}  // namespace

void annunciaRichiesta() {
    richiestaAnnunciata = true;
}

void codiceSegreto(std::span<const uint8_t> byte) {
    tracciaCollegamento().segreto(byte);
}

void tracciaSeriale(Verso verso, std::span<const uint8_t> frame, size_t intestazione,
                    const std::string& nota, bool intero) {
    // A serial frame ends in a 4-byte checksum; a frame cut short (intero false) is all payload
    // after its header.
    traccia(verso, kPortanteSeriale, frame, forma(frame.size(), intestazione, intero ? 4 : 0),
            nota);
}

void tracciaModem(Verso verso, std::span<const uint8_t> frame, size_t intestazione,
                  const std::string& nota, bool intero) {
    // A modem frame ends in a 1-byte checksum.
    traccia(verso, kPortanteModem, frame, forma(frame.size(), intestazione, intero ? 1 : 0), nota);
}

void tracciaRete(Verso verso, std::span<const uint8_t> frame, const std::string& nota) {
    // Sent: 0xA5, the password (6), 0x01, length (2) ... checksum, 0x5A.
    // Received: 0xA5, one byte, length (2) ... checksum, 0x5A.
    const bool inviato = verso == Verso::Inviato;
    // The tail of 2 covers the checksum and the closing 0x5A. Capping it at 1 marks only the
    // checksum. For a 14-byte sent frame, the payload is bytes 10..11 and the checksum is byte 12.
    FormaFrame f = forma(frame.size(), inviato ? 10 : 4, 2);
    f.lunghezzaSomma = std::min<size_t>(f.lunghezzaSomma, 1);
    if (inviato) {
        // Bytes 1 to 6 of a sent frame are the password, which the trace hides.
        f.inizioNascosto = 1;
        f.lunghezzaNascosto = 6;
    }
    traccia(verso, kPortanteRete, frame, f, nota);
}

const OsservaFrameRete kOsservaRicevuti{
    [](std::span<const uint8_t> frame) { tracciaRete(Verso::Ricevuto, frame); },
    [](std::span<const uint8_t> scartati) {
        // At most the first 32 skipped bytes are shown, while the text gives the full count.
        tracciaByte(Verso::Ricevuto, kPortanteRete, scartati.first(std::min<size_t>(scartati.size(), 32)),
                    std::to_string(scartati.size()) + " bytes outside any frame, skipped");
    }};

void tracciaByte(Verso verso, const char* portante, std::span<const uint8_t> byte,
                 const std::string& testo) {
    auto& t = tracciaCollegamento();
    // Raw bytes get an empty FormaFrame and the caller's text, with no protocol reading and no
    // effect on the request flags.
    if (t.attiva()) t.frame(verso, portante, byte, FormaFrame{}, testo);
}

void notaCollegamento(const char* portante, const std::string& testo) {
    tracciaCollegamento().nota(portante, testo);
    // log::info is called on every note, whether or not the trace is active.
    log::info(log::kCollegamento, std::string(portante) + ": " + testo);
}

}  // namespace talven
