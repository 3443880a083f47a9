#pragma once
// The configuration document's commands that talk to the panel: "Legge dalla centrale", "Invia
// alla centrale", "Regola orologio centrale" and the main view's "Test" and "Messaggi vocali"
// buttons. Each conversation runs through eseguiConversazione() on a copy of the document; a read
// hands the copy back only when it was not cancelled, so a cancelled read leaves the document as
// it was.

#include "link/Sessione.h"

class QWidget;

namespace talven {

class DocumentoKv;

// Registers the commands and the "Test" button with the workstation.
void registraComandiTrasferimento();

// The commands; false when nothing was done (dialog cancelled, a conversation already running).
bool comandoLeggeDallaCentrale(QWidget* vista, DocumentoKv& documento);
bool comandoInviaAllaCentrale(QWidget* vista, DocumentoKv& documento);
void comandoRegolaOrologio(QWidget* vista, DocumentoKv& documento);
void comandoTestSistema(QWidget* vista, DocumentoKv& documento);

// The session options of the workstation's conversations: the link's time-outs scaled by
// TALVEN_LINK_TIME_SCALE when it is set (training and tests).
OpzioniSessione opzioniConversazione();

}  // namespace talven
