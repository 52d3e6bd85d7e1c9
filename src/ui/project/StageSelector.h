#pragma once

#include "ui/kit/ShownProject.h"
#include "ui/kit/TransientInput.h"

#include <QStringList>
#include <QWidget>

#include <optional>

class QPushButton;

namespace brelmora {

class ChoiceField;
class Notice;
class ProjectProvider;
struct Project;

// "Giai đoạn hiện tại": moves the current project to another lifecycle stage. A move that
// crosses incomplete gates waits for "Vẫn chuyển giai đoạn" (or is dropped with "Để sau");
// gates only warn, they never block. Follows the provider's current project itself: a waiting
// move belongs to its project and goes when another project is shown; a new version of the same
// project recounts the warning.
class StageSelector : public QWidget, public TransientInput {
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
  std::optional<QString> pendingStage() const;

 protected:
  void clearInput() override;

 private:
  // A move waiting for confirmation, with the project it was chosen for.
  struct Pending {
    QString projectId;
    QString stage;
  };

  void follow();
  void showStage();
  void recount(const Project& project);
  void choose(const QString& stage);
  void save(const QString& stage);
  void dropPending();
  void showWarning(const QString& stage, const QStringList& gateLines);
  void showFailure(const QString& message);

  ProjectProvider& provider_;
  ChoiceField* field_ = nullptr;
  Notice* warning_ = nullptr;
  QPushButton* confirm_ = nullptr;
  QPushButton* later_ = nullptr;
  Notice* failure_ = nullptr;
  std::optional<Pending> pending_;
  QStringList gateLines_;  // the warning's lines about crossed gates, as shown
  bool saving_ = false;
  ShownProject shown_;
};

}  // namespace brelmora
