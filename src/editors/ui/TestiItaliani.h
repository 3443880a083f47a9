#pragma once
// For a dialog that keeps its Italian texts with the English interface: while a TestiItaliani
// lives, every text is made in Italian whatever the interface's language. A dialog builds and
// relabels itself under one; its messages and the dialogs it opens keep the language.

#include <cstdint>

#include "app/Impostazioni.h"
#include "text/Lingua.h"

namespace talven::editors {

class TestiItaliani {
  public:
    explicit TestiItaliani(bool italiano) : prima_(impostazioni().lingua) {
        if (italiano) impostazioni().lingua = Italiano;
    }
    ~TestiItaliani() { impostazioni().lingua = prima_; }
    TestiItaliani(const TestiItaliani&) = delete;
    TestiItaliani& operator=(const TestiItaliani&) = delete;

  private:
    uint8_t prima_;
};

}  // namespace talven::editors
