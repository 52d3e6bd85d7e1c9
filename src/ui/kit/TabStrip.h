#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QPushButton;

namespace brelmora {

class Navigator;
struct Location;

struct TabSpec {
  QString id;
  QString label;
};

// One segmented row of tabs. The selection lives in the address's "muc" parameter: choosing the
// default tab removes it, another tab sets it, and either replaces the current history entry.
// Left and Right move the selection (wrapping) and the focus; only the selected tab is in the
// Tab order.
class TabStrip : public QWidget {
  Q_OBJECT

 public:
  static constexpr auto kQueryKey = u"muc";

  TabStrip(QList<TabSpec> tabs, const QString& defaultId, QWidget* parent = nullptr);

  // Follows the navigator's address from now on and writes the user's choices to it.
  void bindTo(Navigator& navigator);
  // For tabs that are addresses of their own: choosing a tab replaces the address with
  // pathOf(id) instead of setting "muc". The screen behind the new address selects its tab.
  void bindToPaths(Navigator& navigator, std::function<QString(const QString&)> pathOf);

  QString currentId() const { return current_; }
  QString defaultId() const { return default_; }
  const QList<TabSpec>& tabs() const { return tabs_; }
  QPushButton* button(const QString& id) const;

  // Selects from an address: an absent or unknown "muc" selects the default tab.
  void showLocation(const Location& location);

 signals:
  void currentChanged(const QString& id);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void select(const QString& id);
  void choose(const QString& id);  // a user's choice: select and update the address

  QList<TabSpec> tabs_;
  QString default_;
  QString current_;
  QList<QPushButton*> buttons_;
  Navigator* navigator_ = nullptr;
  std::function<QString(const QString&)> pathOf_;
};

}  // namespace brelmora
