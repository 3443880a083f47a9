// Texts: names and other fixed texts, group sets as text, user codes, telephone numbers, digit
// strings and IP addresses.

#include <cctype>
#include <vector>

#include "editors/pattern/TipiBase.h"
#include "text/CampiTesto.h"
#include "text/Codici.h"
#include "text/Cp1252.h"
#include "text/Gruppi.h"
#include "text/IndirizzoIp.h"
#include "text/Lingua.h"
#include "text/Telefoni.h"

namespace talven::editors {

namespace {

// Refusals of texts given on the command line.
constexpr const char* kCarattereNonAmmesso = "Carattere non ammesso nel campo";
constexpr const char* kCodiceNonValido =
    "Il codice utente digitato non è valido: da 4 a 8 cifre, o vuoto per nessun codice";

size_t caratteriUtf8(std::string_view s) {
    size_t n = 0;
    for (char ch : s)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

// A fixed text of the field's width, Windows-1252 in the image: shown as stored, stored cut
// to the width and padded.
class Nome : public TipoTestuale {
  public:
    Nome(size_t larghezza, bool maiuscole, char riempimento)
        : larghezza_(larghezza), maiuscole_(maiuscole), riempimento_(riempimento) {}
    int lunghezzaMassima() const override { return int(larghezza_); }
    bool soloMaiuscole() const override { return maiuscole_; }
    std::string suggerimento() const override { return kNotaCaratteriNome; }

    Valore carica(const Immagine& img, const Posizione& p, int i, const Contesto&) const override {
        std::span<uint8_t> b = img.byte(p, i);
        Valore v;
        v.testo = testoDaCampo(b.data(), b.size());
        if (riempimento_ != ' ') {
            size_t fine = v.testo.find_last_not_of(riempimento_);
            v.testo.erase(fine == std::string::npos ? 0 : fine + 1);
        }
        return v;
    }
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto&) const override {
        std::span<uint8_t> b = img.byte(p, i);
        campoDaTesto(v.testo, b.data(), b.size());
        if (riempimento_ != ' ')
            for (size_t k = caratteriUtf8(v.testo); k < b.size(); ++k) b[k] = uint8_t(riempimento_);
    }

  protected:
    std::optional<std::string> rifiuta(const std::string& t, const Contesto& c) const override {
        // The image holds Windows-1252: a character it has not would be stored as "?".
        if (c.rigoroso && cp1252ToUtf8(utf8ToCp1252(t)) != t)
            return std::string(kCarattereNonAmmesso);
        return std::nullopt;
    }

  private:
    size_t larghezza_;
    bool maiuscole_;
    char riempimento_;
};

class Gruppi : public TipoTestuale {
  public:
    int lunghezzaMassima() const override { return 32; }
    bool soloMaiuscole() const override { return true; }

  protected:
    // The dialog passes over what is not a group's letter; the command line refuses it.
    std::optional<std::string> rifiuta(const std::string& t, const Contesto& c) const override {
        if (!c.rigoroso) return std::nullopt;
        for (char ch : t)
            if (ch != '-' && ch != ' ' && lettereGruppi.find(ch) == std::string_view::npos)
                return std::string(kCarattereNonAmmesso) + ": \"" + std::string(1, ch) + "\"";
        return std::nullopt;
    }

  public:
    Valore carica(const Immagine& img, const Posizione& p, int i, const Contesto&) const override {
        Valore v;
        v.testo = testoGruppi(img.leggi(p, i));
        return v;
    }
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto&) const override {
        img.scrivi(p, i, gruppiDaTesto(v.testo));
    }
};

// A user code and the keys enrolled under it. The code itself is never shown: the field shows
// "assente", the key ("Tagrakey", on Korval "Tessel") or "Presente". Typing 4 to 8 digits sets a
// new code and forgets the keys enrolled under the old one; any other text (what is shown, a
// malformed code) keeps the stored code and its keys.
class CodiceUtente : public TipoTestuale {
  public:
    explicit CodiceUtente(Posizione livelli) : livelli_(livelli) {}
    int lunghezzaMassima() const override { return 8; }

