#include "common/AtomicFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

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

bool scriviTutto(int fd, const std::vector<uint8_t>& dati) {
    size_t scritti = 0;
    while (scritti < dati.size()) {
        const ssize_t n = ::write(fd, dati.data() + scritti, dati.size() - scritti);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        scritti += size_t(n);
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

}  // namespace

bool scriviFileAtomico(const std::string& percorso, const std::vector<uint8_t>& dati,
                       Accesso accesso) {
    std::string bersaglio;
    if (!seguiCollegamenti(percorso, bersaglio)) return false;
    struct stat st;
    const bool esiste = ::stat(bersaglio.c_str(), &st) == 0;
    // A rename over a device, a pipe or a socket would put a plain file in its place.
    if (esiste && !S_ISREG(st.st_mode)) return false;

    std::string temp = bersaglio + ".tmpXXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = scriviTutto(fd, dati) && ::fsync(fd) == 0;
    mode_t modo;
    if (esiste) {
        // The owner first: changing it clears the set-id bits that the mode then puts back.
        if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
            ::fchown(fd, st.st_uid, st.st_gid) != 0)
            (void)::fchown(fd, uid_t(-1), st.st_gid);
        modo = st.st_mode & 07777;
    } else {
        // The permissions a newly created file would get.
        const mode_t maschera = ::umask(0);
        ::umask(maschera);
        modo = 0666 & ~maschera;
    }
    if (accesso == Accesso::SoloProprietario) modo = S_IRUSR | S_IWUSR;
    ok = ::fchmod(fd, modo) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), bersaglio.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    sincronizzaCartella(cartellaDi(bersaglio));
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
