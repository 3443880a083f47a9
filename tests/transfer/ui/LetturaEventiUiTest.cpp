// The events view's "Legge dalla centrale" against talven-panel: the reading dialog, the reading
// as a conversation, and a refused code that leaves the document as it was.

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <cstdlib>

#include "Automa.h"
#include "PanelProcesso.h"
#include "app/Impostazioni.h"
#include "app/ui/CampoIntero.h"
#include "events/ui/DialogLetturaEventi.h"
#include "events/ui/DocumentoEvn.h"

using namespace talven;
using talven::test::Automa;
using talven::test::kCodiceDiFabbrica;
using talven::test::PanelProcesso;

namespace {}  // namespace

class LetturaEventiUiTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { ::setenv("TALVEN_LINK_TIME_SCALE", "0.05", 1); }

    void letturaMemoriaStorica() {
        PanelProcesso p({"--serial-pty", "--events", "300"});
        ::setenv("TALVEN_COM1", p.indirizzo().c_str(), 1);
        impostazioni() = Impostazioni{};
        DocumentoEvn doc;
        doc.nuovo();
        QWidget vista;
        Automa a;
        bool periodoDisabilitato = false;
        a.gestore = [&](QWidget* w) {
            auto* d = qobject_cast<CDialogLetturaMemoriaStorica*>(w);
            if (!d) return false;
            periodoDisabilitato = !d->campoGiorno(0)->isEnabled() && !d->sceltaMese(1)->isEnabled();
            d->campoCodice()->setText(kCodiceDiFabbrica);
            d->accept();
            return true;
        };
        QVERIFY2(comandoLeggeEventi(&vista, doc), qPrintable(a.elenco()));
        QVERIFY(periodoDisabilitato);
        QCOMPARE(int(doc.modello().numeroEventi), 300);
        QVERIFY(doc.modificato());
        QVERIFY(a.haMessaggio("Lettura eventi correttamente eseguita"));
        // The final report comes with the progress window gone.
        QVERIFY(a.progressoVisto);
        QVERIFY2(!a.messaggi.back().sopraProgresso, qPrintable(a.elenco()));

        // A refused code leaves the document as it was.
        a.messaggi.clear();
        doc.segnaModificato(false);
        a.gestore = [&](QWidget* w) {
            auto* d = qobject_cast<CDialogLetturaMemoriaStorica*>(w);
            if (!d) return false;
            d->campoCodice()->setText("9999");
            d->accept();
            return true;
        };
        QVERIFY(!comandoLeggeEventi(&vista, doc));
        QCOMPARE(int(doc.modello().numeroEventi), 300);
        QVERIFY(!doc.modificato());
    }
};

QTEST_MAIN(LetturaEventiUiTest)
#include "LetturaEventiUiTest.moc"
