#pragma once

#include <QWidget>

namespace brelmora {

class Notice;

// What a project-bound screen shows when the stored projects could not be loaded.
class LoadErrorView : public QWidget {
  Q_OBJECT

 public:
  explicit LoadErrorView(const QString& userMessage, QWidget* parent = nullptr);
  Notice* notice() const { return notice_; }

 private:
  Notice* notice_;
};

}  // namespace brelmora
