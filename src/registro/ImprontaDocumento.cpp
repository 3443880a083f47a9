/*
 * Records a document file as the register sees it now. The path is made absolute and normalised,
 * opened without blocking, and refused unless it is a regular file. It is then read in 64 KiB
 * blocks into a SHA-256 sum, whose hexadecimal text, the byte count, the file's change time and
 * the moment of reading fill a DocumentoImpianto.
 */
#include "registro/ImprontaDocumento.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace talven {

std::optional<DocumentoImpianto> osservaDocumento(const std::string& percorso) {
    std::error_code errore;
    const std::string assoluto = std::filesystem::absolute(percorso, errore).lexically_normal();
    if (errore) return std::nullopt;
    // Only a regular file: a pipe or a device named like a document would never end.
    const int fd = ::open(assoluto.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    GChecksum* somma = g_checksum_new(G_CHECKSUM_SHA256);
    unsigned char blocco[65536];
    ssize_t n = 0;
    int64_t letti = 0;
    while ((n = ::read(fd, blocco, sizeof blocco)) > 0) {
        g_checksum_update(somma, blocco, n);
        letti += n;
    }
    ::close(fd);
    std::optional<DocumentoImpianto> d;
    // n is 0 only when read reached the end of the file. A negative n is a read error: the result
    // stays empty, and the sum is still freed below.
    if (n == 0) {
        d = DocumentoImpianto{};
        d->percorso = assoluto;
        d->dimensione = letti;
        d->impronta = g_checksum_get_string(somma);
        // Seconds and nanoseconds become milliseconds: 12 s and 345678901 ns give 12345.
        d->modificaFileMs = int64_t(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
        d->vistoMs = adessoMs();
    }
    g_checksum_free(somma);
    return d;
}

}  // namespace talven
