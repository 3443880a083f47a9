/*
 * Wraps eseguiConversazione so that each conversation that actually ran is written to the history
 * with its timing, outcome, last message, sections and produced files.
 */
#include "transfer/ui/ConversazioneRegistrata.h"

namespace talven {

EsitoConversazione eseguiConversazioneRegistrata(
    QWidget* genitore, TipoOperazione tipo, const std::string& sezioni,
    const std::function<FineProcedura(CanaleAnnotato&)>& procedura) {
    CronometroOperazione cronometro(tipo);
    // Stays Fallita if the procedure never assigns it.
    FineProcedura fine(EsitoOperazione::Fallita);
    std::string messaggio;
    const EsitoConversazione c = eseguiConversazione(genitore, [&](UserChannel& canale) {
        CanaleAnnotato annotato(canale);
        fine = procedura(annotato);
        messaggio = annotato.ultimoMessaggio();
    });
    if (c.eseguita)
        registraOperazione(cronometro.fine(c.annullata ? EsitoOperazione::Annullata : fine.esito,
                                           messaggio, sezioni, fine.file));
    return c;
}

}  // namespace talven
