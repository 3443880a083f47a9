// The workstation: settings loaded at start and saved at exit, the two document types, the
// windows of every ui library registered, then the main frame. Documents named on the command
// line go to the workstation already running with the same settings when there is one.

#include <QApplication>
#include <QStringList>
#include <memory>

#include "app/FileImpostazioni.h"
#include "app/Impostazioni.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/CSplashWnd.h"
#include "app/ui/IconaTalven.h"
#include "app/ui/LarghezzaTitoli.h"
#include "app/ui/TestiApp.h"
#include "app/ui/TipiDocumento.h"
#include "app/ui/TraduzioniQt.h"
#include "link/ServerGprs.h"
#include "registro/ui/ComandiRegistro.h"
#include "workstation/IstanzaUnica.h"
#include "workstation/Registrazioni.h"
#include "workstation/SegnaliChiusura.h"

int main(int argc, char** argv) {
    talven::installaSegnaliChiusura();
    QApplication app(argc, argv);
    QApplication::setApplicationName(talven::testi::kTitoloApplicazione);
    QApplication::setWindowIcon(talven::iconaTalven());
    QGuiApplication::setDesktopFileName(QStringLiteral("talven"));

    // Switches start with '-' or '/'; anything else is a document to open.
    bool splash = true;
    QStringList file;
    for (const QString& a : QApplication::arguments().mid(1)) {
        if (a.startsWith('-') || (a.startsWith('/') && a.size() > 1 && !a.mid(1).contains('/'))) {
            if (a.mid(1).compare("nosplash", Qt::CaseInsensitive) == 0) splash = false;
        } else {
            file << a;
        }
    }

    const QString istanza = talven::nomeIstanza();
    if (!file.isEmpty() && talven::inoltraAIstanza(istanza, file)) return 0;

    talven::registraFinestre();
    std::vector<talven::TipoDocumento> tipi = talven::tipiDocumento();
    talven::caricaImpostazioniProgramma();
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
    return esito;
}
