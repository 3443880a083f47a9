#pragma once
// The register's commands in the workstation: "Impianti" (File menu and toolbar) opens the
// window, "Nuovo impianto..." (File menu of a configuration document) adds the open document as
// an installation; and what the window's buttons do. Registering them also installs the
// recorder of the transfers (the history of the installation the link belongs to).

#include <cstdint>
#include <optional>

class QWidget;

namespace talven {

class CMainFrame;
class DocumentoKv;

void registraComandiRegistro();

// Opens the installation: its link becomes the program's link, and its latest document opens
// (a new document of its panel, named after it, when it has none) remembering the installation. False when the
// register or the link could not be used (the reason was shown).
bool apriImpianto(CMainFrame* frame, int64_t id);

// "Nuovo impianto": the dialog filled from the document (its system name, panel and file) and
// the link in use; on OK the installation is added, the document is its own and the link is
// its link. The new installation's number, or nothing when cancelled or refused.
std::optional<int64_t> nuovoImpiantoDaDocumento(QWidget* finestra, DocumentoKv& documento);

// "Modifica..." and "Elimina" of the window; true when the register changed.
bool modificaImpianto(QWidget* finestra, int64_t id);
bool eliminaImpianto(QWidget* finestra, int64_t id);

// At exit, before the settings are saved: the person's own link instead of an installation's,
// and the register's queue emptied.
void chiudiRegistroWorkstation();

}  // namespace talven
