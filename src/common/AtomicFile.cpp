#include "common/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace talven {

bool scriviFileAtomico(const std::string& percorso, const std::vector<uint8_t>& dati) {
    std::string temp = percorso + ".tmpXXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    size_t scritti = 0;
    while (scritti < dati.size()) {
        ssize_t n = ::write(fd, dati.data() + scritti, dati.size() - scritti);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        scritti += size_t(n);
    }
    bool ok = scritti == dati.size() && ::fsync(fd) == 0;
    // Keep the permissions a newly created file would get.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ok = ::fchmod(fd, 0666 & ~mask) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), percorso.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

namespace {

EsitoLettura leggiTutto(FILE* f, std::vector<uint8_t>& dati) {
    dati.clear();
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) dati.insert(dati.end(), buf, buf + n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok ? EsitoLettura::Letto : EsitoLettura::ErroreLettura;
}

}  // namespace

bool leggiFile(const std::string& percorso, std::vector<uint8_t>& dati) {
    FILE* f = std::fopen(percorso.c_str(), "rb");
    return f && leggiTutto(f, dati) == EsitoLettura::Letto;
}

EsitoLettura leggiDocumento(const std::string& percorso, std::vector<uint8_t>& dati) {
    // Opened without waiting (a pipe would wait for a writer), then checked for a regular file.
    int fd = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return EsitoLettura::NonApribile;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return EsitoLettura::NonApribile;
    }
    FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        ::close(fd);
        return EsitoLettura::NonApribile;
    }
    return leggiTutto(f, dati);
}

}  // namespace talven
