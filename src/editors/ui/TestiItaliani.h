#pragma once
// For a dialog that keeps its Italian texts with the English interface: while a TestiItaliani
// lives, every text is made in Italian whatever the interface's language. A dialog builds and
// relabels itself under one; its messages and the dialogs it opens keep the language.

#include "app/LinguaTemporanea.h"
#include "text/Lingua.h"

namespace talven::editors {

class TestiItaliani : public LinguaTemporanea {
  public:
    explicit TestiItaliani(bool italiano)
        : LinguaTemporanea(italiano ? uint8_t(Italiano) : impostazioni().lingua) {}
};

}  // namespace talven::editors
