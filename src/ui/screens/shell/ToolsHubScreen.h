#pragma once

#include "ui/shell/Screen.h"

#include <QStringList>

namespace brelmora {

struct ToolEntry;

// One group of the tools hub: a heading and the tool-id prefixes it gathers.
struct ToolGroup {
  QString heading;
  QStringList prefixes;
};

const QList<ToolGroup>& toolHubGroups();
// The tools of a group, in registry order; the backup tool has its own card instead.
QList<ToolEntry> toolsInGroup(const ToolGroup& group);

// "/tools": every planning tool by group, the studio tools, the game and backup cards.
class ToolsHubScreen : public Screen {
  Q_OBJECT

 public:
  explicit ToolsHubScreen(ScreenContext& context, QWidget* parent = nullptr);

 private:
  void addGroup(const QString& heading, QWidget* content);
};

}  // namespace brelmora
