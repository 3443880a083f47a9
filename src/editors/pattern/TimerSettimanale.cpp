/*
 * Builds the weekly timer dialog for one row and the row list that opens it. Each row reads its
 * time from item r of the orario position. Programma opens the dialog on that row through the
 * working image. An optional Reset writes the not-programmed time at once and marks the document
 * modified.
 */
#include "editors/pattern/TimerSettimanale.h"

#include "text/Orari.h"

namespace talven::editors {

DefEditore definizioneTimerSettimanale(const DefTimerSettimanali& d, int riga) {
    DefEditore e;
    e.titolo = d.titolo.italiano;
    e.idTitolo = d.titolo.id;
    // The heading row appears only when its Italian text is not empty, and it shows the 1-based
    // row, so riga 0 shows "1".
    if (d.intestazione.italiano[0])
        e.intestazioni = {{d.intestazione.italiano, d.intestazione.id, std::to_string(riga + 1)}};
    e.campi = {orarioSettimana("orario", d.orario, "Giorno", 34, d.fine)};
    return e;
}

std::unique_ptr<ModelloEditore> apriTimerSettimanale(const DefTimerSettimanali& d,
                                                     const Immagine& immagine, int riga,
                                                     std::function<void()> segnaModificato) {
    return apriModello(definizioneTimerSettimanale(d, riga), immagine, riga,
                       std::move(segnaModificato));
}

DefRighe righeTimerSettimanali(const DefTimerSettimanali& d) {
    DefRighe r;
    // The count, position and separator are copied into the lambdas by value, so the rows do not
    // depend on d after this returns.
    int numero = d.numero;
    r.numero = [numero](const ModelloEditore&) { return numero; };
    Posizione orario = d.orario;
    std::string separatore(d.separatore);
    r.riga = [orario, separatore](const ModelloEditore& m, int i) {
        return std::to_string(i + 1) + separatore +
               testoOrarioSettimana(uint16_t(m.immagineLavoro().leggi(orario, i)));
    };
    r.azioni.push_back(
        {kProgramma.italiano, kProgramma.id, true, "", {}, [d](ModelloEditore& m, int i) {
             return apriTimerSettimanale(d, m.immagineLavoro(), i, m.segnaModificatoRighe());
         }});
    if (d.conReset)
        r.azioni.push_back({kReset.italiano,
                            kReset.id,
                            true,
                            "",
                            [orario](ModelloEditore& m, int i, UserChannel&) {
                                m.immagineLavoro().scrivi(orario, i, kOrarioNonProgrammato);
                                // A change made at once is never lost on close.
                                if (auto segna = m.segnaModificatoRighe()) segna();
                                return true;
                            },
                            {}});
    // A double click runs action 0, which is always Programma because it is pushed first.
    r.doppioClic = 0;
    r.nessunaSelezione = d.nessunaSelezione;
    r.aree = {d.orario};
    return r;
}

}  // namespace talven::editors
