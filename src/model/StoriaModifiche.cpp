/*
 * Keeps an undo history of one configuration document by holding a byte copy of the document as
 * its last step left it. Each recorded step stores only the exclusive-or of the bytes that
 * changed, and the text of each note it replaced. aree() lays the document's blocks and its packed
 * members end to end, so one offset space serves both the document and copia_. registra() diffs
 * against the copy and brings it up to date. applica() xors a step back in, which turns each state
 * into the other, so annulla() and ripeti() only move the step between the two lists. riduci()
 * drops the oldest steps when memoria() passes limite_.
 */
#include "model/StoriaModifiche.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <span>

#include "common/Bytes.h"
#include "model/DocumentoTalven.h"

namespace talven {

namespace {

// Pages are compared whole first: most of a document is the same from one step to the next.
constexpr size_t kPagina = 4096;
// Runs are found in words of this size; the last word of a page may be shorter.
constexpr size_t kParola = 8;
// Stands for a saved state that no step can reach any more, so comeSalvato() stays false until the
// next segnaSalvato().
constexpr uint64_t kMai = std::numeric_limits<uint64_t>::max();
// The members a ".kv" file stores, and what a reading sets, packed one after the other.
constexpr size_t kDimMembriStoria = 4 + 6 * 2 + 4 + 1 + 1;

template <typename T>
std::span<uint8_t> byteDi(T& t) {
    // Views the object's own storage as raw bytes, so a record struct can be diffed and xored in
    // place like any block.
    return {reinterpret_cast<uint8_t*>(&t), sizeof t};
}

// The fixed order here is the index stored in Passo::note and the order of copiaNote_. Reordering
// or inserting a list would make older steps swap the wrong text.
std::vector<std::string*> tutteLeNote(Annotazioni& a) {
    std::vector<std::string*> v;
    auto aggiungi = [&v](auto& elenco) {
        for (std::string& s : elenco) v.push_back(&s);
    };
    aggiungi(a.noteTerminali);
    aggiungi(a.noteEspansioniInput);
    aggiungi(a.noteEspansioniOutput);
    aggiungi(a.noteUtentiComunicatore);
    aggiungi(a.noteUsciteEspansioniOutput);
    aggiungi(a.noteUsciteEspansioniInput);
    aggiungi(a.noteUsciteKorval);
    aggiungi(a.noteSistema);
    aggiungi(a.noteSirene);
    aggiungi(a.noteModuliArc);
    return v;
}

// Whether the `n` bytes (8 or fewer) at a and b are the same.
bool stessaParola(const uint8_t* a, const uint8_t* b, size_t n) {
    // A short tail word is compared with memcmp. A full word is loaded through memcpy, so
    // unaligned pointers are read without undefined behaviour.
    if (n != 8) return std::memcmp(a, b, n) == 0;
    uint64_t x, y;
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    return x == y;
}

// a ^= b over n bytes, eight at a time.
void xor8(uint8_t* a, const uint8_t* b, size_t n) {
    size_t i = 0;
    // memcpy again keeps the eight-byte loads legal at any alignment; the bytes left over are
    // xored one at a time.
    for (; i + 8 <= n; i += 8) {
        uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        x ^= y;
        std::memcpy(a + i, &x, 8);
    }
    for (; i < n; ++i) a[i] ^= b[i];
}

// The runs of changed bytes of one page (at `inizio` in the copy) appended to `d`, and the
// copy brought up to date. Pages are compared eight bytes at a time; a run goes on over one
// unchanged word (a run's header costs as much).
void registraPagina(const uint8_t* nuovi, uint8_t* vecchi, size_t n, size_t inizio,
                    std::vector<uint8_t>& d) {
    // Word length at i: 8, or what is left of a page whose size is not a multiple of 8.
    auto parola = [n](size_t i) { return std::min<size_t>(kParola, n - i); };
    size_t i = 0;
    while (i < n) {
        if (stessaParola(nuovi + i, vecchi + i, parola(i))) {
            i += parola(i);
            continue;
        }
        size_t fine = i + parola(i);
        size_t j = fine;
        while (j < n) {
            if (!stessaParola(nuovi + j, vecchi + j, parola(j))) {
                j += parola(j);
                fine = j;
            } else if (j + parola(j) < n && j == fine) {
                j += parola(j);  // one unchanged word inside the run
            } else {
                break;
            }
        }
        const size_t lunghezza = fine - i;
        const size_t dove = d.size();
        d.resize(dove + 8 + lunghezza);
        // The offset is in the copy's space, which is the areas end to end, so applica() can find
        // the area again from it alone.
        scriviLE32(&d[dove], uint32_t(inizio + i));
        scriviLE32(&d[dove + 4], uint32_t(lunghezza));
        std::memcpy(&d[dove + 8], nuovi + i, lunghezza);
        // The stored bytes become new ^ old. The copy is then set to the new bytes, so the next
        // step diffs from here.
        xor8(&d[dove + 8], vecchi + i, lunghezza);
        std::memcpy(vecchi + i, nuovi + i, lunghezza);
        i = fine;
    }
}

}  // namespace

struct StoriaModifiche::Area {
    uint8_t* dati;
    size_t dimensione;
    size_t inizio;  // where the area starts in the copy
};

std::vector<StoriaModifiche::Area> StoriaModifiche::aree() const {
    DocumentoTalven& d = documento_;
    std::vector<Area> v;
    size_t inizio = 0;
    auto aggiungi = [&](std::span<uint8_t> b) {
        v.push_back({b.data(), b.size(), inizio});
        inizio += b.size();
    };
    // The packed members go first, so they sit at offset 0 of the copy. Callers must call
    // impacchettaMembri() before reading this area.
    aggiungi(membri_);
    aggiungi(d.progKorval.byte);
    aggiungi(d.progVestra.byte);
    aggiungi(byteDi(d.espansioniInputKorval.record));
    aggiungi(byteDi(d.espansioniInputVestra.record));
    aggiungi(byteDi(d.espansioniOutputKorval.record));
    aggiungi(byteDi(d.espansioniOutputVestra.record));
    aggiungi(byteDi(d.terminali.record));
    aggiungi(d.progTelmod.byte);
    aggiungi(d.comunicatore.byte);
    aggiungi(d.radioVolan.byte);
    aggiungi(byteDi(d.sirene.record));
    aggiungi(byteDi(d.moduliArc.record));
    aggiungi(byteDi(d.terminaliOrizzonte.record));
    return v;
}

void StoriaModifiche::impacchettaMembri() const {
    const DocumentoTalven& d = documento_;
    uint8_t* p = membri_.data();
    // Serializes the members into membri_ in the 22-byte layout, little-endian. It is const
    // because membri_ is mutable.
    scriviLE32(p, d.codiceFile);
    p += 4;
    for (uint16_t n : {d.numEspansioniInput, d.numEspansioniOutput, d.numTerminali, d.numSirene,
                       d.numModuliArc, d.numControlliPotenza}) {
        scriviLE16(p, n);
        p += 2;
    }
    scriviLE32(p, d.presenzaVolan);
    p += 4;
    *p++ = d.presenzaTelmod;
    *p = d.presenzaComunicatore;
}

void StoriaModifiche::spacchettaMembri() {
    DocumentoTalven& d = documento_;
    const uint8_t* p = membri_.data();
    // Reads membri_ back into the document in the same order, after applica() has xored that area.
    d.codiceFile = leggiLE32(p);
    p += 4;
    for (uint16_t* n : {&d.numEspansioniInput, &d.numEspansioniOutput, &d.numTerminali,
                        &d.numSirene, &d.numModuliArc, &d.numControlliPotenza}) {
        *n = leggiLE16(p);
        p += 2;
    }
    d.presenzaVolan = leggiLE32(p);
    p += 4;
    d.presenzaTelmod = *p++;
    d.presenzaComunicatore = *p;
}

StoriaModifiche::StoriaModifiche(DocumentoTalven& documento, size_t limite)
    : documento_(documento), limite_(limite), membri_(kDimMembriStoria) {
    // Sets up the copy and the first base state at once, so the history is usable as soon as it
    // exists.
    riparti();
}

StoriaModifiche::~StoriaModifiche() = default;

void StoriaModifiche::riparti() {
    impacchettaMembri();
    const auto a = aree();
    // The last area's end is the total size of the document's bytes. shrink_to_fit keeps memoria()
    // close to what the copy needs.
    copia_.assign(a.back().inizio + a.back().dimensione, 0);
    copia_.shrink_to_fit();
    for (const Area& x : a) std::memcpy(copia_.data() + x.inizio, x.dati, x.dimensione);
    copiaNote_.clear();
    for (const std::string* s : tutteLeNote(documento_.annotazioni)) copiaNote_.push_back(*s);
    annullabili_.clear();
    ripetibili_.clear();
    memoriaPassi_ = 0;
    // A fresh id for the starting state; making it the saved one means comeSalvato() is true right
    // after a load or a new document.
    base_ = ++ultimoId_;
    salvato_ = base_;
}

bool StoriaModifiche::cambiato() const {
    impacchettaMembri();
    for (const Area& a : aree())
        if (std::memcmp(a.dati, copia_.data() + a.inizio, a.dimensione) != 0) return true;
    const auto note = tutteLeNote(documento_.annotazioni);
    for (size_t i = 0; i < note.size(); ++i)
        if (*note[i] != copiaNote_[i]) return true;
    return false;
}

bool StoriaModifiche::registra(const std::string& nome) {
    impacchettaMembri();
    Passo p;
    std::vector<uint8_t>& d = p.differenze;
    for (const Area& a : aree()) {
        uint8_t* vecchi = copia_.data() + a.inizio;
        for (size_t pagina = 0; pagina < a.dimensione; pagina += kPagina) {
            const size_t fine = std::min(pagina + kPagina, a.dimensione);
            // Most pages are unchanged; a whole-page memcmp skips them before the word-by-word
            // scan.
            if (std::memcmp(a.dati + pagina, vecchi + pagina, fine - pagina) == 0) continue;
            registraPagina(a.dati + pagina, vecchi + pagina, fine - pagina, a.inizio + pagina, d);
        }
    }
    const auto note = tutteLeNote(documento_.annotazioni);
    for (size_t i = 0; i < note.size(); ++i) {
        if (*note[i] == copiaNote_[i]) continue;
        // The step keeps the old text and the copy takes the new, so a later swap in applica()
        // restores either side.
        p.note.emplace_back(uint32_t(i), std::move(copiaNote_[i]));
        copiaNote_[i] = *note[i];
    }
    // Nothing has changed, so no step and no id are used. The redo list also stays as it is.
    if (d.empty() && p.note.empty()) return false;
    d.shrink_to_fit();
    p.nome = nome;
    p.id = ++ultimoId_;
    // The undone steps go; a saved state among them can no longer be reached.
    for (const Passo& r : ripetibili_) {
        // Example: saved at step 5, undone to step 4, then a new step 6 is recorded. Step 5 leaves
        // the redo list, so the saved state can no longer be reached.
        if (r.id == salvato_) salvato_ = kMai;
        memoriaPassi_ -= r.memoria();
    }
    ripetibili_.clear();
    memoriaPassi_ += p.memoria();
    annullabili_.push_back(std::move(p));
    riduci();
    return true;
}

void StoriaModifiche::riduci() {
    // At least one step always stays, even when the copy alone is over the limit.
    while (memoria() > limite_ && annullabili_.size() > 1) {
        memoriaPassi_ -= annullabili_.front().memoria();
        // The dropped step's id is the state its successor starts from, which is now the oldest
        // reachable state.
        base_ = annullabili_.front().id;
        annullabili_.pop_front();
    }
}

void StoriaModifiche::applica(Passo& p) {
    const auto a = aree();
    const std::vector<uint8_t>& d = p.differenze;
    size_t k = 0;
    // Each run is an 8-byte header followed by lunghezza xor bytes; the loop stops when no full
    // header is left.
    while (k + 8 <= d.size()) {
        const size_t inizio = leggiLE32(&d[k]);
        const size_t lunghezza = leggiLE32(&d[k + 4]);
        k += 8;
        // The area holding the run: the last one starting at or before it.
        auto it = std::upper_bound(a.begin(), a.end(), inizio,
                                   [](size_t o, const Area& x) { return o < x.inizio; });
        const Area& area = *std::prev(it);
        uint8_t* doc = area.dati + (inizio - area.inizio);
        // Xoring the stored bytes into the document gives the other state. The copy is set to
        // match, and the step is left unchanged for the opposite move.
        xor8(doc, &d[k], lunghezza);
        std::memcpy(copia_.data() + inizio, doc, lunghezza);
        k += lunghezza;
    }
    // The members area has just been xored inside membri_, so the document members are reloaded
    // from it. This needs membri_ to have been packed beforehand; annulla() and ripeti() do that
    // through cambiato().
    spacchettaMembri();
    const auto note = tutteLeNote(documento_.annotazioni);
    for (auto& [i, testo] : p.note) {
        // The swap leaves in the step the text the note held before, ready for the reverse move.
        std::swap(*note[i], testo);
        copiaNote_[i] = *note[i];
    }
}

std::string StoriaModifiche::daAnnullare() const {
    return annullabili_.empty() ? std::string() : annullabili_.back().nome;
}

std::string StoriaModifiche::daRipetere() const {
    return ripetibili_.empty() ? std::string() : ripetibili_.back().nome;
}

bool StoriaModifiche::annulla() {
    // Unrecorded edits become a step first, so the undo takes back exactly them and the copy
    // matches the document before applica().
    if (cambiato()) registra(kSenzaNome);
    if (annullabili_.empty()) return false;
    Passo p = std::move(annullabili_.back());
    annullabili_.pop_back();
    memoriaPassi_ -= p.memoria();
    applica(p);
    // Memory is counted again after applica() because swapping note texts can change their
    // capacities.
    memoriaPassi_ += p.memoria();
    ripetibili_.push_back(std::move(p));
    return true;
}

bool StoriaModifiche::ripeti() {
    // A change made since the undo takes the place of what was undone.
    if (cambiato()) {
        // Recording clears the redo list, so nothing is left to redo.
        registra(kSenzaNome);
        return false;
    }
    if (ripetibili_.empty()) return false;
    Passo p = std::move(ripetibili_.back());
    ripetibili_.pop_back();
    memoriaPassi_ -= p.memoria();
    applica(p);
    memoriaPassi_ += p.memoria();
    annullabili_.push_back(std::move(p));
    riduci();
    return true;
}

uint64_t StoriaModifiche::statoAttuale() const {
    // The state is named by the id of the last undoable step, or by base_ when every kept step has
    // been undone.
    return annullabili_.empty() ? base_ : annullabili_.back().id;
}

void StoriaModifiche::segnaSalvato() {
    // Unrecorded edits get a step of their own, so the saved state has an id that undo can leave
    // and redo can return to.
    if (cambiato()) registra(kSenzaNome);
    salvato_ = statoAttuale();
}

bool StoriaModifiche::comeSalvato() const {
    // Same id alone is not enough: edits not yet recorded also count as unsaved.
    return statoAttuale() == salvato_ && !cambiato();
}

size_t StoriaModifiche::Passo::memoria() const {
    // Capacities rather than sizes, so this counts what is actually allocated.
    size_t m = sizeof(Passo) + nome.capacity() + differenze.capacity();
    for (const auto& n : note) m += sizeof n + n.second.capacity();
    return m;
}

size_t StoriaModifiche::memoria() const {
    // The copy and the packed members count toward the limit along with every step.
    size_t m = sizeof(*this) + membri_.capacity() + copia_.capacity() + memoriaPassi_;
    for (const std::string& s : copiaNote_) m += sizeof s + s.capacity();
    return m;
}

}  // namespace talven
