#pragma once
// Which bytes of each block a ".kv" file stores, and in what order: the one description that the
// reader and the writer both walk. The file leaves out the bytes the image keeps only for
// alignment; older versions of the Vestra layout hold fewer areas.

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace talven {

// `lunghezza` bytes of a block from `inizio`, in file order. An area may repeat a byte that an
// earlier area already stored (the terminal extension holds byte 60 twice); the reader keeps the
// later copy.
struct Intervallo {
    uint32_t inizio;
    uint32_t lunghezza;
};
struct Disposizione {
    Disposizione(std::initializer_list<Intervallo> i) : intervalli(i) { somma(); }
    explicit Disposizione(std::vector<Intervallo> i) : intervalli(std::move(i)) { somma(); }

    std::vector<Intervallo> intervalli;
    uint32_t totale = 0;  // bytes in the file

    auto begin() const { return intervalli.begin(); }
    auto end() const { return intervalli.end(); }

  private:
    void somma() {
        for (const auto& i : intervalli) totale += i.lunghezza;
    }
};

inline constexpr uint16_t kVersioneKorval = 104;
inline constexpr uint16_t kVersioneVestra = 51;
inline constexpr uint16_t kVersioneKorvalMinima = 100;

// Korval file.
const Disposizione& disposizioneProgKorval();
const Disposizione& disposizioneRadioVolan();
const Disposizione& disposizioneEspansioneInputKorval();
const Disposizione& disposizioneEspansioneOutput();     // both models
const Disposizione& disposizioneTerminale();            // both models
const Disposizione& disposizioneEstensioneTerminale();  // Korval, version 103 on
const Disposizione& disposizioneComunicatore();         // both models
const Disposizione& disposizioneSirena();
const Disposizione& disposizioneModuloArc();
const Disposizione& disposizioneTerminaleOrizzonte();

// Vestra file: the areas depend on the file version.
const Disposizione& disposizioneProgVestra(uint16_t versione);
const Disposizione& disposizioneEspansioneInputVestra(uint16_t versione);
const Disposizione& disposizioneProgTelmod();
// Bytes a version 1 file holds after its main image, which the reader skips.
inline constexpr uint32_t kSaltoProgVestraVersione1 = 19790;
// Bytes each input expansion of a file up to version 12 holds after byte 1433, skipped.
inline constexpr uint32_t kSaltoEspansioneInputFinoA12 = 614;
inline constexpr uint16_t kUltimaVersioneConSaltoEspansione = 12;
inline constexpr uint16_t kVersioneTelmod = 30;  // ProgTelmod stored from this version
inline constexpr uint16_t kVersioneComunicatoreVestra = 50;

}  // namespace talven
