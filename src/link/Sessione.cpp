/*
 * Drives one procedure's conversation with a panel over whichever carrier the settings pick: a
 * serial port, a modem on a serial port, or the network, either through a client connection of its
 * own or through the GPRS server's panel connection. apri opens the carrier and login sends the
 * user code. Then sendBlock, receiveBlock, inviaRichiesta, scambia and the modem and stream
 * helpers move frames, each routed by seriale(), modem() and rete(). endSession ends the
 * conversation and chiudi drops the port and client connection. On the modem, a confirmation
 * received after a sent frame is kept in confermaModem_ and flagged by confermaModemPronta_ so
 * that the next receiveBlock returns it instead of reading.
 */
#include "link/Sessione.h"

#include <unistd.h>

#include "app/MappaPorte.h"
#include "common/Bytes.h"
#include "link/CollegamentoModem.h"
#include "link/CollegamentoRete.h"
#include "link/CollegamentoSeriale.h"
#include "link/Frame.h"
#include "link/MessaggiCollegamento.h"
#include "link/PortaSeriale.h"
#include "link/ServerGprs.h"
#include "link/TracciaFrame.h"

namespace talven {

Sessione::Sessione(uint8_t tipoCentrale, UserChannel& canale, Impostazioni& imp,
                   OpzioniSessione opzioni)
    : tipoCentrale_(tipoCentrale), canale_(canale), imp_(imp), opzioni_(std::move(opzioni)) {}

// The server's panel connection outlives the session, so it must not keep pointing at this
// session's channel.
Sessione::~Sessione() {
    chiudi();
    if (auto* p = serverGprs().panel(); p && p->canale() == &canale_) p->canale(nullptr);
}

const char* Sessione::nomeCentrale() const {
    return msg::nomeCentrale(tipoCentrale_);
}

size_t Sessione::dimensioneBlocco() const {
    return korval() ? kBloccoKorval : kBloccoVestra;
}

bool Sessione::frameCorti() const {
    // Short modem frames are used only on a PSTN modem with a panel for which korval() is false.
    return imp_.modoCollegamento == ModemPstn && !korval();
}

// A Korval behind a modem always speaks long frames: the PSTN mode becomes GSM, and stays so.
void Sessione::passaAGsmSeKorval() {
    // Changes the shared settings in imp_, so the GSM mode outlasts this session.
    if (korval() && imp_.modoCollegamento == ModemPstn) imp_.modoCollegamento = ModemGsm;
}

bool Sessione::aperta() const {
    // The server's panel decides in server mode; otherwise the session's own client connection
    // does.
    if (seriale() || modem()) return porta_ && porta_->aperta();
    if (imp_.modoServer) return serverGprs().connesso();
    return reteCliente_ && reteCliente_->connesso();
}

bool Sessione::apriPorta() {
    // An already open port is reused, so apri can be called again during a procedure.
    if (porta_ && porta_->aperta()) return true;
    porta_ = std::make_unique<PortaSeriale>(opzioni_.tempi, &canale_);
    if (opzioni_.linea >= 0) {
        // Takes a duplicate, so closing the session's port leaves the descriptor in opzioni_ open
        // for its owner.
        porta_->adotta(::dup(opzioni_.linea));
        return true;
    }
    std::string percorso =
        opzioni_.dispositivo.empty() ? dispositivoPorta(imp_.portaSeriale) : opzioni_.dispositivo;
    const int baud = baudPorta(tipoCentrale_, modem());
    const char* portante = modem() ? kPortanteModem : kPortanteSeriale;
    if (!openSerialPort(*porta_, percorso, baud, canale_)) {
        notaCollegamento(portante, "cannot open " + percorso);
        // Drops the failed port so aperta() is false and a later apri tries again.
        porta_.reset();
        return false;
    }
    notaCollegamento(portante,
                     percorso + " open at " + std::to_string(baud) + " baud, " + nomeCentrale());
    return true;
}

bool Sessione::apriRete() {
    if (imp_.modoServer) {
        auto* panel = serverGprs().panel();
        if (!panel) {
            canale_.messaggio(kTitoloImpossibileProseguire, msg::kGprsNonInCorso, Icona::Errore);
            return false;
        }
        panel->canale(&canale_);
        // Server mode has no connection of its own: it borrows the accepted panel and redirects
        // its messages to this session's channel.
        return panel->saluta(true, true);
    }
    if (reteCliente_ && reteCliente_->connesso()) return true;
    reteCliente_ = std::make_unique<CollegamentoRete>(imp_, opzioni_.tempi, &canale_);
    if (opzioni_.linea >= 0) reteCliente_->adotta(::dup(opzioni_.linea));
    // An adopted line skips connecting and only does the greeting; a failed greeting or connection
    // leaves no client behind.
    if (opzioni_.linea >= 0 ? !reteCliente_->saluta(true, false) : !reteCliente_->connetti(true)) {
        reteCliente_.reset();
        return false;
    }
    return true;
}

bool Sessione::apri() {
    return rete() ? apriRete() : apriPorta();
}

bool Sessione::identifyPanel() {
    return porta_ && talven::identifyPanel(*porta_, tipoCentrale_, canale_);
}

// The code travels big-endian; on the network it is first combined with the session key, and that
// combined form goes to codiceSegreto too.
std::array<uint8_t, 4> Sessione::bytesCodice(uint32_t codice) const {
    std::array<uint8_t, 4> b;
    scriviBE32(b.data(), codice);
    if (rete()) applicaChiave(b.data(), b.size(), statoRete().chiaveSessione);
    codiceSegreto(b);
    return b;
}

EsitoLogin Sessione::login(const std::string& codiceUtente) {
    if (codiceUtente.empty()) {
        canale_.messaggio(kTitoloImpossibileProseguire, msg::kCodiceVuoto, Icona::Errore);
        return EsitoLogin::NessunCollegamento;
    }
    auto codice = codificaCodiceUtente(codiceUtente);
    if (!codice) {
        canale_.messaggio(kTitoloImpossibileProseguire, msg::kCodiceNonValidoDigitato,
                          Icona::Errore);
        return EsitoLogin::NessunCollegamento;
    }
    {
        // The code never reaches the link trace, in any of the forms it travels in.
        std::array<uint8_t, 4> chiaro;
        scriviBE32(chiaro.data(), *codice);
        codiceSegreto(chiaro);
    }
    if (!apri()) return EsitoLogin::NessunCollegamento;

    // The login serves both models: its texts name "KORVAL/VESTRA" whatever the document,
    // unless the procedure is of one model. A failure the link has explained already (a panel
    // of the other model) gets no second box.
    const char* nome = opzioni_.loginConNomeCentrale ? nomeCentrale() : msg::kEntrambeLeCentrali;
    // contato records whether the link has already shown a message, so nessunaRisposta adds no
    // second box.
    CanaleContato contato(canale_);
    const char* portante = seriale() ? kPortanteSeriale : modem() ? kPortanteModem : kPortanteRete;
    auto nessunaRisposta = [&](const char* testo) {
        notaCollegamento(portante, "login: no answer");
        if (!contato.mostrato)
            canale_.messaggio(kTitoloImpossibileProseguire, msg::conNomeCentrale(testo, nome),
                              Icona::Errore);
        // Every failure path closes the carrier, so a failed login leaves nothing open.
        chiudi();
        return EsitoLogin::NessunCollegamento;
    };

    std::vector<uint8_t> risposta;
    size_t lunghezza = 0;
    if (seriale()) {
        if (!sendUserCode(*porta_, *codice, tipoCentrale_, contato))
            return nessunaRisposta(msg::kCollegamentoImpossibile);
        if (!receiveBlockSeriale(*porta_, risposta, lunghezza, tipoCentrale_))
            return nessunaRisposta(msg::kNessunaRisposta);
    } else if (modem()) {
        std::array<uint8_t, 4> b = bytesCodice(*codice);
        std::vector<uint8_t> richiesta{codici::kLogin, b[0], b[1], b[2], b[3]}, buffer;
        annunciaRichiesta();
        bool ok = true;
        // Each of the five bytes travels as its own modem frame, with the last one flagged; any
        // Fallito stops the sending.
        for (size_t i = 0; i < richiesta.size() && ok; ++i)
            ok = inviaFrameModem(richiesta[i], buffer, i + 1 == richiesta.size()) !=
                 EsitoInvioModem::Fallito;
        if (!ok || !riceviFrameModem(risposta, lunghezza))
            return nessunaRisposta(msg::kNessunaRispostaTelmod);
    } else {
        std::array<uint8_t, 4> b = bytesCodice(*codice);
        annunciaRichiesta();
        if (!inviaStream({codici::kLogin, b[0], b[1], b[2], b[3]}) || !riceviStream(risposta))
            return nessunaRisposta(msg::kNessunaRisposta);
    }
    // Anything other than a first byte equal to Procedi, including an empty answer, counts as
    // refused.
    if (risposta.empty() || risposta[0] != codici::Procedi) {
        notaCollegamento(portante, "login: code refused");
        canale_.messaggio(msg::kTitoloFineCollegamento, msg::kCodiceRifiutato, Icona::Errore);
        chiudi();
        return EsitoLogin::Rifiutato;
    }
    notaCollegamento(portante, "login: code accepted");
    return EsitoLogin::Accettato;
}

bool Sessione::inviaModemConConferma(uint8_t byte, std::vector<uint8_t>& buffer, bool last) {
    EsitoInvioModem e = inviaFrameModem(byte, buffer, last);
    // Accodato: the frame was not sent yet, so there is no confirmation to wait for.
    if (e == EsitoInvioModem::Accodato) return true;
    size_t lunghezza = 0;
    if (e == EsitoInvioModem::Inviato && riceviFrameModem(confermaModem_, lunghezza)) {
        // The confirmation is kept for the next receiveBlock, which returns it instead of reading
        // the line.
        confermaModemPronta_ = true;
        return true;
    }
    // The transfer cannot go on: end this procedure (not the program, which would lose every
    // unsaved document) and leave the port closed.
    canale_.messaggio(kTitoloImpossibileProseguire, msg::kErroreTrasferimentoModem, Icona::Errore);
    chiudi();
    return false;
}

bool Sessione::sendBlock(uint8_t byte, std::vector<uint8_t>& buffer, bool last,
                         uint8_t qualificatore) {
    if (rete()) {
        // On the network a byte is only gathered into buffer; nothing goes on the line here.
        buffer.push_back(byte);
        return true;
    }
    if (!porta_ || !porta_->aperta()) return false;
    if (modem()) return inviaModemConConferma(byte, buffer, last);
    return sendBlockSeriale(*porta_, byte, buffer, last, tipoCentrale_, qualificatore);
}

bool Sessione::receiveBlock(std::vector<uint8_t>& buffer, size_t& length) {
    if (rete()) {
        bool ok = riceviStream(buffer);
        length = buffer.size();
        return ok;
    }
    // A stored modem confirmation is served once, then the flag and the stored bytes are cleared.
    if (modem() && confermaModemPronta_) {
        confermaModemPronta_ = false;
        buffer = std::move(confermaModem_);
        confermaModem_.clear();
        length = buffer.size();
        return true;
    }
    if (!porta_ || !porta_->aperta()) return false;
    if (modem()) return riceviFrameModem(buffer, length);
    return receiveBlockSeriale(*porta_, buffer, length, tipoCentrale_);
}

bool Sessione::inviaRichiesta(const std::vector<uint8_t>& richiesta, uint8_t qualificatore) {
    // An empty request sends nothing and counts as a failure.
    if (richiesta.empty()) return false;
    annunciaRichiesta();
    if (rete()) return inviaStream(richiesta);
    if (!porta_ || !porta_->aperta()) return false;
    std::vector<uint8_t> buffer;
    if (seriale()) {
        for (size_t i = 0; i < richiesta.size(); ++i)
            if (!sendBlockSeriale(*porta_, richiesta[i], buffer, i + 1 == richiesta.size(),
                                  tipoCentrale_, qualificatore))
                return false;
        return true;
    }
    // Modem: every frame but the last is confirmed here; the last one's answer is the caller's.
    for (size_t i = 0; i < richiesta.size(); ++i) {
        bool ultimo = i + 1 == richiesta.size();
        EsitoInvioModem e = inviaFrameModem(richiesta[i], buffer, ultimo);
        if (e == EsitoInvioModem::Fallito) return false;
        std::vector<uint8_t> conferma;
        size_t n = 0;
        if (e == EsitoInvioModem::Inviato && !ultimo && !riceviFrameModem(conferma, n))
            return false;
    }
    return true;
}

bool Sessione::scambia(const std::vector<uint8_t>& richiesta, std::vector<uint8_t>& risposta,
                       uint8_t qualificatore) {
    size_t n = 0;
    return inviaRichiesta(richiesta, qualificatore) && receiveBlock(risposta, n);
}

EsitoInvioModem Sessione::inviaFrameModem(uint8_t byte, std::vector<uint8_t>& buffer, bool last,
                                          uint8_t indirizzo) {
    if (!porta_ || !porta_->aperta()) return EsitoInvioModem::Fallito;
    passaAGsmSeKorval();
    // Any new frame makes a stored confirmation stale, so it is dropped before sending.
    confermaModemPronta_ = false;
    return inviaFrameModemSu(*porta_, byte, buffer, last, indirizzo, frameCorti(), canale_);
}

bool Sessione::riceviFrameModem(std::vector<uint8_t>& buffer, size_t& length) {
    if (!porta_ || !porta_->aperta()) return false;
    passaAGsmSeKorval();
    return riceviFrameModemSu(*porta_, buffer, length, frameCorti(), canale_);
}

bool Sessione::leggiMultiplo(std::vector<uint8_t>& buffer, size_t size) {
    buffer.clear();
    std::vector<uint8_t> frame, invio;
    size_t n = 0;
    // Asks for the next block until at least size bytes have come; a last frame that overshoots
    // makes the result false. Example: size 100 and two 64-byte frames give 128 bytes, so false.
    while (buffer.size() < size) {
        if (inviaFrameModem(codici::kProssimoBlocco, invio, true) != EsitoInvioModem::Inviato) {
            canale_.messaggio(msg::kTitoloErrore, msg::kPrimoInvia, Icona::Nessuna);
            return false;
        }
        if (!riceviFrameModem(frame, n)) {
            canale_.messaggio(msg::kTitoloErrore, msg::kPrimoRicevi, Icona::Nessuna);
            return false;
        }
        buffer.insert(buffer.end(), frame.begin(), frame.end());
    }
    return buffer.size() == size;
}

bool Sessione::leggiContato(std::vector<uint8_t>& buffer, size_t recordSize) {
    buffer.clear();
    std::vector<uint8_t> frame, invio;
    size_t n = 0;
    if (inviaFrameModem(codici::kProssimoBlocco, invio, true) != EsitoInvioModem::Inviato) {
        canale_.messaggio(msg::kTitoloErrore, msg::kPrimoInvia, Icona::Nessuna);
        return false;
    }
    if (!riceviFrameModem(frame, n) || frame.empty()) {
        canale_.messaggio(msg::kTitoloErrore, msg::kPrimoRicevi, Icona::Nessuna);
        return false;
    }
    // The first byte of the first frame is the record count, plus one for itself. Example: 3
    // records of 10 bytes give 31 bytes in all.
    size_t totale = size_t(frame[0]) * recordSize + 1;
    // A first frame longer than its own announced total fails with no message box.
    if (frame.size() > totale) return false;
    buffer = frame;
    while (buffer.size() < totale) {
        if (inviaFrameModem(codici::kProssimoBlocco, invio, true) != EsitoInvioModem::Inviato) {
            canale_.messaggio(msg::kTitoloErrore, msg::kSecondoInvia, Icona::Nessuna);
            return false;
        }
        if (!riceviFrameModem(frame, n)) {
            canale_.messaggio(msg::kTitoloErrore, msg::kSecondoRicevi, Icona::Nessuna);
            return false;
        }
        // Bytes beyond the announced total are refused rather than trimmed.
        if (buffer.size() + frame.size() > totale) {
            canale_.messaggio(msg::kTitoloErrore, msg::kControlloNumeri, Icona::Nessuna);
            return false;
        }
        buffer.insert(buffer.end(), frame.begin(), frame.end());
    }
    return true;
}

bool Sessione::fineModem() {
    std::vector<uint8_t> invio, risposta;
    size_t n = 0;
    if (inviaFrameModem(codici::kFineConversazione, invio, true) == EsitoInvioModem::Inviato &&
        riceviFrameModem(risposta, n))
        return true;
    // A failed end request closes the port at once.
    chiudi();
    return false;
}

CollegamentoRete* Sessione::reteInUso() {
    // Server mode always reads the server's current panel, which may be null; each stream helper
    // then fails.
    return imp_.modoServer ? serverGprs().panel() : reteCliente_.get();
}

bool Sessione::inviaStream(const std::vector<uint8_t>& buffer) {
    auto* r = reteInUso();
    return r && r->inviaStream(buffer);
}
bool Sessione::riceviStream(std::vector<uint8_t>& buffer) {
    auto* r = reteInUso();
    return r && r->riceviStream(buffer);
}
bool Sessione::riceviBlocco(std::vector<uint8_t>& buffer, size_t size) {
    auto* r = reteInUso();
    return r && r->riceviBlocco(buffer, size);
}
bool Sessione::riceviBloccoContato(std::vector<uint8_t>& buffer) {
    auto* r = reteInUso();
    return r && r->riceviBloccoContato(buffer);
}
bool Sessione::inviaLungo(const std::vector<uint8_t>& buffer) {
    auto* r = reteInUso();
    return r && r->inviaLungo(buffer);
}

bool Sessione::endSession() {
    tracciaCollegamento().nota(seriale() ? kPortanteSeriale
                               : modem() ? kPortanteModem
                                         : kPortanteRete,
                               "end of conversation");
    bool ok = true;
    if (modem()) {
        // The modem end request is sent only if the port is still open.
        ok = porta_ && porta_->aperta() && fineModem();
    } else if (rete()) {
        std::vector<uint8_t> risposta;
        ok = inviaStream({codici::kFineConversazione}) && riceviStream(risposta);
        // Only the session's own client connection is closed; the server's panel stays connected
        // for later procedures.
        if (!imp_.modoServer && reteCliente_) reteCliente_->chiudi();
    }
    // Runs whether or not the end request succeeded.
    chiudi();
    return ok;
}

void Sessione::chiudi() {
    // Drops only what the session owns; the server's panel connection is left as it is.
    porta_.reset();
    reteCliente_.reset();
    confermaModemPronta_ = false;
}

}  // namespace talven
