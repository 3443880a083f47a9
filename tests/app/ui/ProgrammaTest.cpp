// The talven program as a process: it starts with the settings of the file, and a termination
// request closes it through the exit processing, which writes the settings back.

#include <signal.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <array>

#include "Paths.h"
#include "app/FileImpostazioni.h"

using namespace talven;

class ProgrammaTest : public QObject {
    Q_OBJECT

    // Starts talven with its settings folder in `cartella`, asks it to end, and waits.
    static int eseguiEChiudi(const QString& cartella) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", cartella);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.setProgram(QString::fromStdString(talven::test::cartellaProgrammi()) + "/talven");
        p.setArguments({"-nosplash"});
        p.start();
        if (!p.waitForStarted(10000)) return -1;
        QTest::qWait(1500);  // the frame comes up; an earlier signal would wait for it anyway
        ::kill(pid_t(p.processId()), SIGTERM);
        if (!p.waitForFinished(30000)) {
            p.kill();
            return -2;
        }
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -3;
    }

  private slots:
    void senzaFileLeImpostazioniPredefiniteSonoScritteAllUscita() {
        QTemporaryDir dir;
        QCOMPARE(eseguiEChiudi(dir.path()), 0);
        const std::string file = dir.path().toStdString() + "/talven/Talven.stp";
        QFile f(QString::fromStdString(file));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray dati = f.readAll();
        const auto atteso = recordImpostazioni(Impostazioni{});
        QCOMPARE(dati,
                 QByteArray(reinterpret_cast<const char*>(atteso.data()), int(atteso.size())));
    }

    void leImpostazioniDelFileSopravvivonoAUnaSessione() {
        QTemporaryDir dir;
        Impostazioni imp;
        imp.lingua = 1;
        imp.portaSeriale = 3;
        imp.portaIP = 4001;
        imp.nomeDns = "centrale.example" + std::string(84, ' ');
        const std::string file = dir.path().toStdString() + "/talven/Talven.stp";
        QVERIFY(salvaImpostazioni(imp, file));
        QCOMPARE(eseguiEChiudi(dir.path()), 0);
        const Impostazioni letto = caricaImpostazioni(file);
        QCOMPARE(letto.lingua, uint8_t(1));
        QCOMPARE(letto.portaSeriale, uint8_t(3));
        QCOMPARE(letto.portaIP, uint16_t(4001));
        QCOMPARE(letto.nomeDns, imp.nomeDns);
    }
};

QTEST_MAIN(ProgrammaTest)
#include "ProgrammaTest.moc"
