/*
 * Runs the Korval system test requests through a session made on first use and dropped by chiudi,
 * so a call after a failure or after a network exchange starts a new one. Each public test builds
 * its frame with the TestSistemaRecord functions and passes it to scambia, then turns the answer
 * into a list or shows a confirmation. scambia opens the link, identifies the panel on the serial
 * link, exchanges one frame, and closes the link on failure or after a network request.
 */
#include "transfer/TestSistema.h"

#include "link/CollegamentoSeriale.h"
#include "link/MessaggiCollegamento.h"
#include "transfer/MessaggiTestSistema.h"

namespace talven {

TestSistema::TestSistema(const DocumentoTalven& doc, uint32_t codiceUtente, UserChannel& canale,
                         Impostazioni& imp, OpzioniSessione opzioni)
    : doc_(doc),
      codiceUtente_(codiceUtente),
      canale_(canale),
      imp_(imp),
      opzioni_(std::move(opzioni)) {}

TestSistema::~TestSistema() = default;

// Built with the Korval panel type from the stored settings and options; after chiudi the next
// call builds a fresh one.
Sessione& TestSistema::sessione() {
    if (!sessione_) sessione_ = std::make_unique<Sessione>(kTipoKorval, canale_, imp_, opzioni_);
    return *sessione_;
}

bool TestSistema::collegamentoAperto() const {
    return sessione_ && sessione_->aperta();
}

void TestSistema::chiudi() {
    if (sessione_) sessione_->chiudi();
    sessione_.reset();
}

CodiceFilo TestSistema::codiceFilo() const {
    return sessione_ ? sessione_->bytesCodice(codiceUtente_) : CodiceFilo{};
}

bool TestSistema::scambia(const std::vector<uint8_t>& richiesta, std::vector<uint8_t>& risposta) {
    Sessione& s = sessione();
    const bool modem = s.modem();
    // Every failure path closes the link, but a message is added only when the failing step has
    // not already shown one; a failed open passes true.
    auto fallita = [&](bool giaSpiegata) {
        if (!giaSpiegata)
            canale_.messaggio(
                kTitoloImpossibileProseguire,
                msg::conCentrale(modem ? msg::kNessunaRispostaTelmod : msg::kNessunaRisposta,
                                 kCentraleKorval),
                Icona::Errore);
        chiudi();
        return false;
    };
    if (!s.aperta() && !s.apri()) return fallita(true);
    // A direct panel sends its model byte while idle; behind a modem the Telmod board answers
    // frames only, so there is nothing to wait for.
    if (s.seriale()) {
        CanaleContato contato(canale_);
        auto porta = s.porta();
        // Identification runs before every request, so each poll of the open inputs checks again
        // that the port reaches a Korval.
        bool ok = porta && identifyPanel(*porta, kTipoKorval, contato);
        if (!ok) return fallita(contato.mostrato);
    }
    risposta.clear();
    if (!s.scambia(richiesta, risposta)) return fallita(false);
    // The network link connects for each request.
    if (s.rete()) chiudi();
    return true;
}

std::optional<ElencoTest> TestSistema::checkAperture() {
    std::vector<uint8_t> risposta;
    if (!scambia(richiestaAperture(sessione().seriale()), risposta)) return std::nullopt;
    return elencoAperture(doc_, risposta);
}

std::optional<ElencoTest> TestSistema::letturaTensioni(uint8_t espansione) {
    std::vector<uint8_t> risposta;
    if (!scambia(richiestaTensioni(sessione().seriale(), espansione), risposta))
        return std::nullopt;
    return elencoTensioni(doc_, espansione, risposta);
}

bool TestSistema::comandoUscita(std::optional<uint16_t> uscita, bool accesa) {
    if (!uscita) {
        canale_.messaggio(kTitoloFineProcedura,
                          accesa ? msg::kNessunaUscitaDaAttivare : msg::kNessunaUscitaDaDisattivare,
                          Icona::Errore);
        return false;
    }
    Sessione& s = sessione();
    // The network code bytes depend on the key of the connection's greeting: connect first.
    if (!s.seriale() && !s.aperta() && !s.apri()) {
        chiudi();
        return false;
    }
    std::vector<uint8_t> risposta;
    // The code is taken while the session is open. scambia then finds the link open and does not
    // reconnect, and on the network it closes the link after the answer.
    if (!scambia(richiestaUscita(s.seriale(), codiceFilo(), *uscita, accesa), risposta))
        return false;
    canale_.messaggio(msg::kTitoloSuccesso, msg::kComandoInviato, Icona::Informazione);
    return true;
}

bool TestSistema::startComunicatore() {
    Sessione& s = sessione();
    // Same order as comandoUscita: connect before the code bytes are taken when off the serial
    // line.
    if (!s.seriale() && !s.aperta() && !s.apri()) {
        chiudi();
        return false;
    }
    std::vector<uint8_t> risposta;
    if (!scambia(richiestaComunicatore(s.seriale(), codiceFilo()), risposta)) return false;
    canale_.messaggio(msg::kTitoloProceduraAvviata, msg::kEventoTestComunicatore,
                      Icona::Informazione);
    return true;
}

}  // namespace talven
