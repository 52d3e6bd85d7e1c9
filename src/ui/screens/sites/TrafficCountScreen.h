#pragma once

#include "domain/sites/TrafficCounter.h"
#include "ui/shell/ProjectScreen.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QMessageBox;
class QPlainTextEdit;
class QTimer;

namespace brelmora {

enum class Tone;
class CounterDraftFile;
class MessageService;
class Notice;
class TallyBoard;
class LinkButton;

// What the counting screen needs besides the screen context. Empty values take the host's.
struct TrafficCountServices {
  MessageService* messages = nullptr;  // the window-close question
  QString draftFolder;                 // where the crash copy goes; empty: the data folder
  int draftIntervalMs = 3000;          // at most one crash copy this often
};

// "/site/:siteId/dem-luu-luong": counts passers-by at a site with a pausable stopwatch and saves
// the session to the site, new or continued (`phien`). While it holds unsaved tallies it keeps a
// crash copy on disk, holds navigation away and asks before the window closes.
class TrafficCountScreen : public ProjectScreen {
  Q_OBJECT

 public:
  TrafficCountScreen(ScreenContext& context, const RouteMatch& match,
                     TrafficCountServices services = {}, QWidget* parent = nullptr);
  ~TrafficCountScreen() override;

  const CounterState& counterState() const { return state_; }
  TallyBoard* board() const { return board_; }
  QLineEdit* weatherInput() const { return weather_; }
  QPlainTextEdit* notesInput() const { return notes_; }
  // The offer to bring back a crash copy; hidden when there is none.
  QWidget* draftOffer() const { return offer_; }
  // The question shown while a navigation is held; null otherwise.
  QMessageBox* leaveDialog() const { return leaveDialog_; }
  CounterDraftFile* draftFile() const { return draft_.get(); }

 protected:
  QWidget* createContent() override;
  void refresh(const Project& project) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  qint64 nowMs() const;
  void apply(const CounterEvent& event);
  void render();
  void save(bool finishing);
  void showNotice(Tone tone, const QString& text);
  bool handleKey(QObject* watched, QKeyEvent* key);
  bool holdLeave(std::function<void()> resume);
  void askBeforeClose();
  void discardAndLeave();
  void scheduleDraft();
  void writeDraft();
  void offerDraft();
  CounterNotes notesNow() const;

  TrafficCountServices services_;
  QString siteId_;
  QString continueId_;
  qint64 openedAtMs_ = 0;
  CounterState state_;
  bool started_ = false;  // the counter has been set up from the site
  bool siteFound_ = false;
  bool saving_ = false;
  bool leaving_ = false;  // unsaved tallies are given up: nothing holds the way out
  quint64 revision_ = 0;  // counts the changes, so a save knows whether it covered them all
  std::unique_ptr<CounterDraftFile> draft_;

  QWidget* body_ = nullptr;
  QLabel* notFound_ = nullptr;
  LinkButton* back_ = nullptr;
  QWidget* offer_ = nullptr;
  QLabel* offerText_ = nullptr;
  TallyBoard* board_ = nullptr;
  Notice* notice_ = nullptr;
  QLineEdit* weather_ = nullptr;
  QPlainTextEdit* notes_ = nullptr;
  QTimer* clockTimer_ = nullptr;
  QTimer* draftTimer_ = nullptr;
  QMessageBox* leaveDialog_ = nullptr;
  std::function<void()> heldLeave_;
};

}  // namespace brelmora
