#pragma once
// The kinds of the fields that stand for the document's own members (Area::Documento): a count
// of peripherals with its model's limit, a board that is fitted or not, the panel type of the
// main view's radio buttons and the file protection code.

#include <string>

#include "editors/pattern/Campo.h"
#include "model/NumeroPeriferiche.h"

namespace talven::editors {

// A count of peripherals, 0 up to what the panel model takes ("Immettere un valore integer
// compreso tra 0 e 2." on a Korval lite's expansions). Storing a higher count gives the records
// it adds their new-document values (cambiaConteggio).
DefCampo numeroPeriferiche(Conteggio c);

// A board fitted or not, as a check box over its member at `pos`, stored by presenzaScheda.
DefCampo schedaPresente(std::string chiave, Posizione pos, std::string didascalia, int id);

// The panel type as the main view's radio buttons set it: "KORVAL" (tipoCentrale 2, versioneLite
// 0), "KORVAL lite" (2, 1), "VESTRA" (1, versioneLite as it was). The image is not touched.
DefCampo tipoCentrale(std::string chiave);

// The file protection code, 0..999999999 typed as digits. It shows only whether it is set
// ("impostato") or not ("nessuno"), never the code; "nessuno" or 0 removes it and "impostato"
// keeps it.
DefCampo codiceFile(std::string chiave, std::string didascalia, int id);

}  // namespace talven::editors
