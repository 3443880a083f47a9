#pragma once
// The panel session: one conversation with a panel, whatever the carrier. It opens the carrier
// chosen by the link mode (serial frames, modem frames or network frames), logs in with a user
// code, routes requests and answers, and ends the conversation. Transfers are written once
// against this class and run unchanged over every carrier.
//
// Typical use:
//     Sessione s(tipoCentrale, canale);
//     if (s.login(codice) != EsitoLogin::Accettato) return false;   // messages already shown
//     std::vector<uint8_t> risposta;
//     if (!s.scambia({s.codice(codici::kLeggiKorval)}, risposta)) ...  // "Nessuna risposta..."
//     ...
//     s.endSession();
//
// Every wait is bounded by the link's time-outs and ends early when canale.annullato() turns true.
// A failed request leaves the carrier open; the procedure shows its message and calls chiudi()
// (the destructor closes too). The one exception is a modem block that the panel does not
// confirm inside sendBlock: the session shows "Errore di comunicazione durante il trasferimento.
// Resettare il modem." itself and closes the port, and the procedure just ends.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Impostazioni.h"
#include "common/UserChannel.h"
#include "link/CodiciRichiesta.h"
#include "link/TempiCollegamento.h"

namespace talven {

inline constexpr uint8_t kTipoVestra = 1;
inline constexpr uint8_t kTipoKorval = 2;

enum class EsitoLogin { Accettato, Rifiutato, NessunCollegamento };
enum class EsitoInvioModem { Accodato, Inviato, Fallito };

struct OpzioniSessione {
    // Serial device path to use instead of the one the port number maps to (talven-cli --serial).
    std::string dispositivo;
    TempiCollegamento tempi;
    // The login's messages name the session's panel ("KORVAL") instead of both panels
    // ("KORVAL/VESTRA"), for a procedure of one model.
    bool loginConNomeCentrale = false;
    // An open descriptor that stands for the line or the network connection, played by a test
    // or a fuzzer as the panel: the session takes a copy of it instead of opening the port or
    // connecting (the greeting still runs on the network link). -1: not used.
    int linea = -1;
};

class PortaSeriale;
class CollegamentoRete;

class Sessione {
  public:
    // tipoCentrale: 1 Vestra, 2 Korval (the document's panel model). The settings are the
    // process-wide ones unless a test passes its own; a Korval over a PSTN modem switches their
    // link mode to GSM, as the panel requires long frames.
    Sessione(uint8_t tipoCentrale, UserChannel& canale, Impostazioni& imp = impostazioni(),
             OpzioniSessione opzioni = {});
    ~Sessione();
    Sessione(const Sessione&) = delete;
    Sessione& operator=(const Sessione&) = delete;

    uint8_t tipoCentrale() const { return tipoCentrale_; }
    bool korval() const { return tipoCentrale_ != kTipoVestra; }
    const char* nomeCentrale() const;  // "KORVAL" or "VESTRA"
    uint8_t modoCollegamento() const { return imp_.modoCollegamento; }
    bool seriale() const { return imp_.modoCollegamento == Seriale; }
    bool modem() const {
        return imp_.modoCollegamento == ModemPstn || imp_.modoCollegamento == ModemGsm;
    }
    bool rete() const { return imp_.modoCollegamento == Rete; }
    // The request code of the carrier in use.
    uint8_t codice(codici::Coppia c) const { return seriale() ? c.seriale : c.modemRete; }
    UserChannel& canale() { return canale_; }
    const TempiCollegamento& tempi() const { return opzioni_.tempi; }

    // Opens the carrier if it is not open: the serial port (direct or modem) at the model's baud
    // rate, or the network connection (client: connect and greet; server mode: greet the panel
    // that called in). Shows the carrier's failure message; false when nothing is open.
    bool apri();
    bool aperta() const;
    // Serial and modem: waits for the panel's model byte on the open port. Shows the
    // model-mismatch message.
    bool identifyPanel();

    // Opens the carrier and logs in with the typed code, showing every message of the login.
    // On refusal or failure the serial or modem port is closed again.
    EsitoLogin login(const std::string& codiceUtente);

    // The four code bytes as they go on the wire: big-endian, changed with the session key on
    // the network link (login and test requests).
    std::array<uint8_t, 4> bytesCodice(uint32_t codice) const;

    // Builds a request one byte at a time. Serial: the buffer goes out as one frame when it
    // reaches the block size (2048 Korval, 1024 Vestra) or on `last`. Modem: as modem frames of
    // 540 or 50 bytes, each followed by the panel's confirmation frame (kept for receiveBlock).
    // Network: the byte is only appended; send the whole request with inviaStream/inviaLungo.
    bool sendBlock(uint8_t byte, std::vector<uint8_t>& buffer, bool last,
                   uint8_t qualificatore = 1);
    // One answer frame's payload. On the modem link the confirmation frame kept by the last
    // sendBlock is delivered first.
    bool receiveBlock(std::vector<uint8_t>& buffer, size_t& length);

    // A whole request on any carrier: as sendBlock calls ending with `last` (serial, modem) or
    // as one network frame.
    bool inviaRichiesta(const std::vector<uint8_t>& richiesta, uint8_t qualificatore = 1);
    // inviaRichiesta followed by the answer frame. No message: the procedure shows its own.
    bool scambia(const std::vector<uint8_t>& richiesta, std::vector<uint8_t>& risposta,
                 uint8_t qualificatore = 1);

    // Modem frames.
    EsitoInvioModem inviaFrameModem(uint8_t byte, std::vector<uint8_t>& buffer, bool last,
                                    uint8_t indirizzo = 1);
    bool riceviFrameModem(std::vector<uint8_t>& buffer, size_t& length);
    bool leggiMultiplo(std::vector<uint8_t>& buffer, size_t size);
    bool leggiContato(std::vector<uint8_t>& buffer, size_t recordSize);
    bool fineModem();

    // Network frames.
    bool inviaStream(const std::vector<uint8_t>& buffer);
    bool riceviStream(std::vector<uint8_t>& buffer);
    bool riceviBlocco(std::vector<uint8_t>& buffer, size_t size);
    bool riceviBloccoContato(std::vector<uint8_t>& buffer);
    bool inviaLungo(const std::vector<uint8_t>& buffer);

    // Ends the conversation: serial closes the port; modem sends 41 and reads the answer
    // (closing the port when it is missing); network sends 41 and reads the answer, then as a
    // GPRS client sends 4 and waits for the panel to close. The carrier is closed afterwards,
    // except the GPRS server's connection, which stays for the next procedure.
    bool endSession();
    // Closes the serial or modem port or the client connection; the GPRS server keeps its panel.
    void chiudi();

    // The port under the session (tests, system test polling); null when closed.
    PortaSeriale* porta() { return porta_.get(); }

  private:
    bool apriPorta();
    bool apriRete();
    size_t dimensioneBlocco() const;
    bool frameCorti() const;
    void passaAGsmSeKorval();
    // The network connection in use: the client's, or the panel that called the GPRS server.
    CollegamentoRete* reteInUso();
    bool inviaModemConConferma(uint8_t byte, std::vector<uint8_t>& buffer, bool last);
    bool confermaModemPronta_ = false;
    std::vector<uint8_t> confermaModem_;

    uint8_t tipoCentrale_;
    UserChannel& canale_;
    Impostazioni& imp_;
    OpzioniSessione opzioni_;
    std::unique_ptr<PortaSeriale> porta_;
    std::unique_ptr<CollegamentoRete>
        reteCliente_;  // client connection (server mode uses the server's)
};

}  // namespace talven
