// The serial port list of "Selezione porta di comunicazione" on pseudo-terminals made by the
// test: one named by TALVEN_COM<n>, one found on the machine as a USB adapter, one the user may
// not open.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "Copione.h"
#include "DispositivoNegato.h"
#include "EnvGuard.h"
#include "Paths.h"
#include "PeerPty.h"
#include "app/Impostazioni.h"
#include "app/MappaPorte.h"
#include "app/Preferenze.h"
#include "common/TracciaCollegamento.h"
#include "link/ui/CDialogSelezionePorta.h"

using namespace talven;
using talven::test::Copione;
namespace fs = std::filesystem;

namespace {

// A /sys and a /dev holding one USB serial adapter, ttyUSB0, whose node leads to `bersaglio`.
RadiciSistema conAdattatore(const std::string& bersaglio) {
    // Builds the fake trees inside a temporary folder. The tty class entry links to the interface
    // folder 1-1:1.0, whose parent holds manufacturer and product. /dev/ttyUSB0 links to the
    // pseudo-terminal. The by-id name links relatively to ../../ttyUSB0, making a two-step chain
    // back to bersaglio.
    const std::string radice = talven::test::cartellaTemporanea();
    RadiciSistema r{radice + "/sys", radice + "/dev"};
    const fs::path usb = r.sys + "/devices/usb1/1-1";
    fs::create_directories(usb / "1-1:1.0");
    std::ofstream(usb / "manufacturer") << "Seriali\n";
    std::ofstream(usb / "product") << "Cavo USB-RS232\n";
    fs::create_directories(r.sys + "/class/tty/ttyUSB0");
    fs::create_directory_symlink(usb / "1-1:1.0", r.sys + "/class/tty/ttyUSB0/device");
    fs::create_directories(r.dev + "/serial/by-id");
    fs::create_symlink(bersaglio, r.dev + "/ttyUSB0");
    fs::create_symlink("../../ttyUSB0",
                       r.dev + "/serial/by-id/usb-Seriali_Cavo_USB-RS232_A5028-if00-port0");
    return r;
}

// Every TALVEN_COM<n> cleared for the test, then put back.
struct AmbientePulito {
    // One guard for each number from 1 to kUltimaPorta, each set with nullptr so the variable
    // starts cleared.
    std::vector<std::unique_ptr<talven::test::EnvGuard>> guardie;
    AmbientePulito() {
        for (int n = 1; n <= kUltimaPorta; ++n)
            guardie.push_back(std::make_unique<talven::test::EnvGuard>(
                "TALVEN_COM" + std::to_string(n), nullptr));
    }
};

}  // namespace

class PorteSerialiUiTest : public QObject {
    Q_OBJECT

  private slots:
    // QtTest runs init before every test slot. It wipes the global settings and stored port
    // assignments so no test sees another's choice.
    void init() {
        impostazioni() = Impostazioni{};
        assegnazioniPorte().clear();
    }

    void unoPseudoTerminaleDelTestSiPuoScegliere() {
        AmbientePulito ambiente;
        talven::test::PeerPty panel, adattatore;
        talven::test::EnvGuard com5("TALVEN_COM5", panel.percorso().c_str());
        const RadiciSistema radici = conAdattatore(adattatore.percorso());
        {
            CDialogSelezionePorta dlg(nullptr, radici);
            QComboBox* porte = dlg.sceltaPorta();
            // The list always holds every number up to kUltimaPorta, present or not. Index 4 is
            // therefore COM5.
            QCOMPARE(porte->count(), kUltimaPorta);
            // COM5 is the pseudo-terminal of the environment, there and usable.
            QCOMPARE(porte->itemText(4), "COM5   " + QString::fromStdString(panel.percorso()));
            porte->setCurrentIndex(4);
            QCOMPARE(dlg.statoPorta()->text(), QString("Dispositivo presente e utilizzabile."));
            // The adapter found on the machine is offered on COM1, whose own UART is not there;
            // the other numbers show their absent device.
            QCOMPARE(porte->itemText(0),
                     QString::fromStdString("COM1   " + radici.dev +
                                            "/ttyUSB0   Seriali Cavo USB-RS232"));
            QCOMPARE(porte->itemText(1), QString("COM2   /dev/ttyS1   (non presente)"));
            // Accepting stores the choice in the global settings read below.
            dlg.accept();
        }
        QCOMPARE(int(impostazioni().portaSeriale), 5);
        QCOMPARE(int(impostazioni().modoCollegamento), 0);
        // COM5 came from the environment, so choosing it stores no port assignment.
        // dispositivoPorta(5) still resolves to the pseudo-terminal.
        QVERIFY(assegnazioniPorte().empty());
        QCOMPARE(dispositivoPorta(5), panel.percorso());

        // Choosing the adapter gives its number the adapter's lasting name.
        {
            CDialogSelezionePorta dlg(nullptr, radici);
            // Index 0 is COM1, where the adapter found on the machine is offered.
            dlg.sceltaPorta()->setCurrentIndex(0);
            QCOMPARE(dlg.statoPorta()->text(),
                     QString("Dispositivo trovato sul computer: scegliendolo diventa la porta 1."));
            dlg.accept();
        }
        QCOMPARE(int(impostazioni().portaSeriale), 1);
        // What gets stored is the lasting by-id name, not ttyUSB0.
        QCOMPARE(dispositivoPorta(1),
                 radici.dev + "/serial/by-id/usb-Seriali_Cavo_USB-RS232_A5028-if00-port0");
        // Resolving both links of the chain leads back to the adapter's pseudo-terminal.
        QCOMPARE(fs::canonical(dispositivoPorta(1)).string(), adattatore.percorso());
        {
            // Next time COM1 is that adapter, no longer an offer.
            CDialogSelezionePorta dlg(nullptr, radici);
            // Once assigned, COM1 is no longer flagged as an offer.
            QVERIFY(!dlg.vociPorte()[0].proposta);
            QVERIFY(dlg.sceltaPorta()->itemText(0).endsWith("Seriali Cavo USB-RS232"));
        }
    }

