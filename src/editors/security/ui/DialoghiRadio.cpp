/*
 * Builds the radio dialogs over models opened with the segnaDocumento callback, and registers the
 * handlers that open them. The Volan channel dialogs work instead on a DocumentoTalven and an
 * explicit marking function. This lets the channel summary be opened from another editor and mark
 * its changes through that editor's function.
 */
#include "editors/security/ui/DialoghiRadio.h"

#include "app/ui/DocumentoKv.h"
#include "app/ui/Registro.h"
#include "editors/ui/AperturaDialoghi.h"
#include "editors/ui/Controlli.h"

namespace talven::editors {

CDialogRadio::CDialogRadio(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriRadio(d.modello(), segnaDocumento(d)), genitore) {}

CDialogRadioIbo::CDialogRadioIbo(DocumentoKv& d, int espansione, QWidget* genitore)
    : DialogoEditore(apriRadioIbo(d.modello(), espansione, segnaDocumento(d)), genitore) {}

CDialogCanaleVolan::CDialogCanaleVolan(DocumentoTalven& d, int canale, std::function<void()> segna,
                                       QWidget* genitore)
    : DialogoEditore(apriCanaleVolan(d, canale, std::move(segna)), genitore) {}

CDialogRiassuntoCanali::CDialogRiassuntoCanali(DocumentoTalven& d, std::function<void()> segna,
                                               QWidget* genitore)
    : CDialogRiassuntoCanali(d, std::move(segna), genitore, std::make_unique<CanaleFinestra>()) {}

CDialogRiassuntoCanali::CDialogRiassuntoCanali(DocumentoTalven& d, std::function<void()> segna,
                                               QWidget* genitore,
                                               std::unique_ptr<CanaleFinestra>&& canale)
    : DialogoRiassunto(
          [&] {
              std::vector<std::unique_ptr<ModelloRiassunto>> v;
              // The summary model receives the same marking function that each channel editor
              // receives from the callback below.
              v.push_back(apriRiassuntoCanali(d, *canale, segna));
              return v;
          }(),
          std::move(canale),
          [] {
              // Italian in either language, as the channel editor.
              OpzioniRiassunto o;
              o.titolo = kTitoloRiassuntoCanali;
              o.italiano = true;
              return o;
          }(),
          [this, &d, segna](int, int riga) {
              // segna is captured by copy because the constructor's parameter ends with
              // construction. Row 0 opens channel 1.
              CDialogCanaleVolan editore(d, riga + 1, segna, this);
              editore.exec();
          },
          genitore) {}

CDialogArc::CDialogArc(DocumentoKv& d, int modulo, QWidget* genitore)
    : DialogoEditore(apriArc(d.modello(), modulo, segnaDocumento(d)), genitore) {}

void registraEditoriRadio() {
    // Each handler builds its dialog only when called, parented to the request's window, and runs
    // it modally. The request's number is the expansion for Ibo and the module for Arc.
    registraEditore(IdPulsante::FunzioniRadio, [](const RichiestaEditore& r) {
        CDialogRadio dlg(r.documento, r.finestra);
        dlg.exec();
    });
    registraEditore(IdPulsante::FunzioniRadioIbo, [](const RichiestaEditore& r) {
        CDialogRadioIbo dlg(r.documento, r.numero, r.finestra);
        dlg.exec();
    });
    registraEditore(IdPulsante::Arc, [](const RichiestaEditore& r) {
        CDialogArc dlg(r.documento, r.numero, r.finestra);
        dlg.exec();
    });
    registraDialogo(kDialogoCanaliVolan, [](QWidget* genitore, ModelloEditore& editore) {
        // This dereferences the image's document, so the requesting editor must have one. The
        // editor's own change function is passed on, so channel edits mark what that editor marks.
        CDialogRiassuntoCanali dlg(*editore.immagine().documento(), editore.funzioneModifica(),
                                   genitore);
        dlg.exec();
    });
}

}  // namespace talven::editors
