#pragma once

#include "ui/shell/Routes.h"
#include "ui/shell/ScreenContext.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace brelmora {

// Base of every screen shown in the shell's main region. A screen builds its widgets once; when
// the address changes but still names the same screen (another tab, a fragment), the shell
// calls showLocation instead of building a new one.
class Screen : public QWidget {
  Q_OBJECT

 public:
  explicit Screen(ScreenContext& context, QWidget* parent = nullptr);

  virtual void showLocation(const RouteMatch& match);

 protected:
  ScreenContext& context() const { return context_; }
  Navigator& navigator() const { return *context_.navigator; }
  // The screen's vertical layout, with the page margins.
  QVBoxLayout* page() const { return page_; }
  // Adds a page heading (and an optional intro line) to the layout.
  void addHeading(const QString& heading, const QString& intro = {});

 private:
  ScreenContext& context_;
  QVBoxLayout* page_;
};

// Builds the screen for a matched route; returns null when the route names nothing (an unknown
// project tab), which shows the not-found screen.
using ScreenFactory = std::function<Screen*(ScreenContext&, const RouteMatch&)>;

// Which route patterns have screens. Routes without one show the not-found screen.
class ScreenRegistry {
 public:
  void add(const QString& pattern, ScreenFactory factory);
  bool contains(const QString& pattern) const { return factories_.contains(pattern); }
  Screen* create(ScreenContext& context, const RouteMatch& match) const;

 private:
  QHash<QString, ScreenFactory> factories_;
};

}  // namespace brelmora
