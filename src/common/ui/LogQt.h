#pragma once
// Qt's messages and the core's log (common/Log.h) in one place, and never on the terminal by
// themselves: Qt's own warnings ("QStandardPaths: XDG_RUNTIME_DIR not set...") are the
// program's business, not the person's at the terminal.
//
// The workstation: every core category becomes a Qt logging category of the same name
// ("talven.link", ...), next to the workstation's own (lcApp, lcDocumenti), so QT_LOGGING_RULES
// chooses among them all, and every Qt message goes to the log file
// ($XDG_STATE_HOME/talven/talven.log). talven-cli: Qt's messages go into the core log, which
// reaches standard error only with --verbose.

#include <QLoggingCategory>
#include <string>

#include "common/Log.h"

Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcDocumenti)

namespace talven {

// The core's messages as messages of Qt logging categories.
class DestinazioneCategorieQt : public log::Destinazione {
  public:
    void scrivi(log::Livello livello, std::string_view categoria, std::string_view testo) override;
};

// From now on every Qt message is a line of the file at `percorso` (rotated past 1 MiB): time,
// level, category, text. False when the file cannot be written; Qt's messages are then dropped.
bool messaggiQtNelFile(const std::string& percorso);
// "<state folder>/talven.log".
std::string percorsoLogWorkstation();

// From now on every Qt message goes into the core log, under its own category.
void messaggiQtNelLog();

}  // namespace talven
