#pragma once

#include <QPushButton>

namespace brelmora {

class Navigator;

enum class LinkStyle { Link, Primary, Secondary };

// A button that goes to an address inside the application.
class LinkButton : public QPushButton {
  Q_OBJECT

 public:
  LinkButton(const QString& text, const QString& target, Navigator& navigator,
             LinkStyle style = LinkStyle::Link, QWidget* parent = nullptr);
  QString target() const { return target_; }

 private:
  QString target_;
};

}  // namespace brelmora
