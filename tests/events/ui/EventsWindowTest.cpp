// The events window driven as a person would: the list of a new document, selecting by type,
// the details, the counters, printing to a PDF file, and a full memory of 32766 events.

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QMdiArea>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTreeView>
#include <QtTest>
#include <memory>

#include "Copione.h"
#include "MemoriaDiProva.h"
#include "MemoriaRealistica.h"
#include "Paths.h"
#include "Schermate.h"
#include "app/Impostazioni.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/TipiDocumento.h"
#include "common/Clock.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"
#include "events/ui/CDialogDettagliEvento.h"
#include "events/ui/CEventsView.h"
#include "events/ui/DialogLetturaEventi.h"
#include "events/ui/DocumentoEvn.h"
#include "events/ui/SceltaEventi.h"
#include "events/ui/VistaStatistiche.h"

using namespace talven;
using talven::test::Copione;

namespace {

// Where a person clicks to hit bar `indice` of the set named `nome`: the middle of its part of
// the bar, in the chart view's viewport.
QPoint puntoDellaBarra(QChartView* v, const QString& nome, int indice) {
    QChart* c = v->chart();
    const QList<QAbstractSeries*> tutte = c->series();
    for (int n = 0; n < tutte.size(); ++n) {
        auto* serie = static_cast<QAbstractBarSeries*>(tutte[n]);
        const QList<QBarSet*> insiemi = serie->barSets();
        for (int k = 0; k < insiemi.size(); ++k) {
            if (insiemi[k]->label() != nome) continue;
            // Series of single bars stand side by side in each category.
            const bool affiancate = qobject_cast<QBarSeries*>(serie) != nullptr;
            qreal sotto = 0, scarto = 0;
            if (affiancate) {
                const qreal w = serie->barWidth();
                scarto = -w / 2 + (n + 0.5) * w / qreal(tutte.size());
            } else {
                for (int j = 0; j < k; ++j) sotto += insiemi[j]->at(indice);
            }
            const qreal valore = sotto + insiemi[k]->at(indice) / 2;
            const bool orizzontale = qobject_cast<QHorizontalStackedBarSeries*>(serie) != nullptr;
            const QPointF p = c->mapToPosition(
                orizzontale ? QPointF(valore, indice) : QPointF(indice + scarto, valore), serie);
            return v->mapFromScene(c->mapToScene(p));
        }
    }
    return {};
}

// The bar whose category starts so.
int barraDi(QChartView* v, const QString& inizio) {
    auto* asse = qobject_cast<QBarCategoryAxis*>(v->chart()->axes(Qt::Vertical).front());
    const QStringList categorie = asse ? asse->categories() : QStringList();
    for (int k = 0; k < categorie.size(); ++k)
        if (categorie[k].startsWith(inizio)) return k;
    return -1;
}

// Prints through `stampa` (a window's printing on a printer set up) to a PDF file, and counts
// its pages; -1 when no PDF file came of it.
template <typename Stampa>
qsizetype stampaInPdf(const QString& percorso, Stampa stampa) {
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(percorso);
    stampa(p);
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray dati = f.readAll();
    if (!dati.startsWith("%PDF")) return -1;
    return dati.count("/Type /Page\n") + dati.count("/Type /Page\r");
}

Evento evento(uint8_t codice, uint8_t giorno, uint8_t p1 = 0) {
    CampiEvento c;
    c.codice = codice;
    c.giornoSettimana = 2;
    c.giorno = giorno;
    c.mese = 3;
    c.anno = 26;
    c.ora = 10;
    c.minuti = 5;
    c.parametro1 = p1;
    return componiEvento(c);
}

}  // namespace

class EventsWindowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<CMainFrame> frame_;
    QString cartella_;

    CEventsView* finestraCon(const DocumentoEventi& memoria) {
        auto* d = static_cast<DocumentoEvn*>(frame_->nuovoDocumento(1));
        d->modello() = memoria;
        d->aggiornaViste();
        return frame_->finestraAttiva()->findChild<CEventsView*>();
    }
    // Clicks bar `indice` of set `insieme` of the chart as a person would, and waits for the
    // list to follow.
    static void cliccaBarra(CEventsView* v, GraficoStatistiche g, const QString& insieme,
                            int indice) {
        QChartView* vista = v->vistaStatistiche()->vistaGrafico(g);
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {},
                          puntoDellaBarra(vista, insieme, indice));
        QCoreApplication::processEvents();
    }
    CEventsView* nuovaFinestra(const std::vector<Evento>& eventi = {}) {
        auto* d = static_cast<DocumentoEvn*>(frame_->nuovoDocumento(1));
        if (!eventi.empty()) {
            auto& m = d->modello();
            std::copy(eventi.begin(), eventi.end(), m.eventi.begin());
            m.numeroEventi = uint16_t(eventi.size());
            d->aggiornaViste();
        }
        return frame_->finestraAttiva()->findChild<CEventsView*>();
    }
    static void clicca(CEventsView* v, const char* nome) {
        v->findChild<QPushButton*>(nome)->click();
    }
    // "Seleziona eventi" keeping only the timer changes (code 18).
    static void soloVariazioniDaTimer(CEventsView* v, Copione& c) {
        c.poi([](QWidget* w) {
            auto* d = static_cast<CDialogRicercaEventiPerData*>(w);
            d->seleziona()->setChecked(true);
            d->casella(CDialogRicercaEventiPerData::VarTimer)->setChecked(true);
            Copione::ok(w);
        });
        clicca(v, "seleziona");
    }

  private slots:
    void initTestCase() {
        cartella_ = QString::fromStdString(talven::test::cartellaTemporanea());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, cartella_);
        orologio() = [] { return DataOra{2026, 12, 12, 9, 7, 0, 5}; };
        editors::registraSceltaRiferimenti();
        editors::registraScelteValori();
    }
    void init() {
        impostazioni() = Impostazioni{};
        frame_ = std::make_unique<CMainFrame>(tipiDocumento());
        frame_->show();
    }
    void cleanup() {
        for (Documento* d : frame_->documenti()) d->segnaModificato(false);
        frame_.reset();
    }

    void nuovoDocumentoElenca255AreeVuote() {
        CEventsView* v = nuovaFinestra();
        QCOMPARE(v->eventiNelBuffer(), QString("255"));
        QCOMPARE(v->eventiVisualizzati(), QString("255"));
        QAbstractItemModel* m = v->vistaLista()->model();
        QCOMPARE(m->rowCount(), 255);
        QCOMPARE(m->index(0, 0).data().toString(), QString("1"));
        QCOMPARE(m->index(254, 3).data().toString(),
                 QString("Nessun evento valido in questa area di memoria"));
        QVERIFY(v->findChild<QRadioButton*>("korval")->isChecked());
        // Statistics of nothing: every area empty, every chart without a bar.
        clicca(v, "statistiche");
        QCOMPARE(v->vistaStatistiche()->riepilogo(),
                 QString("Eventi: 0   Allarmi: 0   Aree senza evento: 255"));
        clicca(v, "statistiche");
        QVERIFY(v->vistaStatistiche()->isHidden());
        // The counters are read-only, out of the Tab chain, and look it.
        for (const char* nome : {"nelBuffer", "visualizzati"}) {
            auto* c = v->findChild<QLineEdit*>(nome);
            QVERIFY(c->isReadOnly());
            QVERIFY(!(c->focusPolicy() & Qt::TabFocus));
            QCOMPARE(c->palette().color(QPalette::Base), c->palette().color(QPalette::Window));
        }
    }

    // Number, date, time and text in columns of their own: rows 1-9, 10-99 and 100+ start
    // their text at the same place, and the line is kept whole as the list built it.
    void colonneDellElenco() {
        std::vector<Evento> eventi(120, evento(18, 7));
        CEventsView* v = nuovaFinestra(eventi);
        QTreeView* l = v->vistaLista();
        QAbstractItemModel* m = l->model();
        QCOMPARE(m->columnCount(), 4);
        QStringList intestazioni;
        for (int c = 0; c < 4; ++c) intestazioni << m->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(intestazioni, QStringList({"N.", "Data", "Ora", "Evento"}));
        for (int r : {0, 9, 99, 119}) {
            QCOMPARE(m->index(r, 0).data().toString(), QString::number(r + 1));
            QCOMPARE(m->index(r, 1).data().toString(), QString("07/03/26"));
            QCOMPARE(m->index(r, 2).data().toString(), QString("10:05:00"));
            QCOMPARE(m->index(r, 3).data().toString(),
                     QString("Variazione di stato sistema da timer"));
            QCOMPARE(m->index(r, 0).data(Qt::UserRole).toString(),
                     QString::number(r + 1) +
                         "\t07/03/26   10:05:00     Variazione di stato sistema da timer");
        }
        // The number column holds the widest number, the date and time columns theirs.
        const QFontMetrics fm = l->fontMetrics();
        QVERIFY(l->columnWidth(0) > fm.horizontalAdvance("32766"));
        QVERIFY(l->columnWidth(1) > fm.horizontalAdvance("07/03/26"));
        QVERIFY(l->columnWidth(2) > fm.horizontalAdvance("10:05:00"));
    }

    // Enter on a row opens its details, as a double click does.
    void invioApreIDettagli() {
        CEventsView* v = nuovaFinestra({evento(2, 1), evento(18, 2)});
        QTreeView* l = v->vistaLista();
        l->setCurrentIndex(l->model()->index(1, 2));
        QString dettagli;
        Copione c;
        c.poi([&](QWidget* w) {
            dettagli = w->findChild<QLabel*>("testo")->text();
            Copione::ok(w);
        });
        QTest::keyClick(l, Qt::Key_Return);
        QVERIFY2(dettagli.contains("Numero sequenziale evento: 2"), qPrintable(dettagli));
    }

    void selezionePerTipoEMostraTutto() {
        // Two timer changes (code 18) among line alarms (code 2).
        CEventsView* v = nuovaFinestra({evento(2, 1), evento(18, 2), evento(2, 3), evento(18, 4)});
        QCOMPARE(v->eventiVisualizzati(), QString("4"));
        Copione c;
        c.poi([](QWidget* w) {
            auto* d = static_cast<CDialogRicercaEventiPerData*>(w);
            QVERIFY(!d->casella(CDialogRicercaEventiPerData::VarTimer)->isEnabled());
            d->seleziona()->setChecked(true);
            d->casella(CDialogRicercaEventiPerData::VarTimer)->setChecked(true);
            Copione::ok(w);
        });
        clicca(v, "seleziona");
        QCOMPARE(v->eventiVisualizzati(), QString("2"));
        QCOMPARE(v->eventiNelBuffer(), QString("4"));
        QAbstractItemModel* m = v->vistaLista()->model();
        QCOMPARE(m->index(0, 0).data().toString(), QString("2"));
        QCOMPARE(m->index(1, 0).data().toString(), QString("4"));

        // The details of the second listed line are those of record 4.
        v->vistaLista()->setCurrentIndex(m->index(1, 0));
        QString dettagli;
        c.poi([&](QWidget* w) {
            dettagli = w->findChild<QLabel*>("testo")->text();
            Copione::ok(w);
        });
        clicca(v, "dettagli");
        QVERIFY2(dettagli.contains("Numero sequenziale evento: 4"), qPrintable(dettagli));

        clicca(v, "mostraTutto");
        QCOMPARE(v->eventiVisualizzati(), QString("4"));
    }

    void sceltaLineaSpuntaLaCasella() {
        CEventsView* v = nuovaFinestra({evento(2, 1, 0), evento(2, 2, 4)});
        Copione c;
        c.poi([](QWidget* w) {
             auto* d = static_cast<CDialogRicercaEventiPerData*>(w);
             d->seleziona()->setChecked(true);
             QTimer::singleShot(0, d, [d] { d->scegli(CDialogRicercaEventiPerData::Linea); });
         })
            .poi([](QWidget* w) {
                // The editors' input chooser, with Arc modules not offered.
                QCOMPARE(w->windowTitle(), QString("Scelta input"));
                QVERIFY(!w->findChildren<QRadioButton*>().back()->isEnabled());
                Copione::scrivi(w, "inputScheda", "5");
                Copione::ok(w);
            })
            .poi(Copione::ok);
        clicca(v, "seleziona");
        // Only the alarm of panel line 5 (parametro1 4) stays: the chooser ticked "Linea di
        // ingresso" and its line is compared.
        QCOMPARE(v->eventiVisualizzati(), QString("1"));
        QCOMPARE(v->vistaLista()->model()->index(0, 0).data().toString(), QString("2"));
    }

    // Tab goes through the fields as they are shown: day, month, year of each group; unticking
    // a type clears what its chooser held.
    void ordineTabulazioneESceltaMostrata() {
        CDialogRicercaEventiPerData d;
        QStringList ordine;
        QWidget* w = d.findChild<QLineEdit*>("giornoDa");
        for (int i = 0; i < 6; ++i, w = w->nextInFocusChain()) {
            while (!(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
            ordine << w->objectName();
        }
        QCOMPARE(ordine,
                 QStringList({"giornoDa", "meseDa", "annoDa", "giornoA", "meseA", "annoA"}));

        // The input chooser's second kind is the expansion line.
        Copione c;
        c.poi([](QWidget* w) {
            w->findChildren<QRadioButton*>().at(1)->click();
            Copione::scrivi(w, "espansione", "4");
            Copione::scrivi(w, "inputEspansione", "3");
            Copione::ok(w);
        });
        d.seleziona()->setChecked(true);
        d.scegli(CDialogRicercaEventiPerData::Linea);
        QVERIFY(d.casella(CDialogRicercaEventiPerData::Linea)->isChecked());
        QCOMPARE(d.findChild<QLabel*>("scelto0")->text(), QString("Ibo / Ibra 4  Input nr. 3"));
        d.casella(CDialogRicercaEventiPerData::Linea)->setChecked(false);
        QCOMPARE(d.findChild<QLabel*>("scelto0")->text(), QString());
    }

    void messaggiSenzaEventiOSelezione() {
        CEventsView* v = nuovaFinestra();
        QString testo;
        Copione c;
        c.poi(Copione::messaggio(nullptr, &testo));
        clicca(v, "dettagli");
        QCOMPARE(testo, QString("Per visionare i dettagli, occorre prima selezionare un evento"));
        static_cast<DocumentoEvn&>(v->documento()).modello().numeroEventi = 0;
        c.poi(Copione::messaggio(nullptr, &testo));
        clicca(v, "seleziona");
        QCOMPARE(testo, QString("Non vi sono eventi in memoria"));
    }

    void codiceFileDelDocumentoEventi() {
        CEventsView* v = nuovaFinestra({evento(18, 1)});
        Copione c;
        c.poi([](QWidget* w) {
            QCOMPARE(w->windowTitle(), QString("Codice protezione file su disco"));
            Copione::scrivi(w, "codice", "77");
            Copione::ok(w);
        });
        clicca(v, "codiceFile");
        Documento& d = v->documento();
        QVERIFY(d.modificato());
        const QString file = cartella_ + "/protetto.evn";
        d.impostaPercorso(file);
        QVERIFY(frame_->salvaDocumento(&d, false));
        QVERIFY(frame_->chiudiDocumento(&d));
        QTRY_COMPARE(frame_->documenti().size(), size_t(0));
        QString testo;
        c.poi([](QWidget* w) {
             Copione::scrivi(w, "codice", "78");
             Copione::ok(w);
         }).poi(Copione::messaggio(nullptr, &testo));
        QVERIFY(!frame_->apriFile(file));
        QCOMPARE(testo, QString("Codice file mancante o errato"));
        c.poi([](QWidget* w) {
            Copione::scrivi(w, "codice", "77");
            Copione::ok(w);
        });
        QVERIFY(frame_->apriFile(file));
        QCOMPARE(frame_->finestraAttiva()->findChild<CEventsView*>()->eventiNelBuffer(),
                 QString("1"));
    }

    void modelloCentraleNonModificaIlDocumento() {
        CEventsView* v = nuovaFinestra();
        v->findChild<QRadioButton*>("vestra")->click();
        QCOMPARE(v->documento().modello().tipoCentrale, uint8_t(1));
        QVERIFY(!v->documento().modificato());
    }

    void stampaSuPdf() {
        CEventsView* v = nuovaFinestra({evento(18, 1), evento(2, 2)});
        const QByteArray cartellaSchermate = qgetenv("TALVEN_SCREENSHOTS");
        const QString pdf = (cartellaSchermate.isEmpty() ? cartella_ : QString(cartellaSchermate)) +
                            "/stampa-eventi.pdf";
        QCOMPARE(stampaInPdf(pdf, [v](QPrinter& p) { v->stampaSu(p); }), qsizetype(1));
    }

    void esportaCsvDegliEventiElencati() {
        CEventsView* v = nuovaFinestra({evento(2, 1), evento(18, 2), evento(2, 3), evento(18, 4)});
        Copione c;
        soloVariazioniDaTimer(v, c);
        // The save dialog proposes a ".csv" name; the chosen name without one gets it.
        QString proposto;
        c.poi([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            QVERIFY(d);
            proposto = d->selectedFiles().value(0);
            d->selectFile(cartella_ + "/selezione");
            static_cast<QDialog*>(d)->accept();
        });
        clicca(v, "esportaCsv");
        QVERIFY(c.finito());
        QVERIFY(proposto.endsWith(".csv"));
        QFile f(cartella_ + "/selezione.csv");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> righe = f.readAll().split('\n');
        QCOMPARE(righe.size(), 4);  // header, the two listed events, nothing after the last CR LF
        QVERIFY(
            righe[1].startsWith("2,02/03/26,10:05:00,18,Variazione di stato sistema da timer,"));
        QVERIFY(righe[2].startsWith("4,04/03/26,10:05:00,18,"));
        QVERIFY(righe[3].isEmpty());

        // A file that cannot be written is said so, with its name.
        QString testo;
        c.poi(Copione::messaggio(nullptr, &testo));
        QVERIFY(!v->esportaCsvSu(cartella_ + "/manca/x.csv"));
        QVERIFY2(testo.startsWith("Impossibile scrivere il file CSV: la cartella non esiste.\n"),
                 qPrintable(testo));
        QVERIFY(testo.endsWith("/manca/x.csv"));
    }

    void stampaSuPiuPagine() {
        // 200 events of two lines each, listed after a selection that keeps every other one:
        // only the listed ones are printed, on as many pages as the layout gives.
        std::vector<Evento> eventi;
        for (int i = 0; i < 400; ++i) eventi.push_back(evento(i % 2 ? 18 : 2, 1 + i % 28));
        CEventsView* v = nuovaFinestra(eventi);
        Copione c;
        soloVariazioniDaTimer(v, c);
        QCOMPARE(v->eventiVisualizzati(), QString("200"));
        const qsizetype pagine =
            stampaInPdf(cartella_ + "/pagine.pdf", [v](QPrinter& p) { v->stampaSu(p); });
        // One header line, then two lines per event: 402 lines on pages of a few dozen.
        QVERIFY2(pagine >= 3 && pagine <= 12, qPrintable(QString::number(pagine)));
    }

    void memoriaPienaScorre() {
        std::vector<Evento> tutti(kMassimoEventi, evento(18, 1));
        CEventsView* v = nuovaFinestra(tutti);
        QCOMPARE(v->eventiVisualizzati(), QString("32766"));
        QTreeView* l = v->vistaLista();
        l->scrollToBottom();
        QCoreApplication::processEvents();
        l->scrollToTop();
        QCoreApplication::processEvents();
        QCOMPARE(l->model()->index(32765, 0).data().toString(), QString("32766"));
    }

    void didascalieInInglese_data() {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("mese");
        QTest::newRow("italiano") << 0 << "Dettagli evento..."
                                  << "Selezione eventi per data e per tipo"
                                  << "Gennaio";
        QTest::newRow("inglese") << 1 << "Event details..."
                                 << "Events selection by date and type"
                                 << "January";
        QTest::newRow("lingua non valida") << 2 << "Errore stringa"
                                           << "Errore stringa"
                                           << "Errore stringa";
    }
    void didascalieInInglese() {
        QFETCH(int, lingua);
        QFETCH(QString, pulsante);
        QFETCH(QString, titolo);
        QFETCH(QString, mese);
        impostazioni().lingua = uint8_t(lingua);
        CEventsView* v = nuovaFinestra({evento(18, 1)});
        QCOMPARE(v->findChild<QPushButton*>("dettagli")->text(), pulsante);
        QString titoloVisto, meseVisto;
        Copione c;
        c.poi([&](QWidget* w) {
            titoloVisto = w->windowTitle();
            meseVisto = w->findChild<QComboBox*>("meseDa")->itemText(0);
            Copione::annulla(w);
        });
        clicca(v, "seleziona");
        QCOMPARE(titoloVisto, titolo);
        QCOMPARE(meseVisto, mese);
    }

    // A click on a bar lists the events it counts; the selection dialog then shows what the
    // chart narrowed, and removing it there lists them all again.
    void clicSuUnGraficoRestringeLElenco() {
        CEventsView* v = finestraCon(*talven::test::memoriaDiProva());
        clicca(v, "statistiche");
        VistaStatistiche* s = v->vistaStatistiche();
        QVERIFY(s->isVisible());
        QCOMPARE(s->riepilogo(), QString("Eventi: 19   Allarmi: 6   Periodo: 31/12/23 - 03/03/24   "
                                         "senza data: 2   Aree senza evento: 3"));
        // The alarms at 23: the last minute of 2023 and the panic of user 2.
        cliccaBarra(v, GraficoStatistiche::Ore, "Allarmi", 23);
        QCOMPARE(v->eventiVisualizzati(), QString("2"));
        QAbstractItemModel* m = v->vistaLista()->model();
        QCOMPARE(m->index(0, 0).data().toString(), QString("1"));
        QCOMPARE(m->index(1, 0).data().toString(), QString("14"));
        // The charts now count the listed events: the users chart holds user 2 alone; a click
        // on it keeps the hour and narrows to the user.
        QCOMPARE(s->statistiche().totale.eventi, 2);
        cliccaBarra(v, GraficoStatistiche::Utenti, "Operazioni", 0);
        QCOMPARE(v->eventiVisualizzati(), QString("1"));
        QCOMPARE(v->criteri().restrizione.ora, int8_t(23));
        QCOMPARE(v->criteri().restrizione.utente, 2u);

        QString mostrato;
        Copione c;
        c.poi([&](QWidget* w) {
            auto* d = static_cast<CDialogRicercaEventiPerData*>(w);
            mostrato = d->testoRestrizione();
            d->findChild<QPushButton*>("togliRestrizione")->click();
            Copione::ok(w);
        });
        clicca(v, "seleziona");
        QVERIFY(c.finito());
        QCOMPARE(mostrato, QString("Utente: 2; Ora: 23; solo allarmi"));
        QCOMPARE(v->eventiVisualizzati(), QString("22"));

        // The user codes of one day of the events per period: the dialog shows the day as its
        // dates and the kind under "Dai grafici".
        const PeriodiEventi periodi = periodiEventi(s->statistiche(), kMassimoBarrePeriodi);
        const int primoMarzo = numeroDelGiorno({1, 3, 24}) - periodi.barre.front().da;
        cliccaBarra(v, GraficoStatistiche::Periodi, "Digitazioni codice utente", primoMarzo);
        QCOMPARE(v->eventiVisualizzati(), QString("2"));
        QCOMPARE(m->index(0, 0).data().toString(), QString("7"));
        QCOMPARE(m->index(1, 0).data().toString(), QString("8"));
        c.poi([&](QWidget* w) {
            mostrato = w->findChild<QLineEdit*>("giornoDa")->text() + " " +
                       w->findChild<QComboBox*>("meseDa")->currentText() + " " +
                       w->findChild<QLineEdit*>("annoA")->text() + " " +
                       static_cast<CDialogRicercaEventiPerData*>(w)->testoRestrizione();
            Copione::annulla(w);
        });
        clicca(v, "seleziona");
        QCOMPARE(mostrato, QString("1 Marzo 24 Tipo: Digitazioni codice utente"));
        clicca(v, "mostraTutto");
        QCOMPARE(v->eventiVisualizzati(), QString("22"));
        QVERIFY(!v->criteri().restrizione.attiva());
    }

    // Over the whole document a click lists that bar's events alone, whatever was listed.
    void statisticheDiTuttoIlDocumento() {
        CEventsView* v = finestraCon(*talven::test::memoriaDiProva());
        clicca(v, "statistiche");
        cliccaBarra(v, GraficoStatistiche::Ore, "Allarmi", 23);
        QCOMPARE(v->eventiVisualizzati(), QString("2"));
        v->vistaStatistiche()->findChild<QRadioButton*>("suTutti")->click();
        QCOMPARE(v->vistaStatistiche()->statistiche().totale.eventi, 19);
        // The inputs chart: line 5 "Garage" on top, one alarm.
        QChartView* ingressi = v->vistaStatistiche()->vistaGrafico(GraficoStatistiche::Ingressi);
        QCOMPARE(barraDi(ingressi, "Linea 5 - Garage"), 1);
        QCOMPARE(barraDi(ingressi, "Ibo 2/3"), 0);
        cliccaBarra(v, GraficoStatistiche::Ingressi, "Allarmi", 1);
        QCOMPARE(v->eventiVisualizzati(), QString("1"));
        QCOMPARE(v->criteri().restrizione.ora, int8_t(-1));
        QCOMPARE(v->criteri().restrizione.ingresso, uint16_t(5));
        QCOMPARE(v->vistaLista()->model()->index(0, 0).data().toString(), QString("1"));
    }

    // The statistics widen the window as far as its area allows, without maximising it: that is
    // the person's choice, which the next windows follow.
    void statisticheNonIngrandisconoLaFinestra() {
        frame_->resize(1200, 800);
        CEventsView* v = nuovaFinestra();
        QMdiSubWindow* f = frame_->finestraAttiva();
        QVERIFY(!f->isMaximized());
        const int larga = f->width();
        clicca(v, "statistiche");
        QCoreApplication::processEvents();
        QVERIFY(!f->isMaximized());
        QVERIFY(f->width() > larga);
        QVERIFY(f->width() <= f->mdiArea()->viewport()->width());
        nuovaFinestra();
        QCoreApplication::processEvents();
        QVERIFY(!frame_->finestraAttiva()->isMaximized());
    }

    // "Precedente", "Successivo" and the arrow keys walk the listed events in the open
    // window; the list follows, and the ends stop the walk.
    void dettagliPrecedenteESuccessivo() {
        CEventsView* v = nuovaFinestra(
            {evento(2, 1), evento(18, 2), evento(2, 3), evento(18, 4), evento(18, 5)});
        Copione c;
        soloVariazioniDaTimer(v, c);
        v->vistaLista()->setCurrentIndex(v->vistaLista()->model()->index(0, 0));
        QStringList visti;
        bool aperta = true;
        c.poi([&](QWidget* w) {
            auto* d = static_cast<CDialogDettagliEvento*>(w);
            auto numero = [d] {
                return d->testo().section("Numero sequenziale evento: ", 1).section('\n', 0, 0);
            };
            visti << numero();
            QVERIFY(!d->findChild<QPushButton*>("precedente")->isEnabled());
            d->findChild<QPushButton*>("successivo")->click();
            visti << numero();
            QTest::keyClick(d, Qt::Key_Right);
            visti << numero();
            QVERIFY(!d->findChild<QPushButton*>("successivo")->isEnabled());
            QTest::keyClick(d, Qt::Key_Down);  // at the end: stays
            visti << numero();
            QTest::keyClick(d, Qt::Key_Left);
            visti << numero();
            aperta = d->isVisible();
            Copione::ok(w);
        });
        clicca(v, "dettagli");
        QVERIFY(c.finito());
        QVERIFY(aperta);
        QCOMPARE(visti, QStringList({"2", "4", "5", "5", "4"}));
        QCOMPARE(v->vistaLista()->currentIndex().row(), 1);
    }

    void stampaStatisticheSuPdf() {
        CEventsView* v = finestraCon(*talven::test::memoriaDiProva());
        auto statistiche = [&v](QPrinter& p) { v->stampaStatisticheSu(p); };
        const qsizetype pagine = stampaInPdf(cartella_ + "/statistiche.pdf", statistiche);
        // Four charts and seven tables take a few pages.
        QVERIFY2(pagine >= 3 && pagine <= 8, qPrintable(QString::number(pagine)));
        // The picture: the statistics of a full memory.
        const QByteArray cartellaSchermate = qgetenv("TALVEN_SCREENSHOTS");
        if (cartellaSchermate.isEmpty()) return;
        v = finestraCon(*talven::test::memoriaRealistica());
        QVERIFY(stampaInPdf(QString(cartellaSchermate) + "/stampa-statistiche.pdf", statistiche) >
                0);
    }

    void schermataFinestraEventi() {
        const QByteArray cartella = qgetenv("TALVEN_SCREENSHOTS");
        if (cartella.isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        frame_->resize(1100, 700);
        nuovaFinestra({evento(18, 1), evento(2, 2, 3), evento(1, 3), evento(11, 4)});
        frame_->finestraAttiva()->showMaximized();
        QTest::qWait(200);
        QVERIFY(frame_->grab().save(QString(cartella) + "/finestra-eventi.png"));
        Copione c;
        c.poi([&](QWidget* w) {
            QTest::qWait(50);
            w->grab().save(QString(cartella) + "/dialogo-selezione.png");
            Copione::annulla(w);
        });
        clicca(frame_->finestraAttiva()->findChild<CEventsView*>(), "seleziona");
        // The details of the second event, with the way to the first and the third; taken
        // from the screen, so that the window manager's frame and title are in it.
        CEventsView* v = frame_->finestraAttiva()->findChild<CEventsView*>();
        v->vistaLista()->setCurrentIndex(v->vistaLista()->model()->index(1, 0));
        c.poi([&](QWidget* w) {
            QTest::qWait(200);
            const QRect r = w->frameGeometry();
            QGuiApplication::primaryScreen()
                ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
                .save(QString(cartella) + "/dettagli-evento.png");
            Copione::ok(w);
        });
        clicca(v, "dettagli");
        // The reading dialog with its own OK and Cancel.
        CDialogLetturaMemoriaStorica lettura(nullptr);
        QVERIFY(talven::test::schermata(&lettura, "dialogo-lettura-eventi"));
    }

    // The statistics of a full memory, in both languages, and the selection dialog after a
    // click on the garage's alarms.
    void schermataStatistiche() {
        const QByteArray cartella = qgetenv("TALVEN_SCREENSHOTS");
        if (cartella.isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        frame_->resize(1600, 1000);
        const auto memoria = talven::test::memoriaRealistica();
        for (int lingua : {0, 1}) {
            impostazioni().lingua = uint8_t(lingua);
            CEventsView* v = finestraCon(*memoria);
            clicca(v, "statistiche");
            frame_->finestraAttiva()->showMaximized();
            QTest::qWait(300);
            QVERIFY(frame_->grab().save(QString(cartella) +
                                        (lingua ? "/statistiche-en.png" : "/statistiche.png")));
            if (lingua) break;
            QChartView* ingressi =
                v->vistaStatistiche()->vistaGrafico(GraficoStatistiche::Ingressi);
            cliccaBarra(v, GraficoStatistiche::Ingressi, "Allarmi", barraDi(ingressi, "Linea 5"));
            QTest::qWait(200);
            QVERIFY(frame_->grab().save(QString(cartella) + "/statistiche-ristrette.png"));
            Copione c;
            c.poi([&](QWidget* w) {
                QTest::qWait(50);
                w->grab().save(QString(cartella) + "/dialogo-selezione-ristretta.png");
                Copione::annulla(w);
            });
            clicca(v, "seleziona");
            frame_->finestraAttiva()->close();
        }
    }
};

QTEST_MAIN(EventsWindowTest)
#include "EventsWindowTest.moc"
