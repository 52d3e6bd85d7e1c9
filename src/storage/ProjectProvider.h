#pragma once

#include "domain/Json.h"
#include "domain/project/Project.h"
#include "storage/ProjectStore.h"

#include <QFuture>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPromise>
#include <QThreadPool>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace brelmora {

class Preferences;

// The preference key that remembers the current project between runs.
inline constexpr auto CURRENT_PROJECT_KEY = "coffee.currentProjectId";

// The application-wide holder of the current project. Lives on the user-interface thread.
//
// Every store operation runs on one background thread, strictly in request order, so a save
// never blocks the window and each save starts from the result of the previous one. Results
// come back to the user-interface thread in the same order; the visible state (and `changed`)
// moves only when an operation has finished.
class ProjectProvider : public QObject {
  Q_OBJECT

 public:
  enum class Status { Loading, Ready, Error };
  // An edit is a pure function of the current document. It runs on the background thread, so it
  // must capture what it needs by value.
  using Edit = std::function<Project(const Project&)>;

  ProjectProvider(std::shared_ptr<ProjectStore> store, Preferences& preferences,
                  QObject* parent = nullptr);
  ~ProjectProvider() override;

  // Runs the first load; until it finishes the status is Loading.
  void start();

  Status status() const { return status_; }
  // The current document, or null.
  const Project* project() const { return project_.get(); }
  std::shared_ptr<const Project> projectPtr() const { return project_; }
  const QList<ProjectSummary>& projects() const { return projects_; }
  // The failure of the last load, or null after a successful one.
  std::exception_ptr loadError() const { return loadError_; }
  // The store itself, for work that must run in order with saves (see withStore).
  ProjectStore& repository() { return *store_; }

  // Creates the project and makes it current.
  QFuture<Project> createProject(const Json& document);
  QFuture<Project> createProject(const Project& document);
  // Saves edit(current) and answers the saved document. A failure leaves the current document
  // unchanged and does not stop later saves. The edit is bound to the project shown when it is
  // made: it fails with ProjectSwitchedError when another project became current before it ran.
  QFuture<std::shared_ptr<const Project>> updateProject(Edit edit);
  // Loads again and makes `id` current (or the most recently updated project when `id` is not
  // in the list).
  QFuture<void> selectProject(const QString& id);
  // The same, with the remembered id when `id` is absent.
  QFuture<void> reload(std::optional<QString> id = std::nullopt);

  // Runs other store work (backup status, export, import) in order with the saves; the result
  // arrives on the user-interface thread.
  template <typename R>
  QFuture<R> withStore(std::function<R(ProjectStore&)> work) {
    return enqueue<R>([this, work = std::move(work)] { return work(*store_); },
                      [](const R*, std::exception_ptr) {});
  }

  // Blocks until every queued operation has run and published (tests and shutdown only).
  void waitForIdle();

 signals:
  // The status, the current project, the project list or the load error changed.
  void changed();

 private:
  struct LoadResult {
    QList<ProjectSummary> projects;
    std::shared_ptr<const Project> project;
  };
  struct Created {
    Project project;
    std::optional<LoadResult> load;
    std::exception_ptr loadError;
  };

  // Worker side: the load algorithm.
  LoadResult load(const std::optional<QString>& wanted);
  // UI side: publishes a load outcome.
  void publishLoad(const LoadResult* result, std::exception_ptr error);
  QFuture<void> enqueueLoad(std::optional<QString> wanted);

  // Runs `work` on the store thread, then `done` and the future's completion on this object's
  // thread, in request order.
  template <typename R, typename Work, typename Done>
  QFuture<R> enqueue(Work work, Done done) {
    auto promise = std::make_shared<QPromise<R>>();
    QFuture<R> future = promise->future();
    promise->start();
    ++pending_;
    worker_.start([this, promise, work = std::move(work), done = std::move(done)]() mutable {
      std::shared_ptr<R> result;
      std::exception_ptr error;
      try {
        result = std::make_shared<R>(work());
      } catch (...) {
        error = std::current_exception();
      }
      QMetaObject::invokeMethod(
          this,
          [this, promise, result, error, done = std::move(done)]() mutable {
            --pending_;
            done(result.get(), error);
            if (error) {
              promise->setException(error);
            } else {
              promise->addResult(std::move(*result));
            }
            promise->finish();
          },
          Qt::QueuedConnection);
    });
    return future;
  }

  std::shared_ptr<ProjectStore> store_;
  Preferences& preferences_;
  QThreadPool worker_;
  int pending_ = 0;

  // Worker-side truth of the save queue: the document each next edit starts from.
  std::shared_ptr<const Project> queueCurrent_;

  // User-interface side: what screens see.
  Status status_ = Status::Loading;
  std::shared_ptr<const Project> project_;
  QList<ProjectSummary> projects_;
  std::exception_ptr loadError_;
};

}  // namespace brelmora
