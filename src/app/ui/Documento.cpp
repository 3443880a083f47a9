/*
 * Implements Documento's title and modified-state setters, each emitting its signal only on a real
 * change, and routes segnaModificato through the undo-history hooks before updating the flag.
 */
#include "app/ui/Documento.h"

#include <QFileInfo>

namespace talven {

void Documento::impostaPercorso(const QString& percorso) {
    percorso_ = percorso;
    // The title is the file name alone: "dati/casa.KV" gives "casa.KV".
    impostaTitolo(QFileInfo(percorso).fileName());
}

void Documento::impostaTitolo(const QString& titolo) {
    if (titolo_ == titolo) return;
    titolo_ = titolo;
    emit titoloCambiato();
}

void Documento::segnaModificato(bool modificato) {
    if (modificato)
        modificaIniziata();
    else
        salvato();
    impostaModificato(modificato);
}

void Documento::impostaModificato(bool modificato) {
    if (modificato_ == modificato) return;
    modificato_ = modificato;
    emit modificatoCambiato(modificato);
}

}  // namespace talven
