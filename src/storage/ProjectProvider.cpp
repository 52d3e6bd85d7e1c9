#include "storage/ProjectProvider.h"

#include "domain/project/ProjectJson.h"
#include "storage/Preferences.h"

#include <QCoreApplication>
#include <QEventLoop>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

QString currentProjectKey() {
  return QString::fromLatin1(CURRENT_PROJECT_KEY);
}

}  // namespace

ProjectProvider::ProjectProvider(std::shared_ptr<ProjectStore> store, Preferences& preferences,
                                 QObject* parent)
    : QObject(parent), store_(std::move(store)), preferences_(preferences) {
  worker_.setMaxThreadCount(1);
  worker_.setExpiryTimeout(-1);
}

ProjectProvider::~ProjectProvider() {
  worker_.waitForDone();
}

void ProjectProvider::start() {
  enqueueLoad(std::nullopt);
}

ProjectProvider::LoadResult ProjectProvider::load(const std::optional<QString>& wanted) {
  LoadResult result;
  result.projects = store_->list();
  // The wanted project is read even when the list left it out: an unreadable stored project
  // raises CORRUPT_RECORD here, so the user learns that the project they were working on is
  // damaged instead of silently seeing another one. A missing one falls back to the newest.
  std::optional<Project> chosen;
  if (wanted) chosen = store_->get(*wanted);
  if (!chosen && !result.projects.isEmpty()) chosen = store_->get(result.projects.first().id);
  if (chosen) result.project = std::make_shared<const Project>(std::move(*chosen));
  queueCurrent_ = result.project;
  return result;
}

void ProjectProvider::publishLoad(const LoadResult* result, std::exception_ptr error) {
  if (error) {
    loadError_ = error;
    status_ = Status::Error;
  } else {
    projects_ = result->projects;
    project_ = result->project;
    loadError_ = nullptr;
    status_ = Status::Ready;
    // Failures of the preference store are swallowed by its implementation.
    if (project_) {
      preferences_.setValue(currentProjectKey(), project_->id);
    } else {
      preferences_.remove(currentProjectKey());
    }
  }
  emit changed();
}

QFuture<void> ProjectProvider::enqueueLoad(std::optional<QString> wanted) {
  if (!wanted) wanted = preferences_.value(currentProjectKey());
  return QFuture<void>(enqueue<LoadResult>(
      [this, wanted] { return load(wanted); },
      [this](const LoadResult* r, std::exception_ptr e) { publishLoad(r, e); }));
}

QFuture<void> ProjectProvider::selectProject(const QString& id) {
  return enqueueLoad(id);
}

QFuture<void> ProjectProvider::reload(std::optional<QString> id) {
  return enqueueLoad(std::move(id));
}

QFuture<Project> ProjectProvider::createProject(const Json& document) {
  QFuture<Created> created = enqueue<Created>(
      [this, document] {
        Created c{store_->create(document), std::nullopt, nullptr};
        try {
          c.load = load(c.project.id);
        } catch (...) {
          c.loadError = std::current_exception();
        }
        return c;
      },
      [this](const Created* c, std::exception_ptr) {
        if (c) publishLoad(c->load ? &*c->load : nullptr, c->loadError);
      });
  return created.then([](const Created& c) { return c.project; });
}

QFuture<Project> ProjectProvider::createProject(const Project& document) {
  return createProject(projectToJson(document));
}

QFuture<std::shared_ptr<const Project>> ProjectProvider::updateProject(Edit edit) {
  using Saved = std::shared_ptr<const Project>;
  // The edit belongs to the project on screen now; a selection queued before it may have moved
  // the queue to another project by the time it runs.
  std::optional<QString> shownId;
  if (project_) shownId = project_->id;
  return enqueue<Saved>(
      [this, edit = std::move(edit), shownId = std::move(shownId)] {
        if (!queueCurrent_ || !shownId) throw NoCurrentProjectError();
        if (queueCurrent_->id != *shownId) throw ProjectSwitchedError(*shownId);
        auto saved = std::make_shared<const Project>(store_->save(edit(*queueCurrent_)));
        queueCurrent_ = saved;
        return saved;
      },
      [this](const Saved* result, std::exception_ptr) {
        if (!result) return;
        const Saved& saved = *result;
        project_ = saved;
        for (ProjectSummary& s : projects_) {
          if (s.id == saved->id) {
            s.name = saved->name;
            s.lifecycleState = saved->lifecycleState;
            s.updatedAt = saved->updatedAt;
          }
        }
        emit changed();
      });
}

void ProjectProvider::waitForIdle() {
  while (pending_ > 0) {
    worker_.waitForDone();
    QCoreApplication::sendPostedEvents(this);
  }
}

}  // namespace brelmora
