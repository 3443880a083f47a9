#pragma once
// The texts of the preview and the backup of a write.

namespace talven::msg {

inline constexpr const char* kTitoloAnteprima = "Anteprima invio";
// The read before the write stopped (its own message said why).
inline constexpr const char* kConfrontoNonLetto =
    "La lettura di quanto la centrale ha non è stata completata: nessuna programmazione è stata "
    "inviata alla centrale.";
// The panel would not take the login again after the preview (its own message said why).
inline constexpr const char* kRicollegamentoFallito =
    "Dopo l'anteprima la centrale non ha accettato di nuovo il collegamento: nessuna "
    "programmazione è stata inviata alla centrale.";
// %1: the backup's path.
inline constexpr const char* kBackupNonSalvato =
    "Impossibile salvare in %1 la copia di quanto la centrale ha. Inviare comunque la "
    "programmazione?";
// A write that stopped part-way: %1 the step it stopped in, %2 the sections the panel took, %3
// the backup's path.
inline constexpr const char* kInvioInterrotto = "La programmazione si è interrotta durante: %1.";
inline constexpr const char* kGiaInviate = "Già inviate alla centrale: %1.";
inline constexpr const char* kNessunaInviata =
    "Nessuna sezione era già stata inviata alla centrale.";
inline constexpr const char* kBackupIn = "Quanto la centrale aveva prima è salvato in %1.";
inline constexpr const char* kSenzaBackup =
    "Non è stata salvata una copia di quanto la centrale aveva prima.";
inline constexpr const char* kInParte = "(in parte)";

}  // namespace talven::msg
