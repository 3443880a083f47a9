#pragma once
// The user channel of the transfer commands: the final report of a run goes to standard output,
// every other message (failures, link problems) to standard error.

#include <cstdio>
#include <string>

#include "common/UserChannel.h"

namespace talven::cli {

class CanaleTrasferimento : public StderrChannel {
  public:
    explicit CanaleTrasferimento(bool progresso) : StderrChannel(false, progresso) {}
    void messaggio(const std::string& titolo, const std::string& testo, Icona icona) override;
    // Messages already printed to standard output (the report).
    int rapporti = 0;
};

}  // namespace talven::cli
