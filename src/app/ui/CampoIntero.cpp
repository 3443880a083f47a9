/*
 * Line edit that parses its trimmed text as a 64-bit integer and accepts it only within the
 * inclusive range given at construction; verifica adds the warning box and the refocusing.
 */
#include "app/ui/CampoIntero.h"

#include "app/ui/Messaggi.h"
#include "app/ui/TestiApp.h"
#include "text/MessaggioIntervallo.h"

namespace talven {

CampoIntero::CampoIntero(int64_t minimo, int64_t massimo, QWidget* genitore)
    : QLineEdit(genitore), minimo_(minimo), massimo_(massimo) {
    setMaxLength(12);
}

void CampoIntero::impostaValore(int64_t valore) {
    setText(QString::number(valore));
}

bool CampoIntero::valore(int64_t& valore) const {
    bool ok = false;
    const qlonglong v = text().trimmed().toLongLong(&ok);
    // Bounds are inclusive: with 0..16, "16" passes, while "17", "" and "1.5" fail and leave
    // valore untouched.
    if (!ok || v < minimo_ || v > massimo_) return false;
    valore = v;
    return true;
}

bool CampoIntero::verifica(int64_t& v) {
    if (valore(v)) return true;
    mostraMessaggio(window(), qs(testi::kTitoloApplicazione),
                    qs(messaggioIntervallo(minimo_, massimo_)), Icona::Avviso);
    setFocus();
    selectAll();
    return false;
}

}  // namespace talven
