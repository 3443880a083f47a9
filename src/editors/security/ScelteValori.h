#pragma once
// The small choosers of one value that many editors share, registered by name: a user number
// (`CDialogSceltaUtente`, "utente"), an expansion number (`CDialogSceltaIbra`, "ibra"), a group
// set (`CDialogSceltaGruppi`, "gruppi"), and a set of terminals or sectors picked in 32 check
// boxes (`CDialogSceltaTerminali`, "terminali"; `CDialogSceltaSettori`, "settori"). Each opens
// showing the value it is given; OK returns the new value, Cancel nothing.
//
// An editor keeps such a value in a `scelta` field; the helpers at the end declare one with the
// text the field shows and reads (talven-cli set).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/RichiestaScelta.h"
#include "editors/pattern/Campo.h"

namespace talven::editors {

// The names the choosers are registered under.
inline constexpr const char* kSceltaUtente = "utente";
inline constexpr const char* kSceltaIbra = "ibra";
inline constexpr const char* kSceltaGruppi = "gruppi";
inline constexpr const char* kSceltaTerminali = "terminali";
inline constexpr const char* kSceltaSettori = "settori";

// The numbers the user and expansion choosers accept: the request's range when it gives one
// (a Korval editor asks for users 0..100), else "Utente numero" 0..2000 and "Ibo / Ibra numero"
// 0..256; an expansion number no higher than the expansions the panel takes, when it is known.
struct IntervalloNumero {
    int64_t minimo;
    int64_t massimo;
};
IntervalloNumero intervalloScelta(const RichiestaScelta& r);

// The group set of the group chooser's text ("Gruppi abbinati": upper case, at most 32
// characters; any other character is ignored).
inline constexpr int kLunghezzaGruppi = 32;
uint32_t gruppiScelti(std::string_view testo);

// The 32 check boxes of the terminal and sector choosers, and "Reset".
class SceltaInsieme {
  public:
    // Terminals "1" ... "32", bit n-1 = terminal n; a Korval lite has four terminals, so only
    // the first four boxes can be changed there.
    static SceltaInsieme terminali(uint32_t valore, bool lite);
    // Sectors named with the group alphabet "0" ... "Z", bit k = the k-th name.
    static SceltaInsieme settori(uint32_t valore);

    static constexpr int kCaselle = 32;
    const std::string& nome(int k) const { return nomi_[size_t(k)]; }
    bool abilitata(int k) const { return k < abilitate_; }
    bool selezionata(int k) const { return (valore_ >> k) & 1u; }
    // Ticks or clears box k; a box that cannot be changed keeps its state.
    void imposta(int k, bool on);
    // "Reset": every box cleared.
    void azzera() { valore_ = 0; }
    uint32_t valore() const { return valore_; }

  private:
    SceltaInsieme(uint32_t valore, int abilitate) : valore_(valore), abilitate_(abilitate) {}
    std::array<std::string, kCaselle> nomi_;
    uint32_t valore_;
    int abilitate_;
};

// ---- Fields of other editors that keep a value picked in these choosers ----
// A user number (0..`massimo`), shown as the number.
DefScelta sceltaUtente(int64_t massimo = 2000);
// An expansion number (0..256), shown as the number.
DefScelta sceltaIbra();
// A group set, shown as its 32-character text.
DefScelta sceltaGruppi();
// A terminal or sector set, shown as ".1.5.32"; talven-cli set takes that form or the numbers
// separated by commas or spaces ("" or "-" for none).
DefScelta sceltaTerminali();
DefScelta sceltaSettori();

}  // namespace talven::editors
