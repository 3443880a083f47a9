/*
 * Wraps one append-mode descriptor under a mutex: apri sets the path, limit and copies, and scrivi
 * checks that the name still leads to the open file, rotates when the write would pass the limit,
 * then writes. ruota and riapri take no lock; they run while their caller already holds the mutex.
 */
#include "common/RotatingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace talven {

bool RotatingFile::apri(const std::string& percorso, uint64_t limite, int copie) {
    std::lock_guard<std::mutex> blocco(mutex_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    percorso_ = percorso;
    limite_ = limite;
    // At least one older copy is always kept.
    copie_ = copie < 1 ? 1 : copie;
    std::error_code errore;
    const auto cartella = std::filesystem::path(percorso).parent_path();
    if (!cartella.empty()) {
        std::filesystem::create_directories(cartella, errore);
        // What the program keeps as it runs is the user's own business.
        if (!errore) ::chmod(cartella.c_str(), 0700);
    }
    return riapri();
}

bool RotatingFile::riapri() {
    if (fd_ >= 0) ::close(fd_);
    // O_NOFOLLOW refuses a symbolic link in place of the file.
    fd_ = ::open(percorso_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    return fd_ >= 0;
}

void RotatingFile::chiudi() {
    std::lock_guard<std::mutex> blocco(mutex_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool RotatingFile::aperto() const {
    std::lock_guard<std::mutex> blocco(mutex_);
    return fd_ >= 0;
}

std::string RotatingFile::percorso() const {
    std::lock_guard<std::mutex> blocco(mutex_);
    return percorso_;
}

void RotatingFile::ruota() {
    // With three copies: FILE.3 is removed, FILE.2 becomes FILE.3, FILE.1 becomes FILE.2, FILE
    // becomes FILE.1, and a new FILE is opened; going from the oldest down frees each target name
    // before it is used.
    const auto copia = [this](int n) { return percorso_ + "." + std::to_string(n); };
    std::remove(copia(copie_).c_str());
    for (int n = copie_ - 1; n >= 1; --n) std::rename(copia(n).c_str(), copia(n + 1).c_str());
    std::rename(percorso_.c_str(), copia(1).c_str());
    riapri();
}

bool RotatingFile::scrivi(std::string_view righe) {
    std::lock_guard<std::mutex> blocco(mutex_);
    if (fd_ < 0) return false;
    struct stat aperto {};
    struct stat nome {};
    // Another program may have rotated the file under us: write where the name now leads.
    if (::stat(percorso_.c_str(), &nome) != 0 ||
        (::fstat(fd_, &aperto) == 0 &&
         (aperto.st_ino != nome.st_ino || aperto.st_dev != nome.st_dev))) {
        if (!riapri()) return false;
        ::fstat(fd_, &nome);
    }
    // An empty file is never rotated, so a write larger than the limit still lands; with 1 MiB, a
    // 1,048,000-byte file and a 1,000-byte write rotate first.
    if (nome.st_size > 0 && uint64_t(nome.st_size) + righe.size() > limite_) {
        ruota();
        if (fd_ < 0) return false;
    }
    size_t scritti = 0;
    while (scritti < righe.size()) {
        const ssize_t k = ::write(fd_, righe.data() + scritti, righe.size() - scritti);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        scritti += size_t(k);
    }
    return true;
}

}  // namespace talven
