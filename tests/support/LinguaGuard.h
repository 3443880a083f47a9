#pragma once
// Sets the process-wide language for one test and restores it afterwards.

#include "app/Impostazioni.h"

namespace talven::test {

class LinguaGuard {
  public:
    explicit LinguaGuard(uint8_t lingua) : salvata_(impostazioni().lingua) {
        impostazioni().lingua = lingua;
    }
    ~LinguaGuard() { impostazioni().lingua = salvata_; }
    LinguaGuard(const LinguaGuard&) = delete;
    LinguaGuard& operator=(const LinguaGuard&) = delete;

  private:
    uint8_t salvata_;
};

}  // namespace talven::test
