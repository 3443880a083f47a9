// The workstation: settings loaded at start and saved at exit, the two document types, the
// windows of every ui library registered, then the main frame. Documents named on the command
// line go to the workstation already running with the same settings when there is one;
// --help and --version print and end (RigaComando.h).

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "app/FileImpostazioni.h"
#include "app/Impostazioni.h"
#include "app/Preferenze.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/CSplashWnd.h"
#include "app/ui/IconaTalven.h"
#include "app/ui/LarghezzaTitoli.h"
#include "app/ui/TestiApp.h"
#include "app/ui/TipiDocumento.h"
#include "app/ui/TraduzioniQt.h"
#include "common/Versione.h"
#include "common/ui/LogQt.h"
#include "link/ServerGprs.h"
#include "link/ui/ImpostazioniCollegamento.h"
#include "registro/ui/ComandiRegistro.h"
#include "workstation/IstanzaUnica.h"
#include "workstation/Registrazioni.h"
#include "workstation/RigaComando.h"
#include "workstation/SegnaliChiusura.h"

int main(int argc, char** argv) {
    // --help, --version and a usage error end here, before anything needs a display.
    QStringList argomenti;
    for (int i = 0; i < argc; ++i) argomenti << QString::fromLocal8Bit(argv[i]);
    const talven::RigaComando riga = talven::leggiRigaComando(argomenti);
    if (!riga.avvia) {
        std::fputs(riga.uscita.toLocal8Bit().constData(), stdout);
        std::fputs(riga.errori.toLocal8Bit().constData(), stderr);
        return riga.stato;
    }
    const bool splash = riga.splash;
    const QStringList& file = riga.file;

    // From here on Qt's messages and the core's log go to the log file, never to the terminal.
    talven::messaggiQtNelFile(talven::percorsoLogWorkstation());
    talven::DestinazioneCategorieQt categorie;
    talven::log::destinazione(&categorie);

    talven::installaSegnaliChiusura();
    QApplication app(argc, argv);
    QApplication::setApplicationName(talven::testi::kTitoloApplicazione);
    QApplication::setWindowIcon(talven::iconaTalven());
    QGuiApplication::setDesktopFileName(QStringLiteral("talven"));

    const QString istanza = talven::nomeIstanza();
    if (!file.isEmpty() && talven::inoltraAIstanza(istanza, file)) return 0;

    talven::registraFinestre();
    std::vector<talven::TipoDocumento> tipi = talven::tipiDocumento();
    talven::caricaImpostazioniProgramma();
    qCInfo(lcApp).noquote() << "Talven" << talven::kVersioneTalven << "started";
    talven::applicaTracciaCollegamento(talven::preferenze().tracciaCollegamento);
    talven::applicaTraduzioniQt();
    talven::installaLarghezzaTitoli();

    if (splash) (new talven::CSplashWnd)->show();
    talven::CMainFrame frame(std::move(tipi));
    // The splash may still be up: the program ends with the frame, not with its last window.
    QObject::connect(&frame, &talven::CMainFrame::chiusa, &app, &QApplication::quit);
    talven::chiudiAiSegnali(&frame, [&frame] { frame.close(); });
    frame.showMaximized();
    // Listening before the first documents open: one of them may ask for its file code.
    talven::IstanzaUnica ascolto(istanza, [&frame](const QStringList& altri) {
        for (const QString& f : altri) frame.apriFile(f);
        frame.raise();
        frame.activateWindow();
    });
    for (const QString& f : file) frame.apriFile(f);

    const int esito = app.exec();
    talven::arrestoGprsUscita(talven::impostazioni());
    // The settings file keeps the person's own link, not an installation's; the register's
    // last changes (a transfer just recorded) are written.
    talven::chiudiRegistroWorkstation();
    talven::salvaImpostazioniProgramma();
    talven::log::destinazione(nullptr);
    return esito;
}
