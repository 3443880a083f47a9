#include "text/Impaginazione.h"

#include <algorithm>

namespace talven {

namespace {

bool inizioCarattere(char c) {
    return (uint8_t(c) & 0xC0) != 0x80;
}

}  // namespace

std::vector<std::string> spezzaRiga(const std::string& testo, const EntraInRiga& entra) {
    if (!entra || entra(testo)) return {testo};
    std::vector<std::string> pezzi;
    std::string resto = testo;
    while (!resto.empty()) {
        if (entra(resto)) {
            pezzi.push_back(std::move(resto));
            break;
        }
        // Where each character starts; the longest head of whole characters that fits, and at
        // least one character, so that even a page narrower than a letter moves on.
        std::vector<size_t> confini;
        for (size_t i = 1; i < resto.size(); ++i)
            if (inizioCarattere(resto[i])) confini.push_back(i);
        size_t basso = 0, alto = confini.size();  // confini[k - 1] for k in (basso, alto]
        while (basso < alto) {
            const size_t k = (basso + alto + 1) / 2;
            if (entra(std::string_view(resto).substr(0, confini[k - 1])))
                basso = k;
            else
                alto = k - 1;
        }
        size_t taglio =
            basso == 0 ? (confini.empty() ? resto.size() : confini[0]) : confini[basso - 1];
        // Between words when a blank falls within the head.
        const size_t spazio = resto.rfind(' ', taglio);
        const size_t primoPieno = resto.find_first_not_of(' ');
        if (spazio != std::string::npos && spazio > primoPieno) taglio = spazio;
        std::string pezzo = resto.substr(0, taglio);
        pezzo.erase(pezzo.find_last_not_of(' ') + 1);
        pezzi.push_back(std::move(pezzo));
        const size_t dopo = resto.find_first_not_of(' ', taglio);
        resto = dopo == std::string::npos ? std::string() : resto.substr(dopo);
    }
    return pezzi;
}

std::string piedePagina(const std::string& nome, int pagina, int pagine, const EntraInRiga& entra) {
    const std::string numeri = "Pagina " + std::to_string(pagina) + " di " + std::to_string(pagine);
    std::string testo = nome.substr(0, nome.find_last_not_of(' ') + 1);
    for (;;) {
        std::string piede = testo.empty() ? numeri : testo + "   " + numeri;
        if (testo.empty() || !entra || entra(piede)) return piede;
        // One character less of the name, a whole UTF-8 character at a time.
        while (!testo.empty() && !inizioCarattere(testo.back())) testo.pop_back();
        if (!testo.empty()) testo.pop_back();
        testo.erase(testo.find_last_not_of(' ') + 1);
    }
}

Impaginatore::Impaginatore(FormatoPagina formato, std::string piede)
    : formato_(std::move(formato)), piede_(std::move(piede)) {
    const int minimo = kMinimoRighePagina - (piede_.empty() ? 1 : 0);
    formato_.righe = std::max(formato_.righe, minimo);
    righeCorpo_ = formato_.righe - (piede_.empty() ? 0 : 1);
    pagine.emplace_back();
}

std::vector<Pagina> Impaginatore::chiudi() {
    if (!piede_.empty()) {
        const int m = int(pagine.size());
        for (int n = 0; n < m; ++n)
            pagine[size_t(n)].righe.push_back(
                {formato_.righe, piedePagina(piede_, n + 1, m, formato_.entra)});
    }
    return std::move(pagine);
}

void Impaginatore::disegna(std::string testo) {
    if (paginaDaAprire_) {
        pagine.emplace_back();
        paginaDaAprire_ = false;
    }
    pagine.back().righe.push_back({prossima_, std::move(testo)});
}

void Impaginatore::riga(const std::string& testo) {
    for (std::string& pezzo : spezzaRiga(testo, formato_.entra)) {
        disegna(std::move(pezzo));
        avanza();
    }
}

// An advance beyond the last line ends the page. The next page is opened only when a line is
// drawn on it, so that a listing that exactly fills its last page adds no blank sheet.
void Impaginatore::avanza() {
    if (++prossima_ > righeCorpo_) {
        paginaDaAprire_ = true;
        prossima_ = 1;
    }
}

void Impaginatore::riquadro(int righe, int figura) {
    righe = std::clamp(righe, 1, righeCorpo_);
    if (righe > righeRestanti()) {
        paginaDaAprire_ = true;
        prossima_ = 1;
    }
    if (paginaDaAprire_) {
        pagine.emplace_back();
        paginaDaAprire_ = false;
    }
    pagine.back().riquadri.push_back({prossima_, righe, figura});
    for (int k = 0; k < righe; ++k) avanza();
}

int Impaginatore::righeRestanti() const {
    return paginaDaAprire_ ? righeCorpo_ : righeCorpo_ - prossima_ + 1;
}

std::string testoPagine(const std::vector<Pagina>& pagine) {
    std::string out;
    for (size_t k = 0; k < pagine.size(); ++k) {
        if (k > 0) out += '\f';
        int riga = 0;
        for (const auto& r : pagine[k].righe) {
            for (; riga < r.riga; ++riga) out += '\n';
            out += r.testo;
            out += '\n';
            riga = r.riga + 1;
        }
    }
    return out;
}

}  // namespace talven
