#include "common/AtomicFile.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>

namespace talven {

namespace {

// The folder part of a path ("." when it has none).
std::string cartellaDi(const std::string& percorso) {
    const auto p = percorso.rfind('/');
    if (p == std::string::npos) return ".";
    return p == 0 ? "/" : percorso.substr(0, p);
}

// The file a path names once its symbolic links are followed: the path itself when it is no link
// or does not exist yet, the file a dangling link points to (the save creates it). False on a
// loop of links or a link that cannot be read.
bool seguiCollegamenti(const std::string& percorso, std::string& reale) {
    reale = percorso;
    for (int passi = 0; passi < 40; ++passi) {
        struct stat st;
        if (::lstat(reale.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        char bersaglio[PATH_MAX];
        const ssize_t n = ::readlink(reale.c_str(), bersaglio, sizeof bersaglio);
        if (n <= 0 || size_t(n) >= sizeof bersaglio) return false;
        std::string prossimo(bersaglio, size_t(n));
        reale = prossimo.front() == '/' ? prossimo : cartellaDi(reale) + "/" + prossimo;
    }
    return false;
}

bool scriviTutto(int fd, const uint8_t* dati, size_t n, off_t da = -1) {
    size_t scritti = 0;
    while (scritti < n) {
        const ssize_t k = da < 0 ? ::write(fd, dati + scritti, n - scritti)
                                 : ::pwrite(fd, dati + scritti, n - scritti, da + off_t(scritti));
        if (k < 0 && errno == EINTR) continue;
        if (k == 0) errno = EIO;
        if (k <= 0) return false;
        scritti += size_t(k);
    }
    return true;
}

// The rename reaches the disk with its folder.
void sincronizzaCartella(const std::string& cartella) {
    const int fd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Whether the user may write the file, as an editor judges it: the permission the system gives,
// and for the superuser (whom the system lets write anything) at least one write bit.
bool scrivibile(const std::string& percorso, const struct stat& st) {
    if (::geteuid() == 0) return (st.st_mode & 0222) != 0;
    return ::faccessat(AT_FDCWD, percorso.c_str(), W_OK, AT_EACCESS) == 0 || errno != EACCES;
}

// The signals that end a program from outside, and the one of the file-size limit, wait while a
// file changes name or content, so that the change is whole (or undone) when they end it.
class SegnaliInAttesa {
  public:
    SegnaliInAttesa() {
        sigset_t s;
        sigemptyset(&s);
        for (int n : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXFSZ}) sigaddset(&s, n);
        pthread_sigmask(SIG_BLOCK, &s, &prima_);
    }
    ~SegnaliInAttesa() { pthread_sigmask(SIG_SETMASK, &prima_, nullptr); }
    SegnaliInAttesa(const SegnaliInAttesa&) = delete;
    SegnaliInAttesa& operator=(const SegnaliInAttesa&) = delete;

  private:
    sigset_t prima_;
};

// A name beside `bersaglio` that no file has yet: "<file>.tmp" and six random characters.
std::string nomeTemporaneo(const std::string& bersaglio) {
    static const char kCaratteri[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static thread_local std::mt19937 caso{std::random_device{}()};
    std::string nome = bersaglio + ".tmp";
    for (int i = 0; i < 6; ++i) nome += kCaratteri[caso() % (sizeof kCaratteri - 1)];
    return nome;
}

// Copies the extended attributes (ACLs among them) of `da` onto the open file `fd`, as far as
// the system allows: one it refuses (a security label the user may not set) is left out.
void copiaAttributi(const std::string& da, int fd) {
    ssize_t n = ::listxattr(da.c_str(), nullptr, 0);
    if (n <= 0) return;
    std::vector<char> nomi(size_t(n) + 1);
    n = ::listxattr(da.c_str(), nomi.data(), nomi.size());
    if (n <= 0) return;
    std::vector<char> valore;
    for (const char* nome = nomi.data(); nome < nomi.data() + n; nome += std::strlen(nome) + 1) {
        const ssize_t l = ::getxattr(da.c_str(), nome, nullptr, 0);
        if (l < 0) continue;
        valore.resize(size_t(l) + 1);
        const ssize_t k = ::getxattr(da.c_str(), nome, valore.data(), valore.size());
        if (k >= 0) (void)::fsetxattr(fd, nome, valore.data(), size_t(k), 0);
    }
}

// A file with several names: the new content goes into the same file. The old content is first
// kept whole in a copy beside it; when the new content cannot be written, the old one is put
// back and the copy removed (or, should that fail too, the copy stays and the reason names it).
bool riscriviSulPosto(const std::string& bersaglio, const std::vector<uint8_t>& dati,
                      Accesso accesso, std::string& motivo) {
    // Nothing ends the program between the copy and the end of the write: whatever ends it
    // after that leaves either the new content, or the old one with its copy beside it.
    SegnaliInAttesa attesa;
    const int fd = ::open(bersaglio.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        motivo = motivoErrore(errno);
        return false;
    }
    std::vector<uint8_t> vecchio;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0;
    if (ok) {
        vecchio.resize(size_t(st.st_size));
        size_t letti = 0;
        while (ok && letti < vecchio.size()) {
            const ssize_t k =
                ::pread(fd, vecchio.data() + letti, vecchio.size() - letti, off_t(letti));
            if (k < 0 && errno == EINTR) continue;
            ok = k > 0;
            letti += size_t(std::max<ssize_t>(k, 0));
        }
    }
    if (!ok) {
        motivo = motivoErrore(errno);
        ::close(fd);
        return false;
    }
    std::string copia = bersaglio + ".origXXXXXX";
    const int fc = ::mkstemp(copia.data());
    if (fc < 0 || !scriviTutto(fc, vecchio.data(), vecchio.size()) || ::fsync(fc) != 0) {
        motivo = motivoErrore(errno);
        if (fc >= 0) {
            ::close(fc);
            ::unlink(copia.c_str());
        }
        ::close(fd);
        return false;
    }
    ::close(fc);

    // Over the old bytes first and cut to length after: a shorter content never needs new room.
    ok = scriviTutto(fd, dati.data(), dati.size(), 0) && ::ftruncate(fd, off_t(dati.size())) == 0 &&
         ::fsync(fd) == 0;
    if (ok && accesso == Accesso::SoloProprietario) ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    if (!ok) {
        motivo = motivoErrore(errno);
        const bool ripristinato = scriviTutto(fd, vecchio.data(), vecchio.size(), 0) &&
                                  ::ftruncate(fd, off_t(vecchio.size())) == 0 && ::fsync(fd) == 0;
        if (!ripristinato) motivo += "; il contenuto di prima è in " + copia;
        if (ripristinato) ::unlink(copia.c_str());
    } else {
        ::unlink(copia.c_str());
    }
    ::close(fd);
    return ok;
}

// An open file without a name in `cartella` (-1 where the file system has none); what it
// holds appears only when pubblica() names it.
int apriSenzaNome(const std::string& cartella) {
    // It is named through /proc; without /proc it could not be.
    static const bool conProc = ::access("/proc/self/fd", X_OK) == 0;
    if (!conProc) return -1;
    return ::open(cartella.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
}

// Names the file without a name: straight under its name when there is no file yet, else under
// a temporary name renamed over the old file.
bool pubblica(int fd, const std::string& bersaglio, bool esiste) {
    const std::string fdPath = "/proc/self/fd/" + std::to_string(fd);
    SegnaliInAttesa attesa;
    if (!esiste &&
        ::linkat(AT_FDCWD, fdPath.c_str(), AT_FDCWD, bersaglio.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (!esiste && errno != EEXIST) return false;
    for (int tentativi = 0; tentativi < 100; ++tentativi) {
        const std::string temp = nomeTemporaneo(bersaglio);
        if (::linkat(AT_FDCWD, fdPath.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        if (std::rename(temp.c_str(), bersaglio.c_str()) == 0) return true;
        const int e = errno;
        ::unlink(temp.c_str());
        errno = e;
        return false;
    }
    return false;
}

}  // namespace

std::string motivoErrore(int codice) {
    switch (codice) {
        case ENOSPC:
            return "spazio esaurito sul disco";
        case EDQUOT:
            return "quota del disco esaurita";
        case EFBIG:
            return "il file supera la dimensione consentita";
        case EACCES:
        case EPERM:
            return "permesso negato";
        case EROFS:
            return "il file system è di sola lettura";
        case ENOENT:
            return "la cartella non esiste";
        case ENOTDIR:
            return "il percorso non porta a una cartella";
        case EISDIR:
            return "è una cartella";
        case ELOOP:
            return "troppi collegamenti simbolici";
        case EIO:
            return "errore di lettura o scrittura del disco";
        default:
            return std::strerror(codice);
    }
}

std::string conMotivo(const std::string& messaggio, const std::string& motivo) {
    if (motivo.empty()) return messaggio;
    std::string r = messaggio;
    if (!r.empty() && r.back() == '.') r.pop_back();
    return r + ": " + motivo + ".";
}

namespace {

// The file a save to `percorso` replaces (its links followed) into `bersaglio`, whether it exists
// and its state; the reason it may not be replaced, or nothing.
std::optional<std::string> verificaBersaglio(const std::string& percorso, std::string& bersaglio,
                                             struct stat& st, bool& esiste) {
    esiste = false;
    if (!seguiCollegamenti(percorso, bersaglio)) return motivoErrore(ELOOP);
    esiste = ::stat(bersaglio.c_str(), &st) == 0;
    if (!esiste) return errno == ENOENT ? std::nullopt : std::optional(motivoErrore(errno));
    // A rename over a device, a pipe or a socket would put a plain file in its place.
    if (!S_ISREG(st.st_mode)) return kMotivoNonFile;
    if (!scrivibile(bersaglio, st)) return kMotivoSolaLettura;
    return std::nullopt;
}

}  // namespace

bool destinazioneScrivibile(const std::string& percorso, std::string* motivo) {
    auto rifiuta = [&](std::string r) {
        if (motivo) *motivo = std::move(r);
        return false;
    };
    std::string bersaglio;
    struct stat st;
    bool esiste;
    if (auto no = verificaBersaglio(percorso, bersaglio, st, esiste)) return rifiuta(*no);
    if (esiste) return true;
    const std::string cartella = cartellaDi(bersaglio);
    if (::stat(cartella.c_str(), &st) != 0) return rifiuta(motivoErrore(errno));
    if (!S_ISDIR(st.st_mode)) return rifiuta(motivoErrore(ENOTDIR));
    if (::access(cartella.c_str(), W_OK | X_OK) != 0) return rifiuta(motivoErrore(errno));
    return true;
}

bool scriviFileAtomico(const std::string& percorso, const std::vector<uint8_t>& dati,
                       Accesso accesso, std::string* motivo) {
    std::string m;
    auto fallito = [&](std::string r) {
        if (motivo) *motivo = std::move(r);
        return false;
    };
    std::string bersaglio;
    struct stat st;
    bool esiste;
    if (auto no = verificaBersaglio(percorso, bersaglio, st, esiste)) return fallito(*no);
    if (esiste && st.st_nlink > 1) {
        if (!riscriviSulPosto(bersaglio, dati, accesso, m)) return fallito(m);
        return true;
    }

    const std::string cartella = cartellaDi(bersaglio);
    int fd = apriSenzaNome(cartella);
    const bool senzaNome = fd >= 0;
    std::string temp;
    if (!senzaNome) {
        // A file system without nameless files: a named temporary file from the start.
        temp = bersaglio + ".tmpXXXXXX";
        fd = ::mkstemp(temp.data());
        if (fd < 0) return fallito(motivoErrore(errno));
    }
    int errore = 0;
    auto nota = [&](bool riuscito) {
        if (!riuscito && errore == 0) errore = errno ? errno : EIO;
        return riuscito;
    };
    bool ok = nota(scriviTutto(fd, dati.data(), dati.size())) && nota(::fsync(fd) == 0);
    mode_t modo;
    if (esiste) {
        // The owner first: changing it clears the set-id bits that the mode then puts back.
        // Only root gives a file away; then the group at least, where the writer is in it, and
        // failing that the file is the writer's, as a new one would be.
        if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
            ::fchown(fd, st.st_uid, st.st_gid) != 0) {
            [[maybe_unused]] const int soloGruppo = ::fchown(fd, uid_t(-1), st.st_gid);
        }
        modo = st.st_mode & 07777;
        copiaAttributi(bersaglio, fd);
    } else {
        // The permissions a newly created file would get.
        const mode_t maschera = ::umask(0);
        ::umask(maschera);
        modo = 0666 & ~maschera;
    }
    if (accesso == Accesso::SoloProprietario) modo = S_IRUSR | S_IWUSR;
    ok = nota(::fchmod(fd, modo) == 0) && ok;
    if (senzaNome) {
        if (ok) ok = nota(pubblica(fd, bersaglio, esiste));
        ok = nota(::close(fd) == 0) && ok;
    } else {
        ok = nota(::close(fd) == 0) && ok;
        if (ok) {
            SegnaliInAttesa attesa;
            ok = nota(std::rename(temp.c_str(), bersaglio.c_str()) == 0);
        }
        if (!ok) ::unlink(temp.c_str());
    }
    if (!ok) return fallito(motivoErrore(errore));
    sincronizzaCartella(cartella);
    return true;
}

bool leggiFile(const std::string& percorso, std::vector<uint8_t>& dati) {
    FILE* f = std::fopen(percorso.c_str(), "rb");
    if (!f) return false;
    dati.clear();
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) dati.insert(dati.end(), buf, buf + n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

EsitoLettura leggiDocumento(const std::string& percorso, std::vector<uint8_t>& dati,
                            const FabbisognoDocumento& fabbisogno) {
    // Bytes read beyond what the reader asked for, so that a reader that finds its needs as it
    // goes (texts whose lengths it learns one by one) does not walk the file once per text.
    constexpr size_t kAnticipo = 65536;
    dati.clear();
    // Opened without waiting (a pipe would wait for a writer), then checked for a regular file.
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return EsitoLettura::NonApribile;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return EsitoLettura::NonApribile;
    }
    // The size the system reports; files that report none (those of /proc) are read as they come.
    const uint64_t dimensione = st.st_size > 0 ? uint64_t(st.st_size) : UINT64_MAX;
    EsitoLettura esito = EsitoLettura::Letto;
    for (bool fine = false; !fine;) {
        const size_t serve = fabbisogno(dati);
        if (serve <= dati.size() || serve > dimensione) break;
        const size_t fino =
            size_t(std::min<uint64_t>(dimensione, std::max(serve, dati.size() + kAnticipo)));
        size_t letti = dati.size();
        dati.resize(fino);
        while (letti < fino) {
            const ssize_t n = ::read(fd, dati.data() + letti, fino - letti);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) esito = EsitoLettura::ErroreLettura;
            if (n <= 0) break;
            letti += size_t(n);
        }
        // The file ended early (it shrank meanwhile) or could not be read: stop here.
        fine = letti < fino;
        dati.resize(letti);
        if (esito != EsitoLettura::Letto) break;
    }
    ::close(fd);
    return esito;
}

}  // namespace talven
