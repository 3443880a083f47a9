/*
 * Builds the hints of the view's buttons. `cosaModifica` first looks the button up in a fixed
 * table of buttons that open no section, then in the section the button maps to. It yields the
 * Italian title and, where the catalogue has it, the English one. `testoNumero` describes the
 * number a peripheral's button will use. `impostaSuggerimento` puts both into the tooltip, as two
 * lines, and into the status tip, as one line joined by " - ".
 */
#include "app/ui/SuggerimentiVista.h"

#include <QWidget>

#include "app/ui/Messaggi.h"
#include "app/ui/PulsantiSezioni.h"
#include "app/ui/Registro.h"
#include "app/ui/TestiApp.h"
#include "app/ui/TestiVista.h"
#include "editors/Sezioni.h"
#include "text/Lingua.h"

namespace talven {

namespace {

// The buttons of the view that open no section: their own dialogs and messages.
struct Proprio {
    int pulsante;
    const char* italiano;
    // 0 means the button has no catalogue text, so no English title.
    int catalogo;
};
const Proprio kPropri[] = {
    {IdPulsante::Test, "Test del sistema, dopo una lettura completa", 354},
    {1728, testi::kNoteTitolo, 0},
    {IdPulsante::MessaggiComunicatore, "Ascolto dei messaggi vocali del comunicatore", 0},
    {1080, "Nessuna programmazione per le espansioni UTO/UTRA", 0},
    {1093, "Terminali che segnalano i ritardi con il beep", 0},
    {1104, "Terminali con il tamper abilitato", 0},
};

}  // namespace

CosaModifica cosaModifica(int pulsante) {
    for (const Proprio& p : kPropri) {
        if (p.pulsante != pulsante) continue;
        const char* inglese = p.catalogo ? testoCatalogo(p.catalogo) : nullptr;
        return {qs(p.italiano), inglese ? qs(inglese) : QString()};
    }
    if (const char* nome = sezioneDelPulsante(pulsante)) {
        if (const editors::Sezione* s = editors::trovaSezione(nome)) {
            // A section without a catalogue id, or whose id gives no text, gets no English title.
            const char* inglese = s->idTitolo > 0 ? testoCatalogo(s->idTitolo) : nullptr;
            return {QString::fromStdString(s->titolo), inglese ? qs(inglese) : QString()};
        }
    }
    // An unknown button gets an empty title, which makes `impostaSuggerimento` set nothing.
    return {};
}

QString testoNumero(const QString& periferica, int numero, int inUso, int massimo) {
    // Checked in order: model without the peripheral, no number, number beyond the maximum, then
    // in use exactly when `numero <= inUso`. Example: "Sirene", 3, 4, 8 gives "Sirene 3: in uso
    // (periferiche connesse: 4)"; with `numero` 5 it is "non in uso".
    if (massimo == 0) return QString("%1: non disponibile su questo sistema").arg(periferica);
    if (numero <= 0) return QString("%1: nessun numero scelto").arg(periferica);
    const QString chi = QString("%1 %2").arg(periferica).arg(numero);
    if (numero > massimo)
        return QString("%1: oltre il massimo del sistema (%2)").arg(chi).arg(massimo);
    return QString(numero <= inUso ? "%1: in uso (periferiche connesse: %2)"
                                   : "%1: non in uso (periferiche connesse: %2)")
        .arg(chi)
        .arg(inUso);
}

void impostaSuggerimento(QWidget* pulsante, const CosaModifica& cosa, const QString& numero) {
    // An empty title leaves the button's existing hints untouched.
    if (cosa.italiano.isEmpty()) return;
    QString suggerimento = cosa.italiano;
    QString stato = cosa.inglese.isEmpty() ? cosa.italiano : cosa.italiano + " - " + cosa.inglese;
    if (!numero.isEmpty()) {
        suggerimento += "\n" + numero;
        stato += " - " + numero;
    }
    pulsante->setToolTip(suggerimento);
    pulsante->setStatusTip(stato);
}

}  // namespace talven
