#pragma once
// The commands of the link that work without a document: "Imposta comunicazione", "Connessione
// via modem", "Stop connessione GPRS", and the acceptance check of a panel calling the GPRS
// server, run by the 200-ms timers of the views and the clock dialog.

class QWidget;

namespace talven {

void registraComandiCollegamento();

void comandoImpostaComunicazione(QWidget* finestra);
void comandoConnessioneModem(QWidget* finestra);
void comandoStopGprs(QWidget* finestra);
// One acceptance check; stands aside while a conversation runs.
void controlloAccettazioneGprs();

}  // namespace talven
