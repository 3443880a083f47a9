#pragma once
// The undo history of one configuration document. Each step is one change as the person made
// it (an editor's OK, a summary's Default or Copy, the notes, a reading): the bytes of the image
// it changed, the document members it changed and the notes it changed.
//
// The history keeps a copy of the document as its last step left it. Recording a step compares
// the document with that copy, page by page, and keeps, for every run of changed bytes, the
// exclusive-or of the old and the new bytes: applying the same runs again turns the new document
// back into the old one and the old into the new, so one record serves undo and redo, and a
// change of a few bytes costs a few bytes. Notes are kept as the text they replaced, swapped on
// every undo and redo.
//
// The panel type radio buttons and the current records are the view's choices and stay out of
// the history; everything else a ".kv" file stores is in it.
//
// The history holds at most `limite` bytes (the copy included): past it, the oldest steps go.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace talven {

class DocumentoTalven;

class StoriaModifiche {
  public:
    static constexpr size_t kLimitePredefinito = size_t(50) << 20;
    // What a change recorded without a name of its own is called.
    static constexpr const char* kSenzaNome = "Modifica";

    explicit StoriaModifiche(DocumentoTalven& documento, size_t limite = kLimitePredefinito);
    ~StoriaModifiche();
    StoriaModifiche(const StoriaModifiche&) = delete;
    StoriaModifiche& operator=(const StoriaModifiche&) = delete;

    // Forgets every step: the document as it is now is where the history starts, and it counts
    // as saved (a new document, a file just loaded).
    void riparti();

    // Whether the document differs from what the last step left.
    bool cambiato() const;
    // Records what changed since the last step as one step named `nome`; the steps undone
    // before it can no longer be redone. False, with nothing recorded, when nothing changed.
    bool registra(const std::string& nome);

    bool annullabile() const { return !annullabili_.empty(); }
    bool ripetibile() const { return !ripetibili_.empty(); }
    // The name of the step the next undo (redo) takes back (makes again); empty when none.
    std::string daAnnullare() const;
    std::string daRipetere() const;
    // Takes the last step back (a change not yet recorded is recorded first, so nothing is
    // lost), or makes the last undone step again. False when there is no step.
    bool annulla();
    bool ripeti();

    // The document as it is now is what its file holds.
    void segnaSalvato();
    // Whether the document is as it was saved (or, never saved, as it was created or loaded).
    bool comeSalvato() const;

    size_t passiAnnullabili() const { return annullabili_.size(); }
    size_t passiRipetibili() const { return ripetibili_.size(); }
    // The bytes the history holds: the copy of the document and every step.
    size_t memoria() const;
    size_t limite() const { return limite_; }

  private:
    struct Passo {
        uint64_t id = 0;
        std::string nome;
        // Runs of changed bytes over the document's areas taken end to end: offset (u32),
        // length (u32), then the exclusive-or of the old and new bytes.
        std::vector<uint8_t> differenze;
        // Notes: which text (index in the list of every note) and the text it does not hold now.
        std::vector<std::pair<uint32_t, std::string>> note;
        size_t memoria() const;
    };

    // The document's bytes, as a list of areas (the blocks, the members packed into bytes).
    struct Area;
    std::vector<Area> aree() const;
    void impacchettaMembri() const;
    void spacchettaMembri();
    // Applies a step to the document and to the copy (turning each into the other state).
    void applica(Passo& p);
    void riduci();
    uint64_t statoAttuale() const;

    DocumentoTalven& documento_;
    size_t limite_;
    // The members a ".kv" file stores, packed as bytes (the document's and the copy's).
    mutable std::vector<uint8_t> membri_;
    std::vector<uint8_t> copia_;  // every area end to end, as the last step left it
    std::vector<std::string> copiaNote_;
    std::deque<Passo> annullabili_;
    std::vector<Passo> ripetibili_;
    size_t memoriaPassi_ = 0;
    uint64_t ultimoId_ = 0;
    uint64_t base_ = 0;  // the state before the oldest step kept
    uint64_t salvato_ = 0;
};

}  // namespace talven
