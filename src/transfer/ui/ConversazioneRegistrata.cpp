#include "transfer/ui/ConversazioneRegistrata.h"

namespace talven {

EsitoConversazione eseguiConversazioneRegistrata(
    QWidget* genitore, TipoOperazione tipo, const std::string& sezioni,
    const std::function<EsitoOperazione(UserChannel&)>& procedura) {
    CronometroOperazione cronometro(tipo);
    EsitoOperazione esito = EsitoOperazione::Fallita;
    std::string messaggio;
    const EsitoConversazione c = eseguiConversazione(genitore, [&](UserChannel& canale) {
        CanaleAnnotato annotato(canale);
        esito = procedura(annotato);
        messaggio = annotato.ultimoMessaggio();
    });
    if (c.eseguita)
        registraOperazione(
            cronometro.fine(c.annullata ? EsitoOperazione::Annullata : esito, messaggio, sezioni));
    return c;
}

}  // namespace talven
