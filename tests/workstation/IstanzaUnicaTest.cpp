// The hand-over of documents to the running workstation: in one process with a second thread as
// the new start, then with the talven program itself, started twice as a file manager would.

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QtTest>
#include <atomic>
#include <thread>

#include "Comando.h"
#include "Paths.h"
#include "workstation/IstanzaUnica.h"

using namespace talven;

namespace {

QString cartellaNuova() {
    return QString::fromStdString(talven::test::cartellaTemporanea());
}

// inoltraAIstanza from another thread, as a second program would call it.
bool inoltraDaAltroThread(const QString& nome, const QStringList& file) {
    // The value -1 means the call is still running, so the loop below can tell a pending call from
    // one that returned 1 (true) or 0 (false).
    std::atomic<int> esito{-1};
    std::thread t([&] { esito = inoltraAIstanza(nome, file) ? 1 : 0; });
    // The instance answers from this thread's event loop.
    while (esito == -1) QTest::qWait(10);
    // The join happens only after the result is set, when the thread has nothing left to do but
    // return.
    t.join();
    return esito == 1;
}

}  // namespace

class IstanzaUnicaTest : public QObject {
    Q_OBJECT

  private slots:
    // A relative name reaches the listener as an absolute path against the current directory, and
    // an absolute one arrives unchanged, in the order sent.
    void iDocumentiVannoAllIstanzaInAscolto() {
        const QString nome = cartellaNuova() + "/talven.sock";
        QStringList ricevuti;
        IstanzaUnica istanza(nome, [&](const QStringList& f) { ricevuti += f; });
        QVERIFY(istanza.inAscolto());
        QVERIFY(inoltraDaAltroThread(nome, {"relativo.kv", "/assoluto/eventi.evn"}));
        QTRY_COMPARE(ricevuti, QStringList({QDir::current().absoluteFilePath("relativo.kv"),
                                            QString("/assoluto/eventi.evn")}));

        // A second instance does not take the name of the live one.
        IstanzaUnica seconda(nome, [](const QStringList&) { QFAIL("the second instance"); });
        // The name is held by the live instance, so this one does not listen and its callback,
        // which would fail the test, is never reached.
        QVERIFY(!seconda.inAscolto());
        QVERIFY(inoltraDaAltroThread(nome, {"/x.kv"}));
        // The forward still lands in the first instance, so its list grows from two entries to
        // three.
        QTRY_COMPARE(ricevuti.size(), 3);
    }

    void senzaIstanzaLAvvioProsegue() {
        QElapsedTimer t;
        t.start();
        // With no socket at that name the call returns false, and the check below requires it to
        // do so in under two seconds, so a start with no workstation running is not held up.
        QVERIFY(!inoltraAIstanza(cartellaNuova() + "/nessuna.sock", {"/a.kv"}));
        QVERIFY(t.elapsed() < 2000);
    }

    void unSocketRimastoVieneSostituito() {
        // A workstation that ended without closing its socket left the file behind.
        const QString nome = cartellaNuova() + "/rimasto.sock";
        // Binding creates the socket file, and closing it without removing the file leaves a name
        // on disk with nothing accepting on it.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        qstrncpy(a.sun_path, QFile::encodeName(nome).constData(), sizeof a.sun_path);
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        ::close(fd);
        QVERIFY(QFile::exists(nome));
        // Forwarding to that leftover file fails because no one accepts.
        QVERIFY(!inoltraAIstanza(nome, {"/a.kv"}));
        QStringList ricevuti;
        IstanzaUnica istanza(nome, [&](const QStringList& f) { ricevuti += f; });
        // A new instance still listens at the same name, replacing the leftover file.
        QVERIFY(istanza.inAscolto());
        QVERIFY(inoltraDaAltroThread(nome, {"/a.kv"}));
        QTRY_COMPARE(ricevuti, QStringList{"/a.kv"});
    }

    void unaFinestraModaleFaAttendereIDocumenti() {
        const QString nome = cartellaNuova() + "/modale.sock";
        QStringList ricevuti;
        IstanzaUnica istanza(nome, [&](const QStringList& f) { ricevuti += f; });
        QDialog dialogo;
        dialogo.setModal(true);
        dialogo.show();
        // Waiting until the dialog is the active modal widget makes the forward below happen while
        // the dialog is modal.
        QTRY_VERIFY(QApplication::activeModalWidget() == &dialogo);
        QVERIFY(inoltraDaAltroThread(nome, {"/a.kv"}));
        QTest::qWait(500);
        // After half a second the documents are still held back while the dialog is open.
        QVERIFY(ricevuti.isEmpty());
        dialogo.close();
        // Closing the dialog lets the held documents through.
        QTRY_COMPARE(ricevuti, QStringList{"/a.kv"});
    }

    void ilProgrammaApreNellaWorkstationInCorso() {
        const QString configurazione = cartellaNuova(), runtime = cartellaNuova();
        QDir(runtime).mkpath(".");
        // The runtime folder is given owner-only permissions, as XDG_RUNTIME_DIR requires.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const std::string programmi = talven::test::cartellaProgrammi();
        const QString documento = configurazione + "/casa.kv";
        // talven-cli creates the document that the second start will pass on, and it must exit
        // with status 0.
        QCOMPARE(talven::test::eseguiComando("'" + programmi + "/talven-cli' new -o '" +
                                             documento.toStdString() + "' >/dev/null")
                     .stato,
                 0);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", configurazione);
        env.insert("XDG_RUNTIME_DIR", runtime);
        // The offscreen platform lets both programs run without a display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        const QString talven = QString::fromStdString(programmi) + "/talven";
        QProcess prima;
        prima.setProcessEnvironment(env);
        prima.start(talven, {"-nosplash"});
        QVERIFY(prima.waitForStarted(10000));
        // The first one listens once its frame is up.
        QTRY_VERIFY_WITH_TIMEOUT(
            !QDir(runtime).entryList({"talven-*.sock"}, QDir::System).isEmpty(), 30000);

        QProcess seconda;
        seconda.setProcessEnvironment(env);
        seconda.start(talven, {"-nosplash", documento});
        // The second start hands the document over and exits with 0, while the first one keeps
        // running.
        QVERIFY(seconda.waitForFinished(30000));
        QCOMPARE(seconda.exitCode(), 0);
        QCOMPARE(prima.state(), QProcess::Running);

        // The first one opened the document: it is its most recent file.
        const QString profilo = configurazione + "/talven/talven.ini";
        // The first instance's INI profile under XDG_CONFIG_HOME lists the document among its
        // recent files once it has opened it.
        QTRY_VERIFY_WITH_TIMEOUT(QSettings(profilo, QSettings::IniFormat)
                                     .value("UltimoFileUsato")
                                     .toStringList()
                                     .contains(documento),
                                 30000);
        ::kill(pid_t(prima.processId()), SIGTERM);
        QVERIFY(prima.waitForFinished(30000));
        // An end by SIGTERM must still give exit code 0.
        QCOMPARE(prima.exitCode(), 0);
    }
};

// QTEST_MAIN provides the application object and event loop that the dialog and the listener need.
QTEST_MAIN(IstanzaUnicaTest)
#include "IstanzaUnicaTest.moc"
