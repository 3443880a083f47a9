#pragma once
// An advisory lock beside a document file, held for a whole read-modify-write, so that two
// programs changing the same document one after the other never lose each other's change. The
// lock is a file ".<name>.lock" beside the file (links followed), locked with flock(2); it is
// removed as the lock is let go, and a program that finds it removed meanwhile takes a new one.

#include <string>

namespace talven {

// Shown when another program keeps the document for longer than the wait.
inline constexpr const char* kMsgDocumentoInUso = "documento in uso";

// How long a program waits for a document another one holds: 5 s, or the milliseconds of the
// environment variable TALVEN_LOCK_WAIT_MS (tests shorten it).
int attesaBloccoMs();

class DocumentLock {
  public:
    DocumentLock() = default;
    ~DocumentLock() { rilascia(); }
    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;

    // Takes the lock of the document `percorso`, waiting at most `attesaMs` for whoever holds
    // it. InUso when the wait ended first; Impossibile when no lock file can be made beside the
    // document (the reason in `motivo`).
    enum class Esito { Preso, InUso, Impossibile };
    Esito prendi(const std::string& percorso, int attesaMs, std::string* motivo = nullptr);
    void rilascia();
    bool preso() const { return fd_ >= 0; }

    // The lock file of a document.
    static std::string fileDelBlocco(const std::string& percorso);

  private:
    int fd_ = -1;
    std::string file_;
};

}  // namespace talven
