#pragma once
// The installation register: every installation an installer looks after, its documents, its
// link and its history. This narrow interface is all the windows, talven-cli and the recording
// of transfers see; today one SQLite file on this machine serves it (RegistroSqlite.h), and a
// shared server for a team could serve it tomorrow (docs/registro.md).
//
// Every call is one transaction: it happens whole or not at all, and what it confirmed survives
// a crash of the program. A call that cannot be served throws ErroreRegistro with the message
// for the person; the caller shows it and goes on without the register.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "registro/Impianto.h"

namespace talven {

class ErroreRegistro : public std::runtime_error {
  public:
    enum class Tipo {
        NonApribile,  // the file or its folder cannot be opened or created
        Danneggiato,  // not a register, or damaged inside
        Occupato,     // another program held it longer than the wait allows
        Versione,     // written by a newer program
        Duplicato,    // a name already taken
        NonTrovato,   // no such installation
        NonValido,    // an installation without a name, a port out of range
        Altro,
    };
    ErroreRegistro(Tipo tipo, const std::string& messaggio)
        : std::runtime_error(messaggio), tipo_(tipo) {}
    Tipo tipo() const { return tipo_; }

  private:
    Tipo tipo_;
};

// An installation with everything it carries, as export and import move it.
struct ImpiantoCompleto {
    Impianto impianto;
    std::vector<Operazione> storia;              // newest first
    std::map<TipoSegreto, std::string> segreti;  // only when asked for
};

// Why an installation cannot be stored as it is (an empty name, a COM port out of 1..14, a
// network link without a host, a port 0), or an empty text when it can.
std::string verificaImpianto(const Impianto& impianto);

class Registro {
  public:
    virtual ~Registro() = default;

    // Installations. Names are unique whatever their case; `aggiungi` gives the new one its id
    // (and its uid when it has none) and returns the id.
    virtual int64_t aggiungi(const Impianto& impianto) = 0;
    // Replaces name, customer, address, notes, model and link of `impianto.id`; its documents
    // change only through registraDocumento and rimuoviDocumento, so that an edit never drops a
    // document another program registered meanwhile.
    virtual void modifica(const Impianto& impianto) = 0;
    // The installation goes with its documents, history and the secrets the register held.
    virtual void rimuovi(int64_t id) = 0;
    virtual std::optional<Impianto> impianto(int64_t id) = 0;
    virtual std::optional<Impianto> impiantoPerNome(const std::string& nome) = 0;

    // The installations whose name, customer, address or notes hold every word of `testo` (each
    // as the start of a word, accents and case aside), by name; every installation for an empty
    // text. At most `limite` lines when it is not 0.
    virtual std::vector<RigaImpianto> cerca(const std::string& testo, size_t limite = 0) = 0;
    virtual size_t numeroImpianti() = 0;

    // A document of the installation as seen now: added, or updated when its path is known.
    virtual void registraDocumento(int64_t impianto, const DocumentoImpianto& documento) = 0;
    virtual void rimuoviDocumento(int64_t impianto, const std::string& percorso) = 0;

    // History: an operation is added with its files, and the installation's last contact moves
    // to it when it is the newest.
    virtual int64_t registraOperazione(int64_t impianto, const Operazione& operazione) = 0;
    // Newest first; at most `limite` when it is not 0.
    virtual std::vector<Operazione> storia(int64_t impianto, size_t limite = 0) = 0;

    // Secrets the register keeps itself when no Secret Service runs (Segreti.h decides).
    virtual std::optional<std::string> segreto(const std::string& uid, TipoSegreto tipo) = 0;
    virtual void salvaSegreto(const std::string& uid, TipoSegreto tipo,
                              const std::string& valore) = 0;
    virtual void eliminaSegreto(const std::string& uid, TipoSegreto tipo) = 0;
    // True the first time it is asked on this register, then false for ever: the warning that
    // secrets are kept in the register file is given once.
    virtual bool primoAvvisoSegreti() = 0;

    // Every installation with its history, for export.
    virtual std::vector<ImpiantoCompleto> esporta() = 0;
    // Adds installations with their history in one transaction. A name already in the register
    // is refused (Duplicato, nothing added) unless `sostituisci`: then the installation of that
    // name is replaced, history included. Secrets are not touched here.
    virtual void importa(const std::vector<ImpiantoCompleto>& impianti, bool sostituisci) = 0;

    // Where it lives, for messages ("/home/x/.local/share/talven/impianti.sqlite").
    virtual std::string posizione() const = 0;
};

}  // namespace talven
