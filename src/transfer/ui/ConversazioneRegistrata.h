#pragma once
// A conversation that leaves its trace in the history of the site the link belongs to
// (registro/Registrazione.h): the procedure says how it ended, the last message it showed is
// kept, and a conversation the person cancelled is recorded as cancelled. A conversation refused
// because another one runs leaves no trace.

#include <functional>
#include <string>

#include "registro/Registrazione.h"
#include "transfer/ui/Conversazione.h"

namespace talven {

EsitoConversazione eseguiConversazioneRegistrata(
    QWidget* genitore, TipoOperazione tipo, const std::string& sezioni,
    const std::function<EsitoOperazione(UserChannel&)>& procedura);

}  // namespace talven
