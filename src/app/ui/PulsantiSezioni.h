#pragma once
// The buttons of the main programming view and the named sections (editors/Sezioni.h) their
// editors edit: what a button's hint says it edits, and how a search result reaches the editor
// of its item.

#include <span>
#include <string_view>

namespace talven {

struct PulsanteSezione {
    int pulsante;
    const char* sezione;
    // The button opens this section's editor itself (a section of one item, or one item per
    // peripheral number): a search result presses the button. Otherwise the button opens a
    // summary or another dialog, and the result opens the item's editor on its own.
    bool diretto;
};

// In the order of the buttons; a button's first row names what it edits.
std::span<const PulsanteSezione> pulsantiSezioni();
// The row of a section, or nullptr (a section only another editor opens, "gprs", and the panel
// type, which the view's radio buttons choose).
const PulsanteSezione* pulsanteDellaSezione(std::string_view sezione);
// The first section of a button, or nullptr.
const char* sezioneDelPulsante(int pulsante);

}  // namespace talven