    Valore carica(const Immagine& img, const Posizione& p, int i,
                  const Contesto& c) const override {
        Valore v;
        v.numero = img.leggi(p, i);
        v.testo =
            testoStatoCodice(statoCodice(uint32_t(v.numero), img.leggi(livelli_, i), c.pannello));
        return v;
    }
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto& c) const override {
        auto codice = codiceDigitato(v.testo, c.pannello);
        if (!codice) return;
        img.scrivi(p, i, *codice);
        img.scrivi(livelli_, i, img.leggi(livelli_, i) & ~bitChiavi(c.pannello));
    }
    void impronta(Impronta& impronta, const Posizione& p, int i, const Contesto& c) const override {
        aggiungiImpronta(impronta, p, i);
        aggiungiImpronta(impronta, livelli_.bits(bitChiavi(c.pannello)), i);
    }

  protected:
    // The dialog keeps the stored code when the text is no code (what it shows among them);
    // the command line refuses a text that is neither a code, nor empty, nor what it shows.
    std::optional<std::string> rifiuta(const std::string& t, const Contesto& c) const override {
        if (!c.rigoroso || codiceDigitato(t, c.pannello) || testoDiStato(t) ||
            (t.empty() && !c.pannello.vestra))
            return std::nullopt;
        return std::string(kCodiceNonValido);
    }

  private:
    static std::string testoStatoCodice(StatoCodice s) {
        switch (s) {
            case StatoCodice::Assente:
                return testoLingua(kAssente, 583);
            case StatoCodice::Tagra:
                return testoLingua(kTagra, 738);
            case StatoCodice::Tessel:
                return testoLingua(kTessel, 790);
            case StatoCodice::Presente:
                break;
        }
        return testoLingua(kPresente, 582);
    }

  public:
    static constexpr const char* kPresente = "Presente";
    static constexpr const char* kAssente = "assente";
    static constexpr const char* kTagra = "Tagrakey";
    static constexpr const char* kTessel = "Tessel";

    // What the field shows instead of a code, in either language.
    static bool testoDiStato(std::string_view testo) {
        for (auto [italiano, id] :
             {std::pair{kPresente, 582}, {kAssente, 583}, {kTagra, 738}, {kTessel, 790}})
            if (testo == italiano || testo == testoCatalogo(id)) return true;
        return false;
    }

  private:
    Posizione livelli_;
};

class Telefono : public TipoTestuale {
  public:
    explicit Telefono(bool comunicatore) : comunicatore_(comunicatore) {}
    int lunghezzaMassima() const override { return 20; }
    Valore carica(const Immagine& img, const Posizione& p, int i, const Contesto&) const override {
        const uint8_t* b = img.byte(p, i).data();
        Valore v;
        v.testo = comunicatore_ ? testoNumeroComunicatore(b) : testoNumero20(b);
        // Digits are shown without the empty nibbles at their end.
        if (v.testo.find_first_not_of("0123456789-") == std::string::npos) {
            size_t fine = v.testo.find_last_not_of('-');
            v.testo.erase(fine == std::string::npos ? 0 : fine + 1);
        }
        return v;
    }
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto&) const override {
        uint8_t* b = img.byte(p, i).data();
        if (comunicatore_)
            numeroComunicatoreDaTesto(v.testo, b);
        else
            numeroDaTesto20(v.testo, b);
    }

  protected:
    // Separators between the digits are passed over, as the panel keeps digits only; a letter
    // or a "+" would be lost, so the command line refuses them. The communicator's own forms
    // ("IP a.b.c.d", a text from J to O) are taken as they are.
    std::optional<std::string> rifiuta(const std::string& t, const Contesto& c) const override {
        if (!c.rigoroso) return std::nullopt;
        if (comunicatore_ && (t.starts_with("IP") || (!t.empty() && t[0] >= 'J' && t[0] <= 'O')))
            return std::nullopt;
        for (char ch : t)
            if ((ch < '0' || ch > '9') &&
                std::string_view(" -/.()").find(ch) == std::string_view::npos)
                return std::string(kCarattereNonAmmesso) + ": \"" + std::string(1, ch) + "\"";
        return std::nullopt;
    }

  private:
    bool comunicatore_;
};

