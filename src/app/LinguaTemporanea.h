#pragma once
// The interface language set to another one for a while: the language `lingua` while the object
// lives, the one before it afterwards.

#include <cstdint>

#include "app/Impostazioni.h"

namespace talven {

class LinguaTemporanea {
  public:
    explicit LinguaTemporanea(uint8_t lingua) : prima_(impostazioni().lingua) {
        impostazioni().lingua = lingua;
    }
    ~LinguaTemporanea() { impostazioni().lingua = prima_; }
    LinguaTemporanea(const LinguaTemporanea&) = delete;
    LinguaTemporanea& operator=(const LinguaTemporanea&) = delete;

  private:
    uint8_t prima_;
};

}  // namespace talven
