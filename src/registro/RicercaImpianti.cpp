#include "registro/RicercaImpianti.h"

namespace talven {

namespace {

// The index's tokenizer splits words at ASCII punctuation and blanks and keeps every other
// byte (letters with accents come as UTF-8 bytes of 0x80 and above), so the query splits the
// same way: a word typed with a comma or a dot still finds the words the index holds.
bool separatore(unsigned char c) {
    return c < 0x80 &&
           !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
}

}  // namespace

std::string interrogazioneRicerca(std::string_view testo) {
    std::string q;
    size_t i = 0;
    while (i < testo.size()) {
        while (i < testo.size() && separatore(static_cast<unsigned char>(testo[i]))) ++i;
        const size_t inizio = i;
        while (i < testo.size() && !separatore(static_cast<unsigned char>(testo[i]))) ++i;
        if (i == inizio) continue;
        if (!q.empty()) q += ' ';
        // Separators never reach a word, so no quote needs doubling inside it.
        q += '"';
        q.append(testo.substr(inizio, i - inizio));
        q += "\"*";
    }
    return q;
}

}  // namespace talven