// Packed decimal digits, two per byte, low nibble first: exactly 2 × width digits, or an empty
// text for "none" (every byte 0xFF); any other text keeps the stored bytes.
class Cifre : public TipoTestuale {
  public:
    explicit Cifre(size_t larghezza) : larghezza_(larghezza) {}
    int lunghezzaMassima() const override { return int(2 * larghezza_); }
    Valore carica(const Immagine& img, const Posizione& p, int i, const Contesto&) const override {
        Valore v;
        bool vuoto = true;
        for (uint8_t b : img.byte(p, i)) {
            v.testo += char(0x30 + (b & 0x0F));
            v.testo += char(0x30 + (b >> 4));
            vuoto = vuoto && b == 0xFF;
        }
        if (vuoto) v.testo.clear();
        return v;
    }
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto&) const override {
        std::span<uint8_t> b = img.byte(p, i);
        if (v.testo.empty()) {
            std::fill(b.begin(), b.end(), uint8_t(0xFF));
            return;
        }
        if (v.testo.size() != 2 * b.size()) return;
        for (char ch : v.testo)
            if (ch < '0' || ch > '9') return;
        for (size_t k = 0; k < b.size(); ++k)
            b[k] = uint8_t((v.testo[2 * k] - '0') | ((v.testo[2 * k + 1] - '0') << 4));
    }

  protected:
    // Any other text keeps the stored digits in the dialog; the command line refuses it.
    std::optional<std::string> rifiuta(const std::string& t, const Contesto& c) const override {
        if (!c.rigoroso || t.empty() ||
            (t.size() == 2 * larghezza_ && t.find_first_not_of("0123456789") == std::string::npos))
            return std::nullopt;
        return "Immettere " + std::to_string(2 * larghezza_) + " cifre, o nessuna.";
    }

  private:
    size_t larghezza_;
};

// ASCII hexadecimal digits, one per byte: "a"-"f" stored as capitals, anything else as "0";
// a text shorter than the field stores "0" in every byte.
class CifreEsadecimali : public TipoTestuale {
  public:
    explicit CifreEsadecimali(size_t larghezza) : larghezza_(larghezza) {}
    int lunghezzaMassima() const override { return int(larghezza_); }
    bool soloMaiuscole() const override { return true; }
    Valore carica(const Immagine& img, const Posizione& p, int i, const Contesto&) const override {
        Valore v;
        for (uint8_t b : img.byte(p, i)) v.testo += std::isprint(b) ? char(b) : '?';
        return v;
    }
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto&) const override {
        std::span<uint8_t> b = img.byte(p, i);
        bool corto = v.testo.size() < b.size();
        for (size_t k = 0; k < b.size(); ++k) {
            char ch = !corto && k < v.testo.size() ? char(std::toupper(uint8_t(v.testo[k]))) : '0';
            b[k] = std::isxdigit(uint8_t(ch)) ? uint8_t(ch) : uint8_t('0');
        }
    }

  protected:
    // The dialog turns what is no hexadecimal digit, or a short text, into zeros; the command
    // line refuses it.
    std::optional<std::string> rifiuta(const std::string& t, const Contesto& c) const override {
        if (!c.rigoroso || (t.size() == larghezza_ &&
                            t.find_first_not_of("0123456789ABCDEF") == std::string::npos))
            return std::nullopt;
        return "Immettere " + std::to_string(larghezza_) + " cifre esadecimali (0-9, A-F).";
    }

  private:
    size_t larghezza_;
};

