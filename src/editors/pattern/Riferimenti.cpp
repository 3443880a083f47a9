/*
 * Turns a reference number into the text of its field's form; the panel form depends on the
 * panel's vestra flag, and any form not listed falls back to the multi-output text.
 */
#include "editors/pattern/Riferimenti.h"

#include "text/Riferimenti.h"

namespace talven::editors {

std::string testoOutput(FormatoRiferimento formato, uint16_t riferimento, const Pannello& p) {
    switch (formato) {
        case FormatoRiferimento::OutputPanel:
            return p.vestra ? testoRiferimentoOutputPanel(riferimento)
                            : testoRiferimentoOutputKorval(riferimento);
        case FormatoRiferimento::UsciteEspansione:
            // Only the low byte of the reference reaches the expansion text, because the cast
            // drops the higher bits.
            return testoUsciteEspansione(uint8_t(riferimento));
        case FormatoRiferimento::Input:
            return testoRiferimentoInput(riferimento);
        case FormatoRiferimento::Output:
        default:
            return testoRiferimentoOutput(riferimento);
    }
}

}  // namespace talven::editors
