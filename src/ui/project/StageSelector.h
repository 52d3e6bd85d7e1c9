#pragma once

#include <QWidget>

#include <optional>

class QPushButton;

namespace brelmora {

class ChoiceField;
class Notice;
class ProjectProvider;

// "Giai đoạn hiện tại": moves the current project to another lifecycle stage. A move that
// crosses incomplete gates waits for "Vẫn chuyển giai đoạn" (or is dropped with "Để sau");
// gates only warn, they never block. Follows the provider's current project itself.
class StageSelector : public QWidget {
  Q_OBJECT

 public:
  explicit StageSelector(ProjectProvider& provider, QWidget* parent = nullptr);

  ChoiceField* field() const { return field_; }
  // The crossed-gate warning while a move waits for confirmation, else null.
  Notice* warning() const { return warning_; }
  QPushButton* confirmButton() const { return confirm_; }
  QPushButton* laterButton() const { return later_; }
  // The failure of the last save, else null.
  Notice* failure() const { return failure_; }
  std::optional<QString> pendingStage() const { return pending_; }

 private:
  void follow();
  void choose(const QString& stage);
  void save(const QString& stage);
  void dropPending();
  void showWarning(const QString& stage);
  void showFailure(const QString& message);

  ProjectProvider& provider_;
  ChoiceField* field_ = nullptr;
  Notice* warning_ = nullptr;
  QPushButton* confirm_ = nullptr;
  QPushButton* later_ = nullptr;
  Notice* failure_ = nullptr;
  std::optional<QString> pending_;
  bool saving_ = false;
};

}  // namespace brelmora
