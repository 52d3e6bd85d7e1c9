#pragma once

#include "ui/kit/ShownProject.h"
#include "ui/shell/Screen.h"

#include <memory>

class QStackedWidget;

namespace brelmora {

class LoadErrorView;
class ProjectProvider;
struct Project;

// Base of every screen that shows the current project. It follows the provider: while loading
// it shows only "Đang mở dự án…", after a failed load the load-error screen, without a current
// project the screen's own prompt, and otherwise the screen's content, built once and then
// refreshed for each new version of the document. When another project replaces the shown one,
// the transient input in the content (see TransientInput) is reset before the refresh.
class ProjectScreen : public Screen {
  Q_OBJECT

 public:
  explicit ProjectScreen(ScreenContext& context, QWidget* parent = nullptr);

  enum class View { Loading, LoadError, NoProject, Content };
  View view() const { return view_; }

 protected:
  // Builds the screen's widgets; called once, the first time there is a project.
  virtual QWidget* createContent() = 0;
  // Shows a version of the current document; called after createContent and on every change.
  virtual void refresh(const Project& project) = 0;
  // What the screen shows without a current project. The default invites the user to start.
  virtual QWidget* createNoProjectView();
  // The sentence of the default prompt.
  virtual QString noProjectText() const;

  ProjectProvider& provider() const;
  // The current document; null outside the content view.
  const Project* project() const;
  // The same, shared: the version being shown.
  std::shared_ptr<const Project> shownProject() const { return shown_; }

  // Call at the end of the subclass constructor (content creation is virtual).
  void follow();

 private:
  void update();
  void setView(View view, QWidget* widget);

  QStackedWidget* stack_ = nullptr;
  QWidget* loading_ = nullptr;
  LoadErrorView* error_ = nullptr;
  QString errorMessage_;
  QWidget* noProject_ = nullptr;
  QWidget* content_ = nullptr;
  std::shared_ptr<const Project> shown_;
  ShownProject shownProject_;
  View view_ = View::Loading;
};

}  // namespace brelmora
