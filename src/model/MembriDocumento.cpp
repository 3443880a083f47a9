/*
 * Bridges a DocumentoTalven's header members and a 24-byte little-endian image through kMembri.
 * Each entry pairs an offset and width with a reader and a writer instantiated from a member
 * pointer. membriInByte writes a zero word at offset 0 and then each entry; membriDaByte reads
 * each entry back and never reads offset 0. Both check the span size before touching any byte.
 */
#include "model/MembriDocumento.h"

#include <stdexcept>
#include <type_traits>

#include "common/Bytes.h"

namespace talven {

namespace {

using D = DocumentoTalven;

struct Membro {
    uint32_t offset;
    int larghezza;
    uint32_t (*leggi)(const D&);
    void (*scrivi)(D&, uint32_t);
};

template <auto M>
uint32_t leggi(const D& d) {
    return uint32_t(d.*M);
}
template <auto M>
void scrivi(D& d, uint32_t v) {
    // The cast narrows to the member's own type, so a width-2 read of a uint16_t member
    // round-trips, while a value wider than the member loses its high bits.
    d.*M = static_cast<std::remove_cvref_t<decltype(d.*M)>>(v);
}
template <auto M>
constexpr Membro membroA(uint32_t offset, int larghezza) {
    return {offset, larghezza, leggi<M>, scrivi<M>};
}

constexpr Membro kMembri[] = {
    membroA<&D::codiceFile>(membro::kCodiceFile, 4),
    membroA<&D::numEspansioniInput>(membro::kNumEspansioniInput, 2),
    membroA<&D::numEspansioniOutput>(membro::kNumEspansioniOutput, 2),
    membroA<&D::numTerminali>(membro::kNumTerminali, 2),
    membroA<&D::presenzaTelmod>(membro::kPresenzaTelmod, 2),
    membroA<&D::presenzaComunicatore>(membro::kPresenzaComunicatore, 2),
    membroA<&D::tipoCentrale>(membro::kTipoCentrale, 2),
    membroA<&D::versioneLite>(membro::kVersioneLite, 2),
    membroA<&D::numSirene>(membro::kNumSirene, 2),
    membroA<&D::numModuliArc>(membro::kNumModuliArc, 2),
};

void verifica(std::span<const uint8_t> byte) {
    if (byte.size() != kDimMembri) throw std::length_error("the members take 24 bytes");
}

}  // namespace

void membriInByte(const DocumentoTalven& d, std::span<uint8_t> byte) {
    verifica(byte);
    scriviLE(byte.data(), 2, 0);
    for (const Membro& m : kMembri) scriviLE(byte.data() + m.offset, m.larghezza, m.leggi(d));
}

void membriDaByte(std::span<const uint8_t> byte, DocumentoTalven& d) {
    verifica(byte);
    for (const Membro& m : kMembri) m.scrivi(d, leggiLE(byte.data() + m.offset, m.larghezza));
}

}  // namespace talven
