#pragma once
// Which installation the workstation's link belongs to. Opening an installation from
// "Impianti" makes its link (port, modem, address, password, GPRS server) the program's link
// and says so on the status bar; the documents opened for it remember it, and activating one of
// their windows brings its link back. The link belongs to the installation as long as the link
// settings are the ones it set: a change in "Imposta comunicazione" or "Connessione via modem"
// makes them the person's own again. Every transfer made while the link belongs to an
// installation goes into its history (registro/Registrazione.h).
//
// The person's own settings are kept aside while an installation's link is in use, and they are
// what the settings file gets at exit: an installation's password never lands there.

#include <QObject>
#include <QPointer>
#include <map>
#include <optional>
#include <string>

#include "app/Impostazioni.h"
#include "registro/Impianto.h"

class QLabel;
class QMainWindow;
class QWidget;

namespace talven {

class Documento;

class ImpiantoAttivo : public QObject {
    Q_OBJECT
  public:
    static ImpiantoAttivo& istanza();

    struct Sito {
        int64_t id = 0;
        std::string nome;
        std::string collegamento;   // as the history shows it
        Impostazioni impostazioni;  // the link settings it sets
        std::string dispositivo;    // its serial device in place of the port's, or empty
    };

    // Makes the installation's link the program's link. False, with the message over
    // `finestra`, when the GPRS server is listening with other settings (it must be stopped
    // first, as for "Imposta comunicazione") or cannot be started for an installation reached
    // by GPRS.
    bool attiva(QWidget* finestra, const Impianto& impianto,
                const std::optional<std::string>& passwordRete);
    // The installation the link belongs to now, if any.
    std::optional<Sito> corrente() const;
    // A document opened for the installation: its window brings the link back, its saves are
    // recorded among the installation's documents.
    void associa(Documento* documento, int64_t impianto);
    std::optional<int64_t> impiantoDi(const Documento* documento) const;
    // An installation removed from the register: its documents and link forget it.
    void dimentica(int64_t impianto);

    // The operation of a transfer, for the installation the link belongs to.
    void registra(const Operazione& operazione);
    // The settings the person had before an installation's link took over, when it still has
    // it; the settings file is written from them at exit.
    void ripristinaCollegamentoProprio();

    // Refreshes the status bar's note.
    void aggiornaStato();
    // A note of the register on the status bar for a while (a change that could not be made).
    void mostraInStato(const QString& testo);

  private:
    ImpiantoAttivo();
    bool applica(QWidget* finestra, const Sito& sito, bool mostraMessaggi);
    void finestraAttivata();
    void ripristinaAssegnazione();

    std::map<int64_t, Sito> siti_;   // what each installation opened here sets
    std::optional<int64_t> ultimo_;  // the last installation whose link was applied
    std::optional<Impostazioni> proprie_;
    std::optional<std::pair<int, std::string>> assegnazionePropria_;  // port, device ("": none)
    std::map<const Documento*, int64_t> documenti_;
    QPointer<QMainWindow> frame_;
    QPointer<QLabel> etichetta_;
};

}  // namespace talven