class IndirizzoIp : public TipoTestuale {
  public:
    int lunghezzaMassima() const override { return 15; }
    Valore carica(const Immagine& img, const Posizione& p, int i, const Contesto&) const override {
        const uint8_t* b = img.byte(p, i).data();
        Valore v;
        v.testo = testoIndirizzo(uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 |
                                 b[3]);
        return v;
    }
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto&) const override {
        uint32_t a = *indirizzoDaTesto(v.testo);
        std::span<uint8_t> b = img.byte(p, i);
        for (int k = 0; k < 4; ++k) b[size_t(k)] = uint8_t(a >> (24 - 8 * k));
    }

  protected:
    std::optional<std::string> rifiuta(const std::string& t, const Contesto&) const override {
        if (indirizzoDaTesto(t)) return std::nullopt;
        return std::string(kIndirizzoIpNonValido);
    }
};

Posizione comeByte(Posizione p) {
    p.forma = Forma::Byte;
    return p;
}

}  // namespace

DefCampo nome(std::string chiave, Posizione pos, std::string didascalia, int id) {
    return campoDi(std::move(chiave), std::make_shared<Nome>(pos.larghezza, false, ' '),
                   comeByte(pos), std::move(didascalia), id);
}

DefCampo testoMaiuscolo(std::string chiave, Posizione pos, std::string didascalia, int id,
                        char riempimento) {
    return campoDi(std::move(chiave), std::make_shared<Nome>(pos.larghezza, true, riempimento),
                   comeByte(pos), std::move(didascalia), id);
}

DefCampo gruppi(std::string chiave, Posizione pos, std::string didascalia, int id) {
    return campoDi(std::move(chiave), std::make_shared<Gruppi>(), pos, std::move(didascalia), id);
}

StatoCodice statoCodice(uint32_t codice, uint32_t livelli, const Pannello& p) {
    if (codice == kNessunCodice) return StatoCodice::Assente;
    if (livelli & kBitTagra) return StatoCodice::Tagra;
    if (!p.vestra && (livelli & kBitTessel)) return StatoCodice::Tessel;
    return StatoCodice::Presente;
}

uint32_t bitChiavi(const Pannello& p) {
    return p.vestra ? kBitTagra : kBitTagra | kBitTessel;
}

std::optional<uint32_t> codiceDigitato(std::string_view testo, const Pannello& p) {
    // What the field shows, in either language, is no code.
    if (CodiceUtente::testoDiStato(testo)) return std::nullopt;
    if (testo.empty() && p.vestra) return std::nullopt;
    return codiceDaTesto(testo);
}

DefCampo codiceUtente(std::string chiave, Posizione pos, std::string didascalia, int id,
                      Posizione livelli) {
    return campoDi(std::move(chiave), std::make_shared<CodiceUtente>(livelli), pos,
                   std::move(didascalia), id);
}

DefCampo telefono(std::string chiave, Posizione pos, std::string didascalia, int id,
                  bool comunicatore) {
    return campoDi(std::move(chiave), std::make_shared<Telefono>(comunicatore),
                   comeByte(byteA(pos.offset, kByteNumeroTelefono, pos.passo).in(pos.area)),
                   std::move(didascalia), id);
}

DefCampo cifre(std::string chiave, Posizione pos, std::string didascalia, int id) {
    return campoDi(std::move(chiave), std::make_shared<Cifre>(pos.larghezza), comeByte(pos),
                   std::move(didascalia), id);
}

DefCampo cifreEsadecimali(std::string chiave, Posizione pos, std::string didascalia, int id) {
    return campoDi(std::move(chiave), std::make_shared<CifreEsadecimali>(pos.larghezza),
                   comeByte(pos), std::move(didascalia), id);
}

DefCampo indirizzoIp(std::string chiave, Posizione pos, std::string didascalia, int id) {
    Posizione p = comeByte(pos);
    p.larghezza = 4;
    return campoDi(std::move(chiave), std::make_shared<IndirizzoIp>(), p, std::move(didascalia),
                   id);
}

}  // namespace talven::editors
