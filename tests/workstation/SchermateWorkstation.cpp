// Pictures of the workstation as an installer meets it on a real display (an X server with a
// window manager, so that window frames, titles and placement are the real ones): a document
// opened from its file, the event list in columns, the final report of a read from
// talven-panel, and a printed page of events whose long lines are wrapped.
// Usage: schermate_workstation OUTPUT_FOLDER (with TALVEN_BIN_DIR pointing at talven-panel).

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPrinter>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "FixtureEventi.h"
#include "PanelProcesso.h"
#include "Paths.h"
#include "app/Impostazioni.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/CMainView.h"
#include "app/ui/DocumentoKv.h"
#include "app/ui/LarghezzaTitoli.h"
#include "app/ui/Registro.h"
#include "app/ui/TipiDocumento.h"
#include "app/ui/TraduzioniQt.h"
#include "events/DettagliEvento.h"
#include "events/ui/CEventsView.h"
#include "events/ui/DocumentoEvn.h"
#include "model/FileKv.h"
#include "model/MappaImmagine.h"
#include "transfer/ui/CDialogSceltaProgrammazioni.h"
#include "transfer/ui/ComandiTrasferimento.h"
#include "workstation/Registrazioni.h"

using namespace talven;

namespace {

QString cartella;
bool tuttoBene = true;

// The whole screen, window manager's frames included.
void schermo(const char* nome) {
    QTest::qWait(400);
    const QString percorso = cartella + "/" + nome;
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(percorso)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(percorso));
        tuttoBene = false;
    }
    std::printf("%s\n", qPrintable(percorso));
}

std::string fileKv(const std::string& percorso) {
    auto d = std::make_unique<DocumentoTalven>();
    d->ripristina();
    d->progKorval.scriviTesto(kMappaKorval.nomeSistema, kLunghezzaNomeSistema,
                              "Villa Rossi - impianto piano terra e primo piano, lato giardino");
    d->numEspansioniInput = 2;
    d->numTerminali = 3;
    const auto dati = scriviKv(*d);
    FILE* f = std::fopen(percorso.c_str(), "wb");
    if (!f) return {};
    std::fwrite(dati.data(), 1, dati.size(), f);
    std::fclose(f);
    return percorso;
}

Evento evento(uint8_t codice, uint8_t giorno, uint8_t parametri) {
    CampiEvento c =
        test::campi(codice, parametri, parametri, parametri ? 0xFFFFFFFFu : 0, parametri & 0x0F);
    c.giorno = giorno;
    return componiEvento(c);
}

// 120 events, so that rows 1-9, 10-99 and 100 on are all there.
void riempiEventi(DocumentoEventi& d) {
    for (int i = 0; i < 120; ++i) d.eventi[size_t(i)] = evento(uint8_t(1 + i % 40), 1 + i % 28, 0);
    d.numeroEventi = 120;
}

// The events whose compact lines are the longest (every parameter bit set): the printout shows
// how they are wrapped.
void eventiLunghi(DocumentoEventi& d) {
    std::vector<std::pair<size_t, uint8_t>> lunghezze;
    for (int codice = 1; codice <= 165; ++codice) {
        d.eventi[0] = evento(uint8_t(codice), 7, 0xFF);
        d.numeroEventi = 1;
        const DescrizioneCompatta c = descriviEventoCompatto(d, 0);
        lunghezze.push_back({std::max(c.primaRiga.size(), c.secondaRiga.size()), uint8_t(codice)});
    }
    std::sort(lunghezze.rbegin(), lunghezze.rend());
    d.numeroEventi = 12;
    for (int i = 0; i < 12; ++i) d.eventi[size_t(i)] = evento(lunghezze[size_t(i)].second, 7, 0xFF);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: schermate_workstation OUTPUT_FOLDER\n");
        return 2;
    }
    cartella = argv[1];
    const std::string temporanea = test::cartellaTemporanea();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(temporanea));
    registraFinestre();
    applicaTraduzioniQt();
    installaLarghezzaTitoli();

    test::PanelProcesso panel({"--serial-pty"});
    ::setenv("TALVEN_COM1", panel.indirizzo().c_str(), 1);
    impostazioni().modoCollegamento = Seriale;
    impostazioni().portaSeriale = 1;

    CMainFrame frame(tipiDocumento());
    frame.showMaximized();
    if (!QTest::qWaitForWindowExposed(&frame)) return 1;

    // A document opened from its file: a window the size of its form, the name from its start.
    frame.apriFile(QString::fromStdString(fileKv(temporanea + "/villa-rossi.kv")));
    schermo("documento-aperto.png");

    // The event list: number, date, time and text in columns, at the top and around row 100.
    auto* evn = static_cast<DocumentoEvn*>(frame.nuovoDocumento(1));
    riempiEventi(evn->modello());
    evn->aggiornaViste();
    auto* lista = frame.finestraAttiva()->findChild<CEventsView*>()->vistaLista();
    lista->setCurrentIndex(lista->model()->index(0, 0));
    schermo("elenco-eventi.png");
    lista->scrollTo(lista->model()->index(99, 0), QAbstractItemView::PositionAtCenter);
    lista->setCurrentIndex(lista->model()->index(99, 0));
    schermo("elenco-eventi-100.png");

    // The final report of a read, with the progress window gone.
    bool rapporto = false;
    QTimer automa;
    QObject::connect(&automa, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* s = qobject_cast<CDialogSceltaProgrammazioni*>(w)) {
            s->campoCodice()->setText("40271593");
            s->accept();
        } else if (auto* mb = qobject_cast<QMessageBox*>(w)) {
            automa.stop();
            schermo("rapporto-finale.png");
            rapporto = true;
            mb->done(QMessageBox::Ok);
            automa.start();
        }
    });
    automa.start(50);
    for (Documento* d : frame.documenti()) {
        if (auto* kv = dynamic_cast<DocumentoKv*>(d)) {
            frame.apriFile(kv->percorso());  // its window comes to the front
            comandoLeggeDallaCentrale(frame.finestraAttiva()->vista(), *kv);
        }
    }
    automa.stop();
    tuttoBene = tuttoBene && rapporto;
    // The form after the read: the communicator the panel serves is there.
    QTest::qWait(300);
    schermo("dopo-lettura.png");
    // The keyboard is back on the frame: Alt+C opens "Comunicazione" without a click.
    QTest::qWait(300);
    if (QApplication::activeWindow() != &frame) {
        std::fprintf(stderr, "the frame is not active after the read\n");
        tuttoBene = false;
    }

    // A dialog and a message box at least as wide as their titles; the message names the
    // section that is not there yet.
    auto fotografa = [](const char* nome, const std::function<void()>& azione) {
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            t.stop();
            schermo(nome);
            if (auto* mb = qobject_cast<QMessageBox*>(w))
                mb->done(QMessageBox::Ok);
            else if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
        });
        t.start(50);
        azione();
    };
    fotografa("dialogo-selezione-porta.png",
              [&] { frame.azione(IdComando::ImpostaComunicazione)->trigger(); });
    fotografa("sezione-non-disponibile.png", [&] {
        frame.finestraAttiva()->findChild<CMainView*>()->premi(IdPulsante::CodiciUtente);
    });

    // A printed page whose long lines go on over the next line instead of being cut.
    eventiLunghi(evn->modello());
    evn->aggiornaViste();
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(cartella + "/stampa-eventi-a-capo.pdf");
    for (CEventsView* v : frame.findChildren<CEventsView*>()) v->stampaSu(stampante);

    for (Documento* d : frame.documenti()) d->segnaModificato(false);
    return tuttoBene ? 0 : 1;
}
