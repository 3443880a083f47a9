#pragma once
// The document members as bytes, so that an editor field addresses them like any byte of the
// image (editors/pattern/Immagine.h, Area::Documento): each member at its offset and width in
// the header of a .kv file. The version word at 0 reads 0 and is never written back.

#include <cstddef>
#include <cstdint>
#include <span>

#include "model/DocumentoTalven.h"

namespace talven {

inline constexpr size_t kDimMembri = 24;

namespace membro {
inline constexpr uint32_t kCodiceFile = 2;             // u32
inline constexpr uint32_t kNumEspansioniInput = 6;     // u16
inline constexpr uint32_t kNumEspansioniOutput = 8;    // u16
inline constexpr uint32_t kNumTerminali = 10;          // u16
inline constexpr uint32_t kPresenzaTelmod = 12;        // u16
inline constexpr uint32_t kPresenzaComunicatore = 14;  // u16
inline constexpr uint32_t kTipoCentrale = 16;          // u16
inline constexpr uint32_t kVersioneLite = 18;          // u16
inline constexpr uint32_t kNumSirene = 20;             // u16
inline constexpr uint32_t kNumModuliArc = 22;          // u16
}  // namespace membro

// The members of `d` into `byte` (kDimMembri bytes, little-endian).
void membriInByte(const DocumentoTalven& d, std::span<uint8_t> byte);
// The members from `byte`, each cut to the member's own width.
void membriDaByte(std::span<const uint8_t> byte, DocumentoTalven& d);

}  // namespace talven
