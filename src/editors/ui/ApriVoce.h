#pragma once
// The editor of one item of a named section, opened on its own (a search result): the section's
// editor model over the document, in the pattern's editor dialog.

namespace talven::editors {

// Registers the opener with the workstation (Registro.h: registraApriVoce).
void registraApriVoce();

}  // namespace talven::editors
