#pragma once
// Listening to the communicator's voice messages on a Korval: the panel plays one entry of the
// communicator's messages and words (text/VociComunicatore.h) on its loudspeaker.
//
// The request, after the login: code 8 and the entry's number (its list position + 1), two
// bytes on every carrier; the panel answers with one frame when it starts playing. The link stays
// open from one entry to the next (logged in with the code of the first), and closes on chiudi()
// and after any failure.
//
//     AscoltoMessaggi a(impostazioni(), opzioni);
//     a.ascolta(canale, "40271593", 0);   // "messaggio base"
//     a.ascolta(canale, "40271593", 33);  // the number 1
//     a.chiudi(canale);

#include <memory>
#include <string>

#include "app/Impostazioni.h"
#include "common/UserChannel.h"
#include "link/Sessione.h"

namespace talven {

inline constexpr uint8_t kRichiestaAscoltoMessaggio = 8;
inline constexpr const char* kNessunMessaggioSelezionato =
    "Nessun messaggio \u00e8 stato selezionato";

class AscoltoMessaggi {
  public:
    explicit AscoltoMessaggi(Impostazioni& imp = impostazioni(), OpzioniSessione opzioni = {});
    ~AscoltoMessaggi();
    AscoltoMessaggi(const AscoltoMessaggi&) = delete;
    AscoltoMessaggi& operator=(const AscoltoMessaggi&) = delete;

    // Plays entry `voce` (0-based list position; -1: none chosen, which is only said). Checks the
    // code, opens the link and logs in when it is not open, sends the request and waits for the
    // answer. Every message goes to `canale`; false after a message.
    bool ascolta(UserChannel& canale, const std::string& codice, int voce);
    // The checks that come before the link: an entry chosen, a code of 4 to 8 digits. Shows the
    // message of the first that fails.
    static bool verifica(UserChannel& canale, const std::string& codice, int voce);
    // Ends the conversation and closes the link ("Esci").
    void chiudi(UserChannel& canale);
    bool collegamentoAperto() const;

  private:
    class Inoltro;
    void chiudiSubito();

    Impostazioni& imp_;
    OpzioniSessione opzioni_;
    std::unique_ptr<Inoltro> inoltro_;
    std::unique_ptr<Sessione> sessione_;
};

}  // namespace talven
