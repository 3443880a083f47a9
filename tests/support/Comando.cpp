/*
 * Runs a command through popen, reading its standard output to the end before pclose waits for it.
 */
#include "Comando.h"

#include <sys/wait.h>

#include <cstdio>

namespace talven::test {

EsitoComando eseguiComando(const std::string& comando) {
    EsitoComando e;
    FILE* p = ::popen(comando.c_str(), "r");
    if (!p) return e;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) e.uscita.append(buf, n);
    const int stato = ::pclose(p);
    // A command ended by a signal, or a failed pclose, gives -1.
    e.stato = stato != -1 && WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
    return e;
}

}  // namespace talven::test
