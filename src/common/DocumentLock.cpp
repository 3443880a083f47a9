#include "common/DocumentLock.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "common/AtomicFile.h"

namespace talven {

namespace {

// The file a path names, its symbolic links followed (as the save follows them).
std::string fileReale(const std::string& percorso) {
    char reale[PATH_MAX];
    if (::realpath(percorso.c_str(), reale)) return reale;
    return percorso;  // not there yet: the name itself
}

}  // namespace

int attesaBloccoMs() {
    static const int ms = [] {
        const char* v = std::getenv("TALVEN_LOCK_WAIT_MS");
        const long n = v && *v ? std::strtol(v, nullptr, 10) : -1;
        return n >= 0 && n <= 600000 ? int(n) : 5000;
    }();
    return ms;
}

std::string DocumentLock::fileDelBlocco(const std::string& percorso) {
    const std::string f = fileReale(percorso);
    const auto barra = f.rfind('/');
    if (barra == std::string::npos) return "." + f + ".lock";
    return f.substr(0, barra + 1) + "." + f.substr(barra + 1) + ".lock";
}

DocumentLock::Esito DocumentLock::prendi(const std::string& percorso, int attesaMs,
                                         std::string* motivo) {
    rilascia();
    const std::string file = fileDelBlocco(percorso);
    const auto fine = std::chrono::steady_clock::now() + std::chrono::milliseconds(attesaMs);
    for (;;) {
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) {
            if (motivo) *motivo = motivoErrore(errno);
            return Esito::Impossibile;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before this one removes the file as it lets go: a lock on a file no
            // longer under the name locks nothing, so take the one the name has now.
            struct stat preso, nome;
            if (::fstat(fd, &preso) == 0 && ::stat(file.c_str(), &nome) == 0 &&
                preso.st_dev == nome.st_dev && preso.st_ino == nome.st_ino) {
                fd_ = fd;
                file_ = file;
                return Esito::Preso;
            }
            ::close(fd);
            continue;
        }
        const int errore = errno;
        ::close(fd);
        if (errore != EWOULDBLOCK && errore != EINTR) {
            if (motivo) *motivo = motivoErrore(errore);
            return Esito::Impossibile;
        }
        if (std::chrono::steady_clock::now() >= fine) return Esito::InUso;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void DocumentLock::rilascia() {
    if (fd_ < 0) return;
    // Removed while still locked: whoever opened it meanwhile finds it gone and takes a new one.
    ::unlink(file_.c_str());
    ::close(fd_);
    fd_ = -1;
}

}  // namespace talven
