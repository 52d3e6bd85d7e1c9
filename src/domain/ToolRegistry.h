#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace brelmora {

// One planning tool: a stable id such as "finance.runway", its title, summary and screen path.
struct ToolEntry {
  QString id;
  QString title;
  QString summary;
  QString route;
};

// Every planning tool, in the order the tools hub lists them.
const QList<ToolEntry>& toolRegistry();

// The route of a tool; none for an empty or unknown id.
std::optional<QString> toolRoute(const QString& toolId);

// The title of a tool, or the id itself when it is unknown.
QString toolTitle(const QString& toolId);

// Where a gate item leads: its tool's route, else the project page at the item's anchor.
QString gateItemLink(const QString& itemId, const std::optional<QString>& toolId);

}  // namespace brelmora
