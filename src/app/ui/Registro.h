#pragma once
// Where the ui libraries of later sections attach their windows to the workstation, so that the
// main programming view and the menus never depend on them.
//
// An editor library registers, once at start-up (from a registration function that
// src/workstation/Registrazioni.cpp calls before the main frame is built):
//
//     registraEditore(1042, [](const RichiestaEditore& r) {
//         CDialogRiassuntoLineeKV dlg(r.documento, r.finestra);
//         dlg.exec();
//     });
//
// The key is the id of the main view's button (the constants of IdPulsante below). For the
// buttons of a peripheral the view has already checked the typed number against the panel
// model and set the document's current record; `numero` is that 1-based number (0 for the
// buttons without a number). An editor that changes the image marks the document modified
// (DocumentoKv::segnaModificato); one that changes the counts or the panel type calls
// DocumentoKv::aggiornaViste so every view of the document refreshes.
//
// Menu commands of later sections are registered the same way: a command that needs an active
// configuration document, one that needs an active event document, or one that works without a
// document. A command that is not registered stays present and disabled.
//
// The periodic hook runs on every 200 ms tick of every open view (the GPRS server's check for an
// incoming connection).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/RichiestaScelta.h"

class QWidget;

namespace talven {

class DocumentoKv;   // app/ui/DocumentoKv.h: the open configuration document (image, file, state)
class DocumentoEvn;  // events/ui/DocumentoEvn.h: the open event document

// Buttons of the main programming view that open a section editor.
namespace IdPulsante {
inline constexpr int Test = 1344;
inline constexpr int Inputs = 1042;
inline constexpr int CodiciUtente = 1044;
inline constexpr int Gruppi = 1045;
inline constexpr int GruppiAutomatici = 1049;
inline constexpr int TimerSistema = 1046;
inline constexpr int TimerUscite = 1047;
inline constexpr int OraLegale = 1060;
inline constexpr int Noctavia = 1048;
inline constexpr int Vespera = 1097;
inline constexpr int AlbaTramonto = 1098;
inline constexpr int Outputs = 1053;
inline constexpr int CheckBatterie = 1050;
inline constexpr int Alimentazioni = 1052;
inline constexpr int StatoSistema = 1054;
inline constexpr int Guasti = 1055;
inline constexpr int Fusibili = 1056;
inline constexpr int Rs232 = 1057;
inline constexpr int Varie = 1058;
inline constexpr int RondaRapina = 1059;
inline constexpr int AttivazioniDirette = 1068;
inline constexpr int ControlloAccessi = 1069;
inline constexpr int FunzioniRadio = 1072;
inline constexpr int Lan = 1074;
inline constexpr int AttivazioniManuali = 1304;
inline constexpr int Magnolia = 1305;
inline constexpr int Irrigazione = 1078;
inline constexpr int ComandiSms = 1079;
inline constexpr int Riscaldamento = 1081;
inline constexpr int GestioneSirene = 1082;
inline constexpr int AccensioniVeloci = 1095;
inline constexpr int VarieDomotica = 1096;
inline constexpr int UomoPresente = 1099;
inline constexpr int Automatismi = 1100;
inline constexpr int SupervisioneRemota = 1101;
inline constexpr int GestioneKw = 1102;
// Input expansion (number from the "Esp" edit of the Ibo / Ibra box).
inline constexpr int InputsIbra = 1062;
inline constexpr int OutputsIbra = 1063;
inline constexpr int CheckBatterieIbra = 1064;
inline constexpr int AlimentazioniIbra = 1065;
inline constexpr int FusibiliIbra = 1066;
inline constexpr int AssenzaCentraleIbra = 1067;
inline constexpr int AttivazioniDiretteIbra = 1070;
inline constexpr int VarieIbra = 1071;
inline constexpr int FunzioniRadioIbo = 1073;
// Output expansion.
inline constexpr int OutputsUtra = 1076;
inline constexpr int AssenzaCentraleUtra = 1077;
// Terminal.
inline constexpr int DisplayKpd = 1085;
inline constexpr int TastieraKpd = 1086;
inline constexpr int OutputsKpd = 1087;
inline constexpr int VarieKpd = 1089;
inline constexpr int Orizzonte = 1103;
// Terminal management.
inline constexpr int OnoffKpd = 1088;
inline constexpr int KpdOut = 1090;
inline constexpr int TerminaliDisabilitati = 1091;
inline constexpr int LyraeParziale = 1094;
// Telmod, communicator, sirens, Arc.
inline constexpr int Telmod = 1455;
inline constexpr int Comunicatore = 1457;
inline constexpr int MessaggiComunicatore = 1462;
inline constexpr int Sirena = 1459;
inline constexpr int Arc = 1463;
}  // namespace IdPulsante

// Menu commands that later sections provide.
namespace IdComando {
inline constexpr int LeggeDallaCentrale = 32772;
inline constexpr int InviaAllaCentrale = 32773;
inline constexpr int ImpostaComunicazione = 32774;
inline constexpr int RegolaOrologio = 32781;
inline constexpr int ConnessioneModem = 32782;
inline constexpr int StopGprs = 32786;
inline constexpr int Stampe = 32790;
// The installation register: its window, and the open document as a new installation.
inline constexpr int Impianti = 32810;
inline constexpr int NuovoImpianto = 32811;
}  // namespace IdComando

struct RichiestaEditore {
    QWidget* finestra;       // parent for the dialog: the document's view
    DocumentoKv& documento;  // the document whose image the editor works on
    int numero;              // 1-based peripheral number, 0 when the button takes none
};

using ApriEditore = std::function<void(const RichiestaEditore&)>;
using ComandoProgrammazione = std::function<void(QWidget* finestra, DocumentoKv& documento)>;
using ComandoEventi = std::function<void(QWidget* finestra, DocumentoEvn& documento)>;
using ComandoApplicazione = std::function<void(QWidget* finestra)>;

// Registration; a later registration for the same id replaces the earlier one.
void registraEditore(int idPulsante, ApriEditore apri);
void registraComandoProgrammazione(int idComando, ComandoProgrammazione comando);
void registraComandoEventi(int idComando, ComandoEventi comando);
void registraComandoApplicazione(int idComando, ComandoApplicazione comando);
void registraControlloPeriodico(std::function<void()> controllo);

// Choosers: a modal dialog that picks a value of one kind ("input", "output", "outputPanel",
// "utente", "gruppi", ...). It opens showing `r.valore` and returns the new value on OK, nothing
// on Cancel. Editors and the events window find them here, so one chooser serves every window.
using Sceglitore =
    std::function<std::optional<uint32_t>(QWidget* genitore, const RichiestaScelta& r)>;
void registraScelta(const std::string& tipo, Sceglitore sceglitore);
const Sceglitore* sceltaRegistrata(const std::string& tipo);

// The editor of one item of a named section (editors/Sezioni.h), as a search result opens it:
// the section's name and the item's numbers. The editors' ui library registers it.
using ApriVoce = std::function<void(QWidget* finestra, DocumentoKv& documento,
                                    const std::string& sezione, const std::vector<int>& voce)>;
void registraApriVoce(ApriVoce apri);
const ApriVoce* apriVoceRegistrato();

// Look-up, for the main view and the main frame; nullptr when nothing is registered.
const ApriEditore* editoreRegistrato(int idPulsante);
const ComandoProgrammazione* comandoProgrammazione(int idComando);
const ComandoEventi* comandoEventi(int idComando);
const ComandoApplicazione* comandoApplicazione(int idComando);
void eseguiControlliPeriodici();

}  // namespace talven
