#pragma once
// What a section transfer that returned false tells the orchestration.

namespace talven {

enum StatoTrasferimento : int {
    kStatoFatale = 0,         // the run stops; the transfer showed its message
    kStatoNonConsentito = 1,  // the user code does not allow it: counted
    kStatoSaltato = 2,        // the panel has no such peripheral: skipped silently
    kStatoNonInVersione = 3,  // this panel version does not have it: counted
};

}  // namespace talven
