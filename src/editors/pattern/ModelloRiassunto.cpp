/*
 * Implements the summary model's button actions. Each action checks the selected row or the
 * 1-based sample number and, if it is invalid, shows the section's message through the user
 * channel and changes nothing. Otherwise it calls the modified callback before touching any item
 * and hands the per-item work to the virtual hooks. By default those hooks apply the layout's data
 * through the free ripristinaVoce and copiaVoce. The second constructor wraps a single block as
 * the main area of a fresh image.
 */
#include "editors/pattern/ModelloRiassunto.h"

#include <cstdint>
#include <utility>

#include "editors/pattern/Numeri.h"

namespace talven::editors {

ModelloRiassunto::ModelloRiassunto(const Immagine& immagine, int numeroVoci, Tracciato tracciato,
                                   TestiRiassunto testi, UserChannel& canale,
                                   std::function<void()> segnaModificato, ConfigRiassunto config)
    : immagine_(immagine),
      numeroVoci_(numeroVoci),
      tracciato_(std::move(tracciato)),
      testi_(std::move(testi)),
      canale_(canale),
      segnaModificato_(std::move(segnaModificato)),
      config_(config) {}

// Puts the block in the Principale area of an image built on a default Pannello, then delegates to
// the first constructor.
ModelloRiassunto::ModelloRiassunto(std::span<uint8_t> blocco, int numeroVoci, Tracciato tracciato,
                                   TestiRiassunto testi, UserChannel& canale,
                                   std::function<void()> segnaModificato, ConfigRiassunto config)
    : ModelloRiassunto(Immagine(Pannello{}).conBlocco(Area::Principale, blocco), numeroVoci,
                       std::move(tracciato), std::move(testi), canale, std::move(segnaModificato),
                       config) {}

std::vector<std::string> ModelloRiassunto::righe() const {
    std::vector<std::string> r;
    r.reserve(size_t(numeroVoci_));
    for (int i = 0; i < numeroVoci_; ++i) r.push_back(riga(i));
    return r;
}

// Always returns false, so each refusal is a single return statement.
bool ModelloRiassunto::rifiuta(const std::string& testo) {
    canale_.messaggio(kTitoloComandoNonEseguibile, testo, Icona::Errore);
    return false;
}

// Only validates the row; opening the editor is left to the caller when this returns true.
bool ModelloRiassunto::programma(int riga) {
    if (!rigaValida(riga)) return rifiuta(testi_.nessunaSelezione);
    return true;
}

bool ModelloRiassunto::ripristina(int riga) {
    // Uses the shared no-selection text when the section set no restore-specific one.
    if (!rigaValida(riga))
        return rifiuta(testi_.nessunaSelezioneRipristino.empty()
                           ? testi_.nessunaSelezione
                           : testi_.nessunaSelezioneRipristino);
    // Marked before any item changes; an empty callback is skipped.
    if (segnaModificato_) segnaModificato_();
    ripristinaVoce(riga);
    return true;
}

bool ModelloRiassunto::ripristinaTutto() {
    // A declined confirmation returns false with no message, unlike the other refusals.
    if (!canale_.domanda(kTitoloRichiestaConferma, testi_.confermaTutto)) return false;
    if (segnaModificato_) segnaModificato_();
    for (int i = 0; i < numeroVoci_; ++i) ripristinaVoce(i);
    return true;
}

bool ModelloRiassunto::copia(int campione, int riga) {
    // The sample is checked before the row, so with both invalid the sample message is shown.
    if (!campioneValido(campione)) return rifiuta(testi_.nessunCampione);
    if (!rigaValida(riga)) return rifiuta(testi_.nessunaCopia);
    if (segnaModificato_) segnaModificato_();
    // The typed 1-based sample becomes a 0-based index: sample 3 copies item 2.
    copiaVoce(campione - 1, riga);
    copiato(campione - 1, riga);
    return true;
}

bool ModelloRiassunto::copiaSuTutte(int campione) {
    if (!campioneValido(campione)) return rifiuta(testi_.nessunCampione);
    if (segnaModificato_) segnaModificato_();
    for (int i = 0; i < numeroVoci_; ++i) copiaVoce(campione - 1, i);
    // The target -1 tells copiato that every row received the copy.
    copiato(campione - 1, -1);
    return true;
}

void ModelloRiassunto::ripristinaVoce(int indice) {
    talven::editors::ripristinaVoce(immagine_, tracciato_, indice);
}

void ModelloRiassunto::copiaVoce(int da, int a) {
    talven::editors::copiaVoce(immagine_, tracciato_, da, a);
}

int numeroCampione(const std::string& testo) {
    auto n = interoDigitato(testo);
    // Values outside int range map to 0, like non-numbers, and campioneValido refuses 0: "  5 "
    // gives 5, "3000000000" gives 0.
    return n && *n >= INT32_MIN && *n <= INT32_MAX ? int(*n) : 0;
}

}  // namespace talven::editors
