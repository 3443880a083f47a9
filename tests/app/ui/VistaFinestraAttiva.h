#pragma once
// The main view of the main frame's active window (its first pane when it is split), or nullptr
// when no window is open.

#include "app/ui/CChildFrame.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/CMainView.h"

namespace talven::test {

inline CMainView* vistaFinestraAttiva(CMainFrame& f) {
    return f.finestraAttiva() ? f.finestraAttiva()->findChild<CMainView*>() : nullptr;
}

}  // namespace talven::test
