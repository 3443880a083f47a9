/*
 * Routes the model's messages and questions to the application's message helpers, parented to
 * whatever window was set last.
 */
#include "editors/ui/CanaleFinestra.h"

#include "app/ui/Messaggi.h"

namespace talven::editors {

void CanaleFinestra::messaggio(const std::string& titolo, const std::string& testo, Icona icona) {
    mostraMessaggio(finestra_, qs(titolo), qs(testo), icona);
}

bool CanaleFinestra::domanda(const std::string& titolo, const std::string& testo) {
    return chiediConferma(finestra_, qs(titolo), qs(testo));
}

}  // namespace talven::editors
