#pragma once
// The ".kv" configuration file: a 52-byte header with the document members, then the blocks of
// the document's panel type. The writer always writes the newest version; the reader accepts
// every older one and leaves the defaults where an older file holds nothing.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/UserChannel.h"
#include "model/DocumentoTalven.h"

namespace talven {

inline constexpr size_t kDimIntestazioneKv = 52;

inline constexpr const char* kMsgFormatoImprevisto = "Formato di file imprevisto.";
inline constexpr const char* kMsgImpossibileAprire = "Impossibile aprire il documento.";
inline constexpr const char* kMsgImpossibileSalvare = "Impossibile salvare il documento.";
// A file that opens but cannot be read to its end; "%1" is the file's path.
inline constexpr const char* kMsgErroreLettura = "Errore imprevisto durante la lettura di %1.";

// What the header of a file said, beyond the document members.
struct InfoFileKv {
    uint16_t versioneFile = 0;
    bool korval = true;          // the layout of the body
    uint16_t flagRadio = 0;      // Korval: the Volan block follows
    uint16_t flagOrizzonte = 0;  // Korval: the Orizzonte records follow
    size_t byteLetti = 0;        // caricaKv: the bytes taken from the file
};

// Reads a whole file image into `doc`: the defaults first, then what the file holds. On failure
// `doc` is left exactly as it was and `errore` holds the message for the user.
bool leggiKv(std::span<const uint8_t> dati, DocumentoTalven& doc, std::string& errore,
             InfoFileKv* info = nullptr);

// The file image of `doc` in the newest version of its model.
std::vector<uint8_t> scriviKv(const DocumentoTalven& doc);

// A block, or one record of a table, that a file of the document holds.
struct BloccoSalvato {
    const uint8_t* dati;  // where it lies in the document: what tells two apart
    const char* blocco;   // "ProgKorval", "EspansioneInput", "Terminale", ...
    size_t record;        // 0-based; 0 for a block of its own
    bool inTabella;       // one record of a table (a block of its own otherwise)
};
// The blocks and records scriviKv writes for `doc`, in file order, each once: what a change of
// the panel type, a count or a board takes out of the file, or adds to it.
std::vector<BloccoSalvato> blocchiSalvati(const DocumentoTalven& doc);

// How many bytes of a file image the reader needs, judged from the bytes in `dati`: the length
// of the whole document once it is all there, the length the walk would need next when it is cut
// short, 0 when the bytes already show the file is damaged.
size_t byteNecessariKv(std::span<const uint8_t> dati);

// Loads a document file into `doc` (only a regular file is read, see leggiDocumento), reading no
// further than the document goes: bytes after it are never read, whatever the file's size. On
// failure `doc` is left as it was and `errore` holds the message.
bool caricaKv(const std::string& percorso, DocumentoTalven& doc, std::string& errore,
              InfoFileKv* info = nullptr);

// Opens and saves a document file, telling the user what went wrong. Saving goes through a
// temporary file and a rename, so a failed save leaves the previous file as it was.
bool apriDocumento(const std::string& percorso, DocumentoTalven& doc, UserChannel& canale,
                   InfoFileKv* info = nullptr);
bool salvaDocumento(const std::string& percorso, const DocumentoTalven& doc, UserChannel& canale);

}  // namespace talven
