/*
 * Keeps one logged-in Korval session across several listen requests: the first ascolta creates it,
 * and it is reused until chiudi or a failure drops it. The session is built once around a
 * forwarding channel. Each call aims that channel at its caller's UserChannel through a scoped
 * Verso and clears it on return. Outside a call, messages and progress reports from the session go
 * nowhere and its questions answer false. The checks on the entry and the code run before the link
 * is touched.
 */
#include "transfer/AscoltoMessaggi.h"

#include "link/Frame.h"
#include "link/MessaggiCollegamento.h"
#include "text/VociComunicatore.h"

namespace talven {

// The session keeps the channel it was built with; each call hands its own channel on.
class AscoltoMessaggi::Inoltro : public UserChannel {
  public:
    UserChannel* verso = nullptr;
    void messaggio(const std::string& t, const std::string& s, Icona i) override {
        if (verso) verso->messaggio(t, s, i);
    }
    bool domanda(const std::string& t, const std::string& s) override {
        return verso && verso->domanda(t, s);
    }
    void progresso(const std::string& d, int p) override {
        if (verso) verso->progresso(d, p);
    }
    void attesaCentrale(int s, int l) override {
        if (verso) verso->attesaCentrale(s, l);
    }
    bool annullato() override { return verso && verso->annullato(); }
};

namespace {
// Points the forwarding channel at `canale` for the length of one call.
struct Verso {
    UserChannel*& verso;
    Verso(UserChannel*& v, UserChannel& canale) : verso(v) { verso = &canale; }
    // Cleared on every way out of the call, so a session callback after the call never reaches
    // that call's channel.
    ~Verso() { verso = nullptr; }
};
}  // namespace

AscoltoMessaggi::AscoltoMessaggi(Impostazioni& imp, OpzioniSessione opzioni)
    : imp_(imp), opzioni_(std::move(opzioni)), inoltro_(std::make_unique<Inoltro>()) {
    // Forced on whatever options the caller passed.
    opzioni_.loginConNomeCentrale = true;
}

AscoltoMessaggi::~AscoltoMessaggi() {
    chiudiSubito();
}

bool AscoltoMessaggi::collegamentoAperto() const {
    return sessione_ && sessione_->aperta();
}

void AscoltoMessaggi::chiudiSubito() {
    if (sessione_) sessione_->chiudi();
    sessione_.reset();
}

bool AscoltoMessaggi::verifica(UserChannel& canale, const std::string& codice, int voce) {
    // The bound comes from the communicator's entry list, so voce + 1 in the request never exceeds
    // that list's length.
    if (voce < 0 || size_t(voce) >= vociComunicatore().size()) {
        canale.messaggio(kTitoloComandoNonEseguibile, kNessunMessaggioSelezionato, Icona::Errore);
        return false;
    }
    if (codice.empty()) {
        canale.messaggio(kTitoloImpossibileProseguire, msg::kCodiceVuoto, Icona::Errore);
        return false;
    }
    if (!codificaCodiceUtente(codice)) {
        canale.messaggio(kTitoloImpossibileProseguire, msg::kCodiceNonValidoDigitato,
                         Icona::Errore);
        return false;
    }
    return true;
}

bool AscoltoMessaggi::ascolta(UserChannel& canale, const std::string& codice, int voce) {
    // Set before anything else, so the messages the login shows through the session reach this
    // call's channel.
    Verso v(inoltro_->verso, canale);
    if (!verifica(canale, codice, voce)) return false;
    // An open link skips the login, so a later call's code is checked by verifica but never sent.
    if (!collegamentoAperto()) {
        sessione_ = std::make_unique<Sessione>(kTipoKorval, *inoltro_, imp_, opzioni_);
        if (sessione_->login(codice) != EsitoLogin::Accettato) {
            // The session has shown why and closed a port; a network link is closed here.
            chiudiSubito();
            return false;
        }
    }
    std::vector<uint8_t> risposta;
    // A failed exchange drops the session, so the next call opens the link and logs in again.
    if (!sessione_->scambia({kRichiestaAscoltoMessaggio, uint8_t(voce + 1)}, risposta)) {
        if (!canale.annullato())
            canale.messaggio(kTitoloImpossibileProseguire,
                             msg::conCentrale(sessione_->modem() ? msg::kNessunaRispostaTelmod
                                                                 : msg::kNessunaRisposta,
                                              kCentraleKorval),
                             Icona::Errore);
        chiudiSubito();
        return false;
    }
    return true;
}

void AscoltoMessaggi::chiudi(UserChannel& canale) {
    Verso v(inoltro_->verso, canale);
    // endSession runs only on a link still open; chiudiSubito then closes and releases the session
    // either way.
    if (collegamentoAperto()) sessione_->endSession();
    chiudiSubito();
}

}  // namespace talven
