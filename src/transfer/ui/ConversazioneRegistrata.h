#pragma once
// A conversation that leaves its trace in the history of the site the link belongs to
// (registro/Registrazione.h): the procedure says how it ended and which files it produced (the
// backup of a write), the last message it showed is kept, and a conversation the person
// cancelled is recorded as cancelled. A conversation refused because another one runs leaves no
// trace. The procedure talks through a channel that notes its messages; `sotto()` is the
// conversation's own channel, for a procedure that needs the window behind it.

#include <functional>
#include <string>
#include <vector>

#include "registro/Registrazione.h"
#include "transfer/ui/Conversazione.h"

namespace talven {

struct FineProcedura {
    FineProcedura(EsitoOperazione e, std::vector<std::string> f = {})
        : esito(e), file(std::move(f)) {}
    EsitoOperazione esito;
    std::vector<std::string> file;
};

EsitoConversazione eseguiConversazioneRegistrata(
    QWidget* genitore, TipoOperazione tipo, const std::string& sezioni,
    const std::function<FineProcedura(CanaleAnnotato&)>& procedura);

}  // namespace talven
