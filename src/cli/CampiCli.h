#pragma once
// What talven-cli show, set and diff share: the documents they open, the language option and
// the way a field is written on the terminal (plain or JSON).

#include <CLI/CLI.hpp>
#include <memory>
#include <string>
#include <vector>

#include "common/DocumentLock.h"
#include "editors/pattern/CampiNominati.h"
#include "model/DocumentoTalven.h"
#include "model/FileKv.h"

namespace talven::cli {

// The protection codes given with --file-code N. It may be given more than once (diff opens two
// documents, convert reads one and replaces another): a protected document opens with any of them.
using CodiciFile = std::vector<uint64_t>;

// Declares --file-code N on a command: every value given goes into `codici`; a malformed one is
// a usage error.
void opzioneCodiceFile(CLI::App& app, CodiciFile& codici);

// Whether one of `codici` opens the document (always, when it is not protected).
bool codiceApre(const DocumentoTalven& doc, const CodiciFile& codici);

// Whether one of `codici` opens the document read from `percorso` (always, when it is not
// protected); the message on standard error when none does.
bool codiceFileDato(const DocumentoTalven& doc, const std::string& percorso,
                    const CodiciFile& codici);

// Why the document file `percorso` did not open, after the loader's `errore`: "Impossibile aprire
// il documento: file troncato a 512 byte." (the system's reason, or where a short file ends).
std::string motivoNonAperto(const std::string& percorso, const std::string& errore);

// Loads a configuration document; "talven-cli: FILE: why" on standard error when it cannot.
bool apriDocumentoCli(const std::string& percorso, DocumentoTalven& doc,
                      InfoFileKv* info = nullptr);

// Opens a configuration document as the workstation does: a protected one only with its code.
// A message on standard error and nullptr when it cannot.
std::unique_ptr<DocumentoTalven> apriKv(const std::string& percorso, const CodiciFile& codici = {});

// Whether a command may replace the file `percorso` with a document of its own: it is no
// protected document (configuration or events), or one of `codici` opens it. The message on
// standard error when it may not.
bool sostituibile(const std::string& percorso, const CodiciFile& codici);

// Takes the lock of the document a command reads, changes and saves back, for the whole of it
// (common/DocumentLock.h); false with the message on standard error ("documento in uso") when
// another program keeps it past the wait, or when no lock can be made beside it.
bool bloccaDocumento(const std::string& percorso, DocumentLock& blocco);

// Declares --lang it|en on a command, which sets the language as it is read.
void opzioneLingua(CLI::App& app);

// "--lang it|en": the language of captions and values from now on; false for another value.
bool impostaLingua(const std::string& lingua);

// A field's value as JSON: a check box's as true or false, a number field's as a number, any
// other as a string.
std::string valoreJson(const editors::ModelloEditore& m, const editors::CampoMostrato& c);

// A text as a JSON string literal.
std::string stringaJson(const std::string& testo);

// The panel model's name: "KORVAL", "KORVAL lite" or "VESTRA".
const char* nomePannello(const editors::Pannello& p);

}  // namespace talven::cli
