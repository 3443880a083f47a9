#pragma once
// A text file that grows by whole lines and is rotated once it passes a size: FILE becomes
// FILE.1, FILE.1 becomes FILE.2, and so on; the oldest beyond the number of copies kept goes.
// Each write is one write() on a descriptor opened for appending, so two programs writing the
// same file never mix halves of lines. The file is created readable and writable by its owner
// only (a log or a trace tells where an installation is and how to reach it), its folder
// when missing.

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace talven {

class RotatingFile {
  public:
    RotatingFile() = default;
    ~RotatingFile() { chiudi(); }
    RotatingFile(const RotatingFile&) = delete;
    RotatingFile& operator=(const RotatingFile&) = delete;

    // Opens `percorso` for appending (closing the file open before); false when it cannot be
    // created. `limite`: the size past which it is rotated; `copie`: the older files kept.
    bool apri(const std::string& percorso, uint64_t limite = 1u << 20, int copie = 3);
    void chiudi();
    bool aperto() const;
    std::string percorso() const;

    // Appends `righe` (whole lines), rotating first when they would take the file past its
    // limit. False when the write failed.
    bool scrivi(std::string_view righe);

  private:
    void ruota();
    bool riapri();

    mutable std::mutex mutex_;
    int fd_ = -1;
    std::string percorso_;
    uint64_t limite_ = 0;
    int copie_ = 0;
};

}  // namespace talven
