#pragma once
// Declarations of the fields an editor binds: where a field lives in an image block, what kind of
// value it holds and how it is shown. An editor is mostly a list of these, built with the short
// helpers at the bottom (one line per field).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace talven::editors {

// Which panel models a field exists on. A field of the other model is neither loaded nor stored,
// and its control is disabled.
enum Pannelli : uint8_t { Korval = 1, Vestra = 2, Entrambi = 3 };

// Panel of the open document, as the editors see it.
struct Pannello {
    bool vestra = false;
    bool lite = false;
    Pannelli modello() const { return vestra ? Vestra : Korval; }
};

// Where item `indice` (0-based) keeps a field: `offset + indice * passo` bytes into the block,
// `larghezza` bytes long, little-endian when 1, 2 or 4 bytes wide.
struct Posizione {
    uint32_t offset = 0;
    uint32_t larghezza = 1;
    uint32_t passo = 0;
    uint32_t indirizzo(int indice) const { return offset + uint32_t(indice) * passo; }
};

// One entry of a list of codes. `idInglese` is the catalogue number of the English text;
// kStessoTesto keeps the Italian text in English, kAssente leaves the entry out of the English
// list.
struct VoceLista {
    int codice;
    const char* italiano;
    int idInglese;
};
inline constexpr int kStessoTesto = -1;
inline constexpr int kAssente = 0;

enum class TipoCampo {
    Numero,    // an integer edit with a range
    Lista,     // a list of codes (VoceLista)
    Gruppi,    // a group set edited as its 32-character text
    Nome,      // a fixed-length text
    Output,    // an output or input reference shown read-only with "Cambia"
    Bit,       // one check box over one bit of a number
    RadioBit,  // radio buttons over bits of a number: the first button means none of them
    Bits,      // check boxes "1" ... "8" over the bits of one byte
};

// How a reference is shown and which chooser picks it.
enum class FormatoRiferimento {
    Output,            // multi-output form, output chooser
    OutputPanel,       // panel output form, panel output chooser
    UsciteEspansione,  // one byte of own-expansion outputs, output chooser on bit 13
    Input              // input reference, input chooser
};

struct DefCampo {
    std::string chiave;  // the name of the field; the dialog binds by it
    TipoCampo tipo = TipoCampo::Numero;
    Posizione pos;
    std::string didascalia;  // Italian caption
    int idCatalogo = 0;      // catalogue number of the English caption, 0 = none
    std::string riquadro;    // caption of the box the control sits in ("" = none)
    Pannelli pannelli = Entrambi;
    // Numero
    int64_t minimo = 0, massimo = 0;
    // Lista: the entries, and the highest code a Vestra panel accepts (-1 = no limit)
    std::span<const VoceLista> voci;
    int massimoVestra = -1;
    // Output
    FormatoRiferimento formato = FormatoRiferimento::Output;
    uint16_t maschera = 0;
    // Bit: the bit mask (0: the whole field is a 0/1 flag). RadioBit: the masks of the buttons
    // after the first, which means none of them; `didascalie` the captions of all buttons;
    // `ordineCarica` the positions in `bitRadio` in the order they are tested on load (empty:
    // in order), so that a record with several bits opens on the first one tested.
    uint32_t bit = 0;
    std::vector<uint32_t> bitRadio;
    std::vector<size_t> ordineCarica;
    std::vector<std::pair<std::string, int>> didascalie;
    // Nome: characters typed in upper case only (group texts)
    bool soloMaiuscole = false;
};

// Short helpers that declare one field each.
inline Posizione at(uint32_t offset, uint32_t larghezza, uint32_t passo) {
    return {offset, larghezza, passo};
}

DefCampo numero(std::string chiave, Posizione pos, std::string didascalia, int id, int64_t minimo,
                int64_t massimo);
DefCampo lista(std::string chiave, Posizione pos, std::string didascalia, int id,
               std::span<const VoceLista> voci, int massimoVestra = -1);
DefCampo gruppi(std::string chiave, Posizione pos, std::string didascalia, int id);
DefCampo nome(std::string chiave, Posizione pos, std::string didascalia, int id);
DefCampo output(std::string chiave, Posizione pos, std::string didascalia, int id,
                uint16_t maschera, FormatoRiferimento formato = FormatoRiferimento::Output);
DefCampo input(std::string chiave, Posizione pos, std::string didascalia, int id,
               uint16_t maschera);
DefCampo bit(std::string chiave, Posizione pos, uint32_t maschera, std::string didascalia, int id,
             Pannelli pannelli = Entrambi);
DefCampo radioBit(std::string chiave, Posizione pos, std::vector<uint32_t> maschere,
                  std::vector<std::pair<std::string, int>> didascalie,
                  std::vector<size_t> ordineCarica = {});
DefCampo bits(std::string chiave, Posizione pos, std::string didascalia, int id,
              Pannelli pannelli = Entrambi);

// Puts the fields declared after this call into a box: `inRiquadro(campi, "Varie", {...})`.
void inRiquadro(std::vector<DefCampo>& campi, const std::string& riquadro,
                std::vector<DefCampo> nuovi);

}  // namespace talven::editors
