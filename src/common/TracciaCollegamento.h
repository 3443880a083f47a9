#pragma once
// The link trace: every frame sent and received, one line each, in a file a support engineer
// can be sent when a conversation with a panel fails:
//
//   2026-05-02 15:57:01.234 TX serial   A5 0A 01 00 05 01 ** ** ** ** ** ** ** **  user code
//   2026-05-02 15:57:01.251 RX serial   55 55  ACK
//
// time (local, to the millisecond), direction (TX what this program sent, RX what it received),
// carrier, the bytes in hexadecimal, and what the protocol makes of them. The user code and the
// network password never reach the file: a secret the link declares (the code's four bytes as
// they travel) shows as "**" wherever it appears, and so does the checksum of a frame that held
// it (the sum would tell it); the parts of a frame a carrier marks as hidden (the network
// password) always do. A payload longer than 32 bytes shows its first 16 and how many more
// there were, so a programming image (which holds the installation's codes) stays out too.
//
// The file is rotated past 1 MiB, three older copies kept (RotatingFile.h). The trace is off
// until a program opens it: talven-cli and talven-panel with --verbose, the workstation with its
// "Traccia collegamento" preference.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/RotatingFile.h"

namespace talven {

enum class Verso { Inviato, Ricevuto };

// Where the parts of a frame lie, for the trace.
struct FormaFrame {
    size_t inizioDati = 0;  // the payload
    size_t lunghezzaDati = 0;
    size_t inizioSomma = 0;  // the checksum
    size_t lunghezzaSomma = 0;
    size_t inizioNascosto = 0;  // always shown as "**" (the network password)
    size_t lunghezzaNascosto = 0;
};

class TracciaCollegamento {
  public:
    // Starts tracing into `percorso` (appending). False when the file cannot be created.
    bool apri(const std::string& percorso);
    void chiudi();
    bool attiva() const { return file_.aperto(); }
    std::string percorso() const { return file_.percorso(); }

    // A byte sequence that must not appear in the file, for as long as the program runs.
    void segreto(std::span<const uint8_t> byte);
    void dimenticaSegreti();

    // One frame and its reading.
    void frame(Verso verso, std::string_view portante, std::span<const uint8_t> byte,
               const FormaFrame& forma, std::string_view lettura);
    // A line without bytes: the carrier opened or closed, a wait that ended without an answer.
    void nota(std::string_view portante, std::string_view testo);

    // The hexadecimal column of a frame as frame() writes it.
    std::string esadecimale(std::span<const uint8_t> byte, const FormaFrame& forma) const;

  private:
    void scriviRiga(std::string_view verso, std::string_view portante, std::string_view resto);

    RotatingFile file_;
    mutable std::mutex mutex_;
    std::vector<std::vector<uint8_t>> segreti_;
};

// The process's trace (one link is open at a time in a program).
TracciaCollegamento& tracciaCollegamento();

// "<state folder>/<programma>.trace", the trace file of a program.
std::string percorsoTraccia(const std::string& programma);

}  // namespace talven
