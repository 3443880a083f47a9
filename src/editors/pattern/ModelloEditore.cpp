/*
 * Builds the declared rules and runs an editor model over an Immagine. The constructor checks the
 * declaration, indexes the fields by name and, when a field kind works on a copy, takes a working
 * copy of the image. carica reads each field of the panel through its kind into valori_ and keeps
 * caricati_ and visti_ as the loaded baseline. Changes arrive by key, and cambiato runs the
 * Escludono and QuandoCambia rules on them. conferma validates, writes the fields back through
 * their kinds, copies the working copy back and then runs a parent editor's OK; impronta and
 * istantanea read the covered bits so OK can tell whether a byte changed.
 */
#include "editors/pattern/ModelloEditore.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "editors/pattern/Numeri.h"
#include "text/Lingua.h"
#include "text/MessaggioIntervallo.h"

namespace talven::editors {

// Aggregate order is tipo, bersagli, sorgente, condizione, azione, suOk; condizioneModello,
// numerica and ancheZero keep their defaults.
Regola abilitaSe(std::vector<std::string> bersagli, std::string sorgente,
                 std::function<bool(const Valore&)> condizione) {
    return {Regola::AbilitaSe,
            std::move(bersagli),
            std::move(sorgente),
            std::move(condizione),
            {},
            false};
}

Regola abilitaSe(std::vector<std::string> bersagli,
                 std::function<bool(const ModelloEditore&)> condizione) {
    // condizione stays empty: spentoDaRegola tests condizioneModello first, so the empty one is
    // never called.
    Regola r{Regola::AbilitaSe, std::move(bersagli), {}, {}, {}};
    r.condizioneModello = std::move(condizione);
    return r;
}

Regola escludono(std::vector<std::string> caselle) {
    return {Regola::Escludono, std::move(caselle), {}, {}, {}, false};
}

// Numeric Escludono: cambiato zeroes the other targets instead of clearing bits.
Regola escludonoNumeri(std::vector<std::string> campi, bool ancheZero) {
    Regola r{Regola::Escludono, std::move(campi), {}, {}, {}, false};
    r.numerica = true;
    r.ancheZero = ancheZero;
    return r;
}

// No targets: the rule only matches on `sorgente`, in cambiato and, with ancheSuOk, in conferma.
Regola quandoCambia(std::string sorgente, std::function<void(ModelloEditore&)> azione,
                    bool ancheSuOk) {
    return {Regola::QuandoCambia, {}, std::move(sorgente), {}, std::move(azione), ancheSuOk};
}

// The per-field vectors are sized from def_.campi, which is usable here because def_ is declared,
// and so initialised, before them.
ModelloEditore::ModelloEditore(DefEditore def, const Immagine& immagine, int indice,
                               std::function<void()> segnaModificato)
    : def_(std::move(def)),
      immagine_(immagine),
      indice_(indice),
      segnaModificato_(std::move(segnaModificato)),
      valori_(def_.campi.size()),
      caricati_(def_.campi.size()),
      visti_(def_.campi.size()) {
    // A declaration that reaches outside its block is a programming error: refuse it at once.
    for (const DefCampo& c : def_.campi) {
        // Checked first, because every later step calls through c.tipo.
        if (!c.tipo) throw std::invalid_argument("field " + c.chiave + " without a kind");
        // Only stored fields of this panel must fit. A field of the other panel, or one without a
        // value, is never read or written, so it may lie outside the block.
        if (c.tipo->haValore() && c.tipo->memorizzato() && delPannello(c) &&
            !immagine_.contiene(c.pos, indice_))
            throw std::out_of_range("field " + c.chiave + " outside its block");
    }
    // The string_views point at the names inside def_.campi, so def_ must not change while
    // posizioni_ is used.
    posizioni_.reserve(def_.campi.size());
    for (size_t i = 0; i < def_.campi.size(); ++i)
        posizioni_.emplace_back(def_.campi[i].chiave, uint32_t(i));
    // Pairs sort by name and then by index, so equal names end up adjacent. For example,
    // "a","b","a" sorts to (a,0),(a,2),(b,1), and the repeated "a" is refused.
    std::sort(posizioni_.begin(), posizioni_.end());
    auto doppio =
        std::adjacent_find(posizioni_.begin(), posizioni_.end(),
                           [](const auto& x, const auto& y) { return x.first == y.first; });
    if (doppio != posizioni_.end())
        throw std::invalid_argument("two fields named " + std::string(doppio->first));
    // The copy is taken only after the declaration passed every check.
    preparaCopia();
}

// An image holding only the Principale block; every other area stays empty.
ModelloEditore::ModelloEditore(DefEditore def, std::span<uint8_t> blocco, int indice,
                               Pannello pannello, std::function<void()> segnaModificato)
    : ModelloEditore(std::move(def), Immagine(pannello).conBlocco(Area::Principale, blocco), indice,
                     std::move(segnaModificato)) {}

// At most one copy: the first field that works on a copy takes it for all of them.
void ModelloEditore::preparaCopia() {
    for (const DefCampo& c : def_.campi)
        if (c.tipo->lavoraSuCopia()) {
            lavoro_ = immagine_.copia();
            return;
        }
}

// While a working copy exists, row lists change only the copy. Marking then waits for conferma,
// which stores the copy, so a no-op is returned.
std::function<void()> ModelloEditore::segnaModificatoRighe() const {
    if (lavoro_) return [] {};
    return segnaModificato_;
}

namespace {
// Binary search over the name-sorted list. A near match (a longer name with the same prefix) is
// turned into end().
auto trovaNome(const std::vector<std::pair<std::string_view, uint32_t>>& posizioni,
               std::string_view chiave) {
    auto it = std::lower_bound(posizioni.begin(), posizioni.end(), chiave,
                               [](const auto& x, std::string_view k) { return x.first < k; });
    return it != posizioni.end() && it->first == chiave ? it : posizioni.end();
}
}  // namespace

// Throws for an unknown key; presente is the non-throwing test.
size_t ModelloEditore::posizione(const std::string& chiave) const {
    auto it = trovaNome(posizioni_, chiave);
    if (it == posizioni_.end()) throw std::invalid_argument("no field " + chiave);
    return it->second;
}

bool ModelloEditore::presente(const std::string& chiave) const {
    return trovaNome(posizioni_, chiave) != posizioni_.end();
}

// A field taken from def_.campi is found by its address. Any other DefCampo (a copy) is looked up
// by name, which throws if absent.
size_t ModelloEditore::indiceDi(const DefCampo& c) const {
    if (&c >= def_.campi.data() && &c < def_.campi.data() + def_.campi.size())
        return size_t(&c - def_.campi.data());
    return posizione(c.chiave);
}

const DefCampo& ModelloEditore::campo(const std::string& chiave) const {
    return def_.campi[posizione(chiave)];
}

const Valore& ModelloEditore::valore(const std::string& chiave) const {
    return valori_[posizione(chiave)];
}

// Fields of the other panel, or without a value, get a default Valore. dopoCarica runs before the
// baseline is taken, so caricati_ and visti_ include its replacements. Seeding visti_ means the
// first check-box change sees only the bits newly ticked.
void ModelloEditore::carica() {
    Contesto ctx = contesto();
    for (size_t i = 0; i < def_.campi.size(); ++i) {
        const DefCampo& c = def_.campi[i];
        valori_[i] = delPannello(c) && c.tipo->haValore()
                         ? c.tipo->carica(immagine_, c.pos, indice_, ctx)
                         : Valore{};
    }
    dopoCarica();
    caricati_ = valori_;
    for (size_t i = 0; i < valori_.size(); ++i) visti_[i] = valori_[i].numero;
}

// On either refusal, nothing has been touched yet. On success, the old working copy is dropped
// and, if needed, a new one is taken from the new image before loading.
bool ModelloEditore::ricaricaSu(DocumentoTalven& altro) {
    if (genitore_) return false;
    std::optional<Immagine> immagine = immagine_.suDocumento(altro);
    if (!immagine) return false;
    immagine_ = std::move(*immagine);
    lavoro_.reset();
    preparaCopia();
    carica();
    return true;
}

// Checks run in order: the kind's own error, then no further checks for an invalid value (no
// selection), then the width of a number, then the chooser.
std::optional<std::string> ModelloEditore::erroreValore(const std::string& chiave) const {
    size_t i = posizione(chiave);
    const DefCampo& c = def_.campi[i];
    const Valore& v = valori_[i];
    if (auto e = c.tipo->errore(v, contesto())) return e;
    if (!v.valido) return std::nullopt;
    // A number wider than the field's bits is refused, never cut: with the range message where
    // the field is a plain number, after the chooser's word where its bits have holes (the
    // output of a timer's action word), which says better what the field takes.
    std::optional<std::string> largo;
    // A value is too wide when it is negative, above 32 bits, or sets a bit outside massimo. Byte
    // fields are not numbers and skip this.
    if (c.tipo->numeroDelCampo() && c.pos.forma != Forma::Byte) {
        const uint32_t massimo = c.pos.massimo();
        if (v.numero < 0 || v.numero > int64_t(0xFFFFFFFF) || (uint32_t(v.numero) & ~massimo) != 0)
            largo = messaggioIntervallo(0, massimo);
        // Tests whether massimo is a run of low bits. For 0x0F, 0x10 & 0x0F is 0, so the range
        // message is returned at once. For 0x0D, 0x0E & 0x0D is 0x0C, so the chooser may answer
        // first. The 64-bit sum keeps 0xFFFFFFFF from wrapping.
        if (largo && ((uint64_t(massimo) + 1) & massimo) == 0) return largo;
    }
    // The chooser judges only a value that differs from the loaded one, or any value when the
    // loaded one was invalid. Its message wins over `largo`.
    if (v.numero != caricati_[i].numero || !caricati_[i].valido) {
        if (auto r = richiestaScelta(chiave))
            if (auto e = c.tipo->fuoriScelta(v, caricati_[i], *r)) return e;
    }
    return largo;
}

// True for either kind of Escludono rule, check box or numeric, that names both keys.
bool ModelloEditore::siEscludono(const std::string& a, const std::string& b) const {
    for (const Regola& r : def_.regole)
        if (r.tipo == Regola::Escludono &&
            std::find(r.bersagli.begin(), r.bersagli.end(), a) != r.bersagli.end() &&
            std::find(r.bersagli.begin(), r.bersagli.end(), b) != r.bersagli.end())
            return true;
    return false;
}

// Read from the top editor's image, so a sub-dialog sees the document and not the parent's copy.
// Fields that are not stored give the editor's own value.
Valore ModelloEditore::memorizzato(const std::string& chiave) const {
    const DefCampo& c = campo(chiave);
    if (!delPannello(c) || !c.tipo->haValore() || !c.tipo->memorizzato()) return valore(chiave);
    return c.tipo->carica(radice().immagine(), c.pos, indice_, contesto());
}

// The parent is owned here. conferma runs its OK afterwards, and ricaricaSu refuses to move this
// editor.
void ModelloEditore::inGenitore(std::unique_ptr<ModelloEditore> genitore) {
    genitore_ = std::move(genitore);
}

// Returns the first field error in declaration order; validaRegole runs only when every field
// passed.
std::optional<ErroreCampo> ModelloEditore::valida(UserChannel* canale) {
    // Whether each box is enabled, asked once per box (a table's box holds a field per row).
    std::unordered_map<std::string, bool> riquadri;
    auto riquadroAttivo = [&](const std::string& r) {
        auto [it, nuovo] = riquadri.try_emplace(r, false);
        if (nuovo) it->second = riquadroAbilitato(r);
        return it->second;
    };
    for (size_t i = 0; i < def_.campi.size(); ++i) {
        const DefCampo& c = def_.campi[i];
        // A field the person cannot change now is not checked: its value is the stored one.
        if (!c.tipo->haValore() || !abilitato(c) ||
            (!c.riquadro.empty() && !riquadroAttivo(c.riquadro)))
            continue;
        // The error carries no title and is not soloCampo, so it always stops OK.
        if (auto e = erroreValore(c.chiave)) return ErroreCampo{c.chiave, *e, {}};
    }
    return validaRegole(canale);
}

// One byte per footprint entry, in footprint order, masked to the covered bits. Bytes past the
// block, or in an area without bytes, read as 0, so two snapshots taken over the same footprint
// compare byte for byte.
std::vector<uint8_t> ModelloEditore::istantanea() const {
    std::vector<uint8_t> r;
    for (const auto& [dove, bits] : impronta()) {
        std::span<uint8_t> b = immagine_.blocco(dove.first);
        r.push_back(dove.second < b.size() ? uint8_t(b[dove.second] & bits) : 0);
    }
    return r;
}

std::optional<ErroreCampo> ModelloEditore::conferma(UserChannel* canale, bool tuttoONiente) {
    // A view stores nothing and reports no error.
    if (def_.soloLettura) return std::nullopt;
    std::string rifiutato;  // the field that keeps its stored value
    if (auto errore = valida(canale)) {
        // Only a soloCampo error lets OK go on, and only without tuttoONiente. That field is then
        // left at its stored value.
        if (!errore->soloCampo || tuttoONiente) return errore;
        if (canale) canale->messaggio(errore->titolo, errore->messaggio, Icona::Errore);
        rifiutato = errore->chiave;
    }
    // With SeCambiato, the snapshot is taken before the suOk actions, primaDiMemorizzare and the
    // clearing of ricostruiti write anything. Otherwise the document is marked before any write.
    bool segna = segnaModificato_ && !def_.okSenzaModifica;
    std::vector<uint8_t> prima;
    if (segna && def_.modifica == Modifica::SeCambiato)
        prima = istantanea();
    else if (segna)
        segnaModificato_();
    // These actions run before anything is stored, so the values they set are written below.
    for (const Regola& r : def_.regole)
        if (r.tipo == Regola::QuandoCambia && r.suOk) r.azione(*this);
    primaDiMemorizzare();
    // Cleared before the fields are written. Clearing afterwards would erase the bits the fields
    // just stored.
    for (const Posizione& p : def_.ricostruiti) immagine_.scrivi(p, indice_, 0);
    Contesto ctx = contesto();
    for (size_t i = 0; i < def_.campi.size(); ++i) {
        const DefCampo& c = def_.campi[i];
        // Skipped: fields of the other panel, fields without a value, fields whose kind declines
        // the value, and the refused field.
        if (!delPannello(c) || !c.tipo->haValore() || !c.tipo->daScrivere(valori_[i]) ||
            c.chiave == rifiutato)
            continue;
        // A value that fails its own check (a disabled field holding a stored value out of
        // range) is written back only as it was loaded.
        if (c.tipo->errore(valori_[i], ctx) && !abilitato(c)) continue;
        c.tipo->memorizza(immagine_, c.pos, indice_, valori_[i], ctx);
    }
    // The working copy goes back only after the fields are stored, through each kind that works on
    // it.
    if (lavoro_)
        for (const DefCampo& c : def_.campi)
            if (c.tipo->lavoraSuCopia()) c.tipo->riporta(*lavoro_, immagine_, ctx);
    // Marked only when a covered byte differs from the snapshot.
    if (segna && def_.modifica == Modifica::SeCambiato && istantanea() != prima) segnaModificato_();
    dopoMemorizzato(canale);
    // A sub-dialog stored into its parent's copy: the parent's OK takes it to the document.
    if (genitore_) return genitore_->conferma(canale, tuttoONiente);
    return std::nullopt;
}

void ModelloEditore::impostaValore(const std::string& chiave, Valore v) {
    valori_[posizione(chiave)] = std::move(v);
}

// Every other part of the value is reset to a fresh Valore before the number is set.
void ModelloEditore::impostaNumero(const std::string& chiave, int64_t numero) {
    Valore& v = valori_[posizione(chiave)];
    v = Valore{};
    v.numero = numero;
}

void ModelloEditore::impostaTesto(const std::string& chiave, const std::string& testo) {
    size_t i = posizione(chiave);
    valori_[i] = def_.campi[i].tipo->daTesto(testo, contesto());
}

// No code gives an invalid value with the default number.
void ModelloEditore::impostaCodice(const std::string& chiave, std::optional<int> codice) {
    Valore& v = valori_[posizione(chiave)];
    v = Valore{};
    if (codice) v.numero = *codice;
    v.valido = codice.has_value();
}

// The stored 64-bit number is narrowed to int.
std::optional<int> ModelloEditore::codice(const std::string& chiave) const {
    const Valore& v = valore(chiave);
    if (!v.valido) return std::nullopt;
    return int(v.numero);
}

std::string ModelloEditore::testoCampo(const std::string& chiave) const {
    return testoCampo(def_.campi[posizione(chiave)]);
}

std::string ModelloEditore::testoCampo(const DefCampo& c) const {
    const size_t i = indiceDi(c);
    return def_.campi[i].tipo->testo(valori_[i], contesto());
}

std::vector<VoceMostrata> ModelloEditore::voci(const std::string& chiave) const {
    return campo(chiave).tipo->voci(contesto());
}

std::optional<int64_t> ModelloEditore::codiceMostrato(const std::string& chiave) const {
    size_t i = posizione(chiave);
    return def_.campi[i].tipo->codiceMostrato(valori_[i], contesto());
}

// The kind's request, with its allowed kinds passed through the maschera hook.
std::optional<RichiestaScelta> ModelloEditore::richiestaScelta(const std::string& chiave) const {
    size_t i = posizione(chiave);
    const DefCampo& c = def_.campi[i];
    auto r = c.tipo->richiesta(valori_[i], contesto());
    if (r) r->maschera = maschera(c, r->maschera);
    return r;
}

// A memorizzaSubito field is written into the image at once, after marking the document. This does
// not happen in a view or on the other panel.
void ModelloEditore::rispostaScelta(const std::string& chiave, uint32_t scelto) {
    size_t i = posizione(chiave);
    const DefCampo& c = def_.campi[i];
    valori_[i] = c.tipo->risposta(scelto, valori_[i], contesto());
    if (c.memorizzaSubito && delPannello(c) && !def_.soloLettura) {
        if (segnaModificato_) segnaModificato_();
        c.tipo->memorizza(immagine_, c.pos, indice_, valori_[i], contesto());
    }
}

std::string ModelloEditore::grezzo(const std::string& chiave) const {
    return grezzo(campo(chiave));
}

// A field that is not stored shows its text, and a number shows leggi's value. Bytes show as two
// uppercase hex digits each, so {0x0A,0xFF} gives "0AFF"; buf holds two digits and the terminator.
std::string ModelloEditore::grezzo(const DefCampo& dato) const {
    const DefCampo& c = def_.campi[indiceDi(dato)];
    if (!c.tipo->memorizzato()) return testoCampo(c);
    if (c.pos.forma != Forma::Byte) return std::to_string(immagine_.leggi(c.pos, indice_));
    std::string r;
    char buf[4];
    for (uint8_t b : immagine_.byte(c.pos, indice_)) {
        std::snprintf(buf, sizeof buf, "%02X", b);
        r += buf;
    }
    return r;
}

// Writes straight into the image, leaving valori_ as it was and the document unmarked.
std::optional<std::string> ModelloEditore::impostaGrezzo(const std::string& chiave,
                                                         const std::string& t) {
    const DefCampo& c = campo(chiave);
    if (!c.tipo->memorizzato()) return std::string(kSolaLettura);
    if (c.pos.forma != Forma::Byte) {
        auto n = interoDigitato(t);
        if (!n || *n < 0 || uint64_t(*n) > c.pos.massimo())
            return messaggioIntervallo(0, int64_t(c.pos.massimo()));
        immagine_.scrivi(c.pos, indice_, uint32_t(*n));
        return std::nullopt;
    }
    std::span<uint8_t> b = immagine_.byte(c.pos, indice_);
    // The text must hold exactly two digits per byte.
    if (t.size() != 2 * b.size())
        return "Indicare " + std::to_string(b.size()) + " byte in esadecimale (" +
               std::to_string(2 * b.size()) + " cifre)";
    std::vector<uint8_t> nuovi(b.size());
    for (size_t k = 0; k < b.size(); ++k) {
        unsigned v;
        // sscanf alone would accept a space or sign such as " F", so both characters are also
        // tested. The cast keeps isxdigit away from negative chars.
        if (std::sscanf(t.substr(2 * k, 2).c_str(), "%2x", &v) != 1 ||
            !std::isxdigit(uint8_t(t[2 * k])) || !std::isxdigit(uint8_t(t[2 * k + 1])))
            return "\"" + t + "\" non è una sequenza di cifre esadecimali";
        nuovi[k] = uint8_t(v);
    }
    // Bytes are copied only after every pair parsed, so a bad digit leaves the field unchanged.
    std::copy(nuovi.begin(), nuovi.end(), b.begin());
    return std::nullopt;
}

// Covers the fields of this panel, the rebuilt words and the parent's footprint.
Impronta ModelloEditore::impronta() const {
    Impronta r;
    Contesto ctx = contesto();
    for (const DefCampo& c : def_.campi)
        if (delPannello(c)) c.tipo->impronta(r, c.pos, indice_, ctx);
    for (const Posizione& p : def_.ricostruiti) aggiungiImpronta(r, p, indice_);
    // What the parent's OK stores is stored with this one's.
    if (genitore_)
        for (const auto& [dove, bits] : genitore_->impronta()) r.segna(dove, bits);
    // The main image is one area whatever the declaration called it (Principale sorts first:
    // a footprint that does not start with it names none).
    if (r.empty() || r.begin()->first.first != Area::Principale) return r;
    // Re-marking merges a byte named both as Principale and as its effective area into one key.
    Impronta risolta;
    for (const auto& [dove, bits] : r)
        risolta.segna({areaEffettiva(dove.first, pannello().vestra), dove.second}, bits);
    return risolta;
}

// A target is disabled if any AbilitaSe rule naming it fails, so several rules combine as "all
// must hold". An unknown sorgente throws from valore.
bool ModelloEditore::spentoDaRegola(const std::string& bersaglio) const {
    for (const Regola& r : def_.regole)
        if (r.tipo == Regola::AbilitaSe &&
            std::find(r.bersagli.begin(), r.bersagli.end(), bersaglio) != r.bersagli.end() &&
            !(r.condizioneModello ? r.condizioneModello(*this) : r.condizione(valore(r.sorgente))))
            return true;
    return false;
}

// Read-only, by the field or by the editor, disables the control even when the field is active.
bool ModelloEditore::abilitato(const DefCampo& c) const {
    return !c.soloLettura && !def_.soloLettura && attivo(c);
}

bool ModelloEditore::attivo(const DefCampo& c) const {
    return delPannello(c) && !spentoDaRegola(c.chiave);
}

// A field of this panel ends the scan. A box with no fields at all is left to the rules.
bool ModelloEditore::riquadroAbilitato(const std::string& riquadro) const {
    // A box whose every field belongs to the other panel is disabled with them.
    bool delAltroPannello = false;
    for (const DefCampo& c : def_.campi) {
        if (c.riquadro != riquadro) continue;
        if (delPannello(c)) {
            delAltroPannello = false;
            break;
        }
        delAltroPannello = true;
    }
    if (delAltroPannello) return false;
    return !spentoDaRegola(riquadro);
}

// Rules run in declaration order, so a QuandoCambia action sees the values set by earlier
// Escludono rules.
void ModelloEditore::cambiato(const std::string& chiave) {
    for (const Regola& r : def_.regole) {
        if (r.tipo == Regola::Escludono &&
            std::find(r.bersagli.begin(), r.bersagli.end(), chiave) != r.bersagli.end()) {
            if (r.numerica) {
                // A number entered in one sets the others to 0.
                const Valore& v = valore(chiave);
                // With targets a and b, entering 5 in a sets b to 0. Entering 0 in a changes b
                // only with ancheZero.
                if (v.valido && (r.ancheZero || v.numero != 0))
                    for (const std::string& altra : r.bersagli)
                        if (altra != chiave) impostaNumero(altra, 0);
                continue;
            }
            // Check boxes over bit sets: the bits just set are cleared in the others (a bit
            // that was already set, even in both, is left as it is).
            int64_t nuovi = numero(chiave) & ~visti_[posizione(chiave)];
            for (const std::string& altra : r.bersagli)
                if (altra != chiave && nuovi) impostaNumero(altra, numero(altra) & ~nuovi);
            for (const std::string& b : r.bersagli) visti_[posizione(b)] = numero(b);
        }
        if (r.tipo == Regola::QuandoCambia && r.sorgente == chiave) r.azione(*this);
    }
}

std::string ModelloEditore::etichetta(const DefCampo& c) const {
    return c.idCatalogo > 0 ? testoLingua(c.didascalia, c.idCatalogo) : c.didascalia;
}

std::string ModelloEditore::titolo() const {
    return def_.idTitolo > 0 ? testoLingua(def_.titolo, def_.idTitolo) : def_.titolo;
}

const DefRiquadro* ModelloEditore::riquadro(const std::string& nome) const {
    for (const DefRiquadro& r : def_.riquadri)
        if (r.nome == nome) return &r;
    return nullptr;
}

// The box's own catalogue number is tried first, then the idRiquadri list, and otherwise the
// caption as it is.
std::string ModelloEditore::testoRiquadro(const std::string& riquadro) const {
    if (const DefRiquadro* r = this->riquadro(riquadro); r && r->idCatalogo > 0)
        return testoLingua(riquadro, r->idCatalogo);
    for (const auto& [testo, id] : def_.idRiquadri)
        if (testo == riquadro && id > 0) return testoLingua(riquadro, id);
    return riquadro;
}

}  // namespace talven::editors
