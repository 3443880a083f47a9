#pragma once
// "Nome sistema", the main view's dialog of the system name (the 80 characters at offset 4 of
// the document's main image): its title and its label, for the dialog and for talven-cli.

namespace talven {

inline constexpr const char* kTitoloNomeSistema = "Nome sistema";                   // 640
inline constexpr const char* kEtichettaNomeSistema = "Identificativo del sistema";  // 641

}  // namespace talven
