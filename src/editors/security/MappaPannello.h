#pragma once
// The layout both main images share (model/MappaImmagine.h), for the panel an editor is built for.

#include "editors/pattern/Immagine.h"
#include "model/MappaImmagine.h"

namespace talven::editors {

inline const MappaComune& mappaPannello(const Pannello& p) {
    return p.vestra ? kMappaVestra : kMappaKorval;
}

}  // namespace talven::editors
