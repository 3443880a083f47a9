#include "app/ui/Documento.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>

#include "app/ui/Messaggi.h"
#include "app/ui/TestiApp.h"
#include "common/AtomicFile.h"
#include "common/DocumentLock.h"
#include "common/UserChannel.h"
#include "model/FileKv.h"

namespace talven {

Documento::StatoFile Documento::statoFile(const QString& percorso) {
    struct stat st;
    if (percorso.isEmpty() || ::stat(QFile::encodeName(percorso).constData(), &st) != 0) return {};
    return {true, uint64_t(st.st_dev), uint64_t(st.st_ino), uint64_t(st.st_size),
            int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

void Documento::impostaPercorso(const QString& percorso) {
    percorso_ = percorso;
    statoFile_ = statoFile(percorso);
    impostaTitolo(QFileInfo(percorso).fileName());
}

bool Documento::salvaFile(const QString& percorso, QWidget* finestra, QString& errore) {
    DocumentLock blocco;
    std::string motivo;
    const auto esito =
        blocco.prendi(QFile::encodeName(percorso).toStdString(), attesaBloccoMs(), &motivo);
    if (esito != DocumentLock::Esito::Preso) {
        errore = QString::fromStdString(conMotivo(
            kMsgImpossibileSalvare,
            esito == DocumentLock::Esito::InUso ? std::string(kMsgDocumentoInUso) : motivo));
        return false;
    }
    // Someone else wrote the file since this document read or wrote it: overwriting it would
    // lose their change without a word.
    const StatoFile ora = statoFile(percorso);
    if (!percorso_.isEmpty() && QFileInfo(percorso) == QFileInfo(percorso_) && ora.esiste &&
        !(ora == statoFile_) &&
        !chiediConferma(finestra, kTitoloRichiestaConferma,
                        QString(testi::kFileCambiatoSulDisco).arg(percorso))) {
        errore.clear();
        return false;
    }
    return salva(percorso, errore);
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