    void unDispositivoSenzaPermessoLoDice() {
        AmbientePulito ambiente;
        talven::test::PeerPty pty;
        talven::test::EnvGuard com2("TALVEN_COM2", pty.percorso().c_str());
        impostazioni().portaSeriale = 2;
        const std::string radice = talven::test::cartellaTemporanea();
        QString testoLista, testoStato, messaggio, atteso;
        {
            // While negato is in scope the pseudo-terminal is expected to show as not openable.
            // All the dialog's texts are captured inside this scope and compared after it closes.
            talven::test::DispositivoNegato negato(pty.percorso());
            atteso = QString::fromStdString(testoPermessoNegato(pty.percorso()));
            CDialogSelezionePorta dlg(nullptr, {radice, radice});
            // Index 1 is COM2, the number set through TALVEN_COM2.
            testoLista = dlg.sceltaPorta()->itemText(1);
            testoStato = dlg.statoPorta()->text();
            Copione c;
            // The script expects exactly one message box on accept and captures its text.
            // c.finito() confirms the box was shown.
            c.poi(Copione::messaggio(nullptr, &messaggio));
            dlg.accept();
            QVERIFY(c.finito());
        }
        QVERIFY(testoLista.endsWith("(permesso negato)"));
        QCOMPARE(testoStato, atteso);
        QCOMPARE(messaggio, atteso);
        QVERIFY(atteso.contains(QString::fromStdString(pty.percorso())));
        // The choice is kept: the user may be given the group before connecting.
        QCOMPARE(int(impostazioni().portaSeriale), 2);
    }

    // "Traccia collegamento": the preference, and the trace file it opens and closes at once.
    void laTracciaSegueLaCasella() {
        AmbientePulito ambiente;
        const std::string stato = talven::test::cartellaTemporanea();
        // Points the state folder at a temporary one, so the trace file lands at
        // stato/talven/talven.trace.
        talven::test::EnvGuard xdg("XDG_STATE_HOME", stato.c_str());
        const std::string radice = talven::test::cartellaTemporanea();
        const std::string file = stato + "/talven/talven.trace";
        // Starts from default preferences, so the box starts unchecked.
        preferenze() = Preferenze{};
        {
            CDialogSelezionePorta dlg(nullptr, {radice, radice});
            QVERIFY(!dlg.casellaTraccia()->isChecked());
            QCOMPARE(dlg.casellaTraccia()->text(), QString("Traccia collegamento"));
            QVERIFY(dlg.casellaTraccia()->toolTip().contains(QString::fromStdString(file)));
            dlg.casellaTraccia()->setChecked(true);
            dlg.accept();
        }
        QVERIFY(preferenze().tracciaCollegamento);
        QVERIFY(tracciaCollegamento().attiva());
        QCOMPARE(tracciaCollegamento().percorso(), file);
        // Ticking the box and accepting creates the trace file at once.
        QVERIFY(fs::exists(file));
        {
            CDialogSelezionePorta dlg(nullptr, {radice, radice});
            QVERIFY(dlg.casellaTraccia()->isChecked());
            dlg.casellaTraccia()->setChecked(false);
            dlg.accept();
        }
        QVERIFY(!preferenze().tracciaCollegamento);
        // Unticking turns the trace off again.
        QVERIFY(!tracciaCollegamento().attiva());
    }

    void schermataSelezionePorta() {
        const QByteArray cartella = qgetenv("TALVEN_SCREENSHOTS");
        // Screenshots are taken only when TALVEN_SCREENSHOTS names a folder to save them in.
        if (cartella.isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        AmbientePulito ambiente;
        talven::test::PeerPty panel, adattatore;
        talven::test::EnvGuard com3("TALVEN_COM3", panel.percorso().c_str());
        CDialogSelezionePorta dlg(nullptr, conAdattatore(adattatore.percorso()));
        dlg.sceltaPorta()->setCurrentIndex(0);
        dlg.show();
        // The 100 ms wait lets the dialog paint before it is grabbed.
        QTest::qWait(100);
        QVERIFY(dlg.grab().save(QString(cartella) + "/selezione-porta.png"));
        dlg.sceltaPorta()->showPopup();
        QTest::qWait(100);
        // The open list is a separate popup window, so it is grabbed through its view's window.
        QWidget* lista = dlg.sceltaPorta()->view()->window();
        QVERIFY(lista->grab().save(QString(cartella) + "/selezione-porta-elenco.png"));
        dlg.sceltaPorta()->hidePopup();
    }
};

QTEST_MAIN(PorteSerialiUiTest)
#include "PorteSerialiUiTest.moc"
