#pragma once
// Printed pages of lines, for the event printout and the programming listings: line k of a page
// is drawn at y = k x line height, and a line wider than the page goes on over the next lines of
// the page (cut at a blank where one fits, inside a word only when the word alone is wider), so
// nothing is ever clipped at the right edge. A printer or a text writer renders the pages; this
// code only places the lines.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace talven {

struct RigaStampata {
    int riga;  // line number on the page; line k is drawn at y = k * line height
    std::string testo;
};

// Room a page leaves for something drawn rather than written (a chart, a table): `righe` lines
// from line `riga`; `figura` tells the drawer which.
struct Riquadro {
    int riga;
    int righe;
    int figura;
};

struct Pagina {
    std::vector<RigaStampata> righe;
    std::vector<Riquadro> riquadri;
};

// The smallest printed page: a header, the first line after it and the page's footer.
inline constexpr int kMinimoRighePagina = 4;

// Whether a text fits the width of the page (the printer measures it in its own font).
using EntraInRiga = std::function<bool(std::string_view)>;

// What a page holds: its number of lines and, when the width matters, the width test (without
// one every line fits, as in a text file).
struct FormatoPagina {
    FormatoPagina(int righe = 60, EntraInRiga entra = {}) : righe(righe), entra(std::move(entra)) {}
    int righe;
    EntraInRiga entra;
};

// The pieces of `testo` that each fit the width, in order; the blanks where it was cut are
// dropped. A text that fits is one piece; an empty text is one empty piece.
std::vector<std::string> spezzaRiga(const std::string& testo, const EntraInRiga& entra);

// The last line of every page of a printout, so that a loose page can be told apart: what the
// printout is of (a system name, a document's name), then "Pagina n di m". The name is cut where
// the line would not fit the page.
std::string piedePagina(const std::string& nome, int pagina, int pagine, const EntraInRiga& entra);

// Lays lines on pages of `formato.righe` lines (raised to kMinimoRighePagina when smaller, one
// less without a footer). There is always a first page; the first free line is 1. With a footer
// name, the last line of each page is the footer (piedePagina) and the body has one line less.
class Impaginatore {
  public:
    explicit Impaginatore(FormatoPagina formato, std::string piede = {});

    // Writes `testo` at the next free line and advances, once per piece when it has to be
    // wrapped.
    void riga(const std::string& testo);
    // Leaves the next free line empty.
    void avanza();
    // Keeps `righe` lines (at most a page) for figure `figura`, on the next page when they do not
    // fit under the lines already on this one.
    void riquadro(int righe, int figura);
    // The lines left on the current page from the next free one; a whole page once it is full.
    int righeRestanti() const;
    // The lines of a page that take text and figures (the footer apart).
    int righePerPagina() const { return righeCorpo_; }
    // The pages, each with its footer now that their number is known.
    std::vector<Pagina> chiudi();

    std::vector<Pagina> pagine;

  private:
    void disegna(std::string testo);

    FormatoPagina formato_;
    std::string piede_;
    int righeCorpo_;
    int prossima_ = 1;
    bool paginaDaAprire_ = false;
};

// The pages as text: every line from line 0 to the last one drawn, blank where nothing is drawn,
// and a form feed between pages.
std::string testoPagine(const std::vector<Pagina>& pagine);

}  // namespace talven
