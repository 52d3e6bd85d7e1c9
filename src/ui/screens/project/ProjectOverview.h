#pragma once

#include "storage/ProjectStore.h"
#include "ui/kit/KeyedList.h"
#include "ui/kit/TransientInput.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace brelmora {

class GateCards;
class StageSelector;
struct Project;
struct ScreenContext;

// One other project of this device, with "Mở dự án này".
class OtherProjectRow : public QWidget {
  Q_OBJECT

 public:
  OtherProjectRow(ScreenContext& context, const ProjectSummary& summary, QWidget* parent = nullptr);
  void setSummary(const ProjectSummary& summary);
  QPushButton* openButton() const { return open_; }

 private:
  QLabel* text_ = nullptr;
  QPushButton* open_ = nullptr;
  QLabel* error_ = nullptr;
  QString id_;
};

// The overview tab: general information with the name form and the stage selector, the
// founder's direction, the gate cards, the other projects and "+ Tạo thêm dự án". A name typed
// but not saved belongs to its project.
class ProjectOverview : public QWidget, public TransientInput {
  Q_OBJECT

 public:
  explicit ProjectOverview(ScreenContext& context, QWidget* parent = nullptr);
  ~ProjectOverview() override;

  void showProject(const Project& project);

  QLineEdit* nameInput() const { return nameInput_; }
  QPushButton* nameSaveButton() const { return nameSave_; }
  QLabel* nameStatus() const { return nameStatus_; }
  StageSelector* stageSelector() const { return stage_; }
  GateCards* gateCards() const { return gates_; }
  QWidget* otherProjects() const { return others_; }

 protected:
  void clearInput() override;

 private:
  void saveName();
  void showOtherProjects(const Project& project);

  ScreenContext& context_;
  QLineEdit* nameInput_ = nullptr;
  QPushButton* nameSave_ = nullptr;
  QLabel* nameStatus_ = nullptr;
  QString shownName_;
  QLabel* journeyLine_ = nullptr;
  StageSelector* stage_ = nullptr;
  GateCards* gates_ = nullptr;
  QWidget* others_ = nullptr;
  std::unique_ptr<KeyedList<ProjectSummary, OtherProjectRow>> otherRows_;
};

}  // namespace brelmora
