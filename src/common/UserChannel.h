#pragma once
// The one way core procedures talk to the person: a message box, a yes/no question, and the
// progress of a running procedure with a way to cancel it. The workstation answers with Qt
// dialogs, talven-cli with standard error, tests with a recorder that keeps the exact texts.

#include <string>

namespace talven {

enum class Icona { Nessuna, Errore, Avviso, Informazione, Domanda };

// Titles of the program's message boxes.
inline constexpr const char* kTitoloComandoNonEseguibile = "Comando non eseguibile";
inline constexpr const char* kTitoloImpossibileProseguire = "Impossibile proseguire";
inline constexpr const char* kTitoloRichiestaConferma = "Richiesta conferma";
inline constexpr const char* kTitoloFineProcedura = "Fine procedura";
inline constexpr const char* kTitoloComunicazioneOk = "Comunicazione OK";
inline constexpr const char* kTitoloFineProgramma = "Fine programma";

class UserChannel {
  public:
    virtual ~UserChannel() = default;
    // A modal message: detail text under a short title.
    virtual void messaggio(const std::string& titolo, const std::string& testo, Icona icona) = 0;
    // A Yes/No question; true for Yes.
    virtual bool domanda(const std::string& titolo, const std::string& testo) = 0;
    // Progress of the running procedure: caption and 0..100.
    virtual void progresso(const std::string& /*didascalia*/, int /*percento*/) {}
    // The procedure has waited `secondi` for the panel to answer, of the `limite` seconds it
    // waits at most (a line that stopped answering): shown where the progress is, as
    // testoAttesaCentrale, the bar staying where it was. The next progress replaces it.
    virtual void attesaCentrale(int /*secondi*/, int /*limite*/) {}
    // True once the person asked to stop; procedures check it at their safe points.
    virtual bool annullato() { return false; }
};

// Passes everything through and notes whether a message was shown, so that a failure already
// explained further down is not followed by a second, vaguer box.
// "in attesa della centrale (n s di limite)".
std::string testoAttesaCentrale(int secondi, int limite);

// A request to stop from outside the procedure (talven-cli's Ctrl+C): from then on every
// StderrChannel reads as cancelled, so the running procedure stops at its next safe point.
// Safe to call from a signal handler.
void richiediInterruzione();
bool interruzioneRichiesta();

class CanaleContato : public UserChannel {
  public:
    explicit CanaleContato(UserChannel& c) : c_(c) {}
    void messaggio(const std::string& t, const std::string& s, Icona i) override {
        mostrato = true;
        c_.messaggio(t, s, i);
    }
    bool domanda(const std::string& t, const std::string& s) override { return c_.domanda(t, s); }
    void progresso(const std::string& d, int p) override { c_.progresso(d, p); }
    void attesaCentrale(int s, int l) override { c_.attesaCentrale(s, l); }
    bool annullato() override { return c_.annullato(); }
    bool mostrato = false;

  private:
    UserChannel& c_;
};

// Writes messages to standard error and answers every question with the given default.
class StderrChannel : public UserChannel {
  public:
    explicit StderrChannel(bool rispostaDomande = false, bool mostraProgresso = false)
        : risposta_(rispostaDomande), progresso_(mostraProgresso) {}
    void messaggio(const std::string& titolo, const std::string& testo, Icona icona) override;
    bool domanda(const std::string& titolo, const std::string& testo) override;
    void progresso(const std::string& didascalia, int percento) override;
    void attesaCentrale(int secondi, int limite) override;
    bool annullato() override { return interruzioneRichiesta(); }

  private:
    bool risposta_;
    bool progresso_;
};

}  // namespace talven
