#pragma once

#include <QString>

namespace brelmora {

// Version text recorded in project archives and printed by the command-line tool.
QString appVersion();

// "Brelmora": the short product name.
QString productShortName();

// "Brelmora Studio Pro": the desktop edition's full name, used for the window title.
QString productFullName();

}  // namespace brelmora
