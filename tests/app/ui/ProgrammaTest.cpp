// The talven program as a process: it starts with the settings of the file, and a termination
// request closes it through the exit processing, which writes the settings back.

#include <signal.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <array>

#include "Paths.h"
#include "app/FileImpostazioni.h"
#include "common/Versione.h"

using namespace talven;

class ProgrammaTest : public QObject {
    Q_OBJECT

    // Starts talven with its settings and state folders in `cartella`, asks it to end, and
    // waits; `errori` gets what it wrote on standard error.
    static int eseguiEChiudi(const QString& cartella, QByteArray* errori = nullptr) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", cartella);
        env.insert("XDG_STATE_HOME", cartella + "/stato");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Without it Qt has a warning to give.
        env.remove("XDG_RUNTIME_DIR");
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
        if (errori) *errori = p.readAllStandardError();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -3;
    }

    struct Uscita {
        int stato = -1;
        QByteArray uscita, errori;
    };
    // Runs talven with `argomenti` and no display at all: what must not open a window.
    static Uscita eseguiSenzaFinestre(const QStringList& argomenti) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        p.setProcessEnvironment(env);
        p.start(QString::fromStdString(talven::test::cartellaProgrammi()) + "/talven", argomenti);
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished();
            return {};
        }
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                p.readAllStandardOutput(), p.readAllStandardError()};
    }

  private slots:
    // --help and --version print on standard output and end at once, with no display needed;
    // an unknown option is a usage error that names it.
    void ilProgrammaRispondeAllaRigaDiComandoSenzaFinestre() {
        const QByteArray versione = QByteArray("talven ") + kVersioneTalven + "\n";
        struct Caso {
            QStringList argomenti;
            int stato;
            QByteArray uscitaInizia, erroreContiene;
        } casi[] = {
            {{"--help"}, 0, "Usage: talven [OPTION]... [FILE.kv|FILE.evn]...\n", ""},
            {{"-h"}, 0, "Usage: talven ", ""},
            {{"-nosplash", "casa.kv", "--help"}, 0, "Usage: talven ", ""},
            {{"--version"}, 0, versione, ""},
            {{"-V"}, 0, versione, ""},
            {{"/nosplash", "-version"}, 0, versione, ""},
            {{"--colore"}, 2, "", "'colore'"},
            {{"-x", "casa.kv"}, 2, "", "'x'"},
        };
        for (const Caso& c : casi) {
            const Uscita u = eseguiSenzaFinestre(c.argomenti);
            QVERIFY2(u.stato == c.stato, qPrintable(c.argomenti.join(' ') + ": " + u.errori));
            QVERIFY2(u.uscita.startsWith(c.uscitaInizia), u.uscita.constData());
            if (c.stato == 0) {
                QVERIFY2(u.errori.isEmpty(), u.errori.constData());
                QVERIFY(u.uscita.endsWith('\n'));
            } else {
                QVERIFY(u.uscita.isEmpty());
                QVERIFY2(u.errori.contains(c.erroreContiene), u.errori.constData());
            }
        }
    }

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

    // What the program and Qt have to say goes to the log file in the state folder, none of it
    // to the terminal.
    void ilLogVaNelFileENonSulTerminale() {
        QTemporaryDir dir;
        QByteArray errori;
        QCOMPARE(eseguiEChiudi(dir.path(), &errori), 0);
        QCOMPARE(errori, QByteArray());
        QFile log(dir.path() + "/stato/talven/talven.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray righe = log.readAll();
        QVERIFY2(righe.contains(QByteArray(" info talven.app: Talven ") + kVersioneTalven +
                                " started\n"),
                 righe.constData());
        QCOMPARE(log.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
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
