#include "ui/screens/sites/CounterDraftFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// Ids are outside input: the file name carries a digest of them, never the ids themselves.
QString draftFileName(const QString& projectId, const QString& siteId) {
  const QByteArray key = projectId.toUtf8() + '\n' + siteId.toUtf8();
  const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
  return u"counter-draft-"_s + QString::fromLatin1(digest.left(24)) + u".json"_s;
}

}  // namespace

CounterDraftFile::CounterDraftFile(const QString& folder, const QString& projectId,
                                   const QString& siteId)
    : projectId_(projectId),
      siteId_(siteId),
      path_(QDir(folder).filePath(draftFileName(projectId, siteId))) {
  disk_.setMaxThreadCount(1);
}

CounterDraftFile::~CounterDraftFile() {
  disk_.waitForDone();
}

std::optional<CounterDraft> CounterDraftFile::read() const {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // One byte more than allowed, so a larger file is seen as such and refused.
  const QByteArray bytes = file.read(kMaxCounterDraftBytes + 1);
  std::optional<CounterDraft> draft = parseCounterDraft(bytes);
  if (!draft || draft->projectId != projectId_ || draft->siteId != siteId_) return std::nullopt;
  return draft;
}

void CounterDraftFile::write(QByteArray json) {
  disk_.start([path = path_, json = std::move(json)] {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // A failed copy leaves the previous one; the counter on screen is what matters.
    if (file.open(QIODevice::WriteOnly) && file.write(json) == json.size()) file.commit();
  });
}

void CounterDraftFile::remove() {
  disk_.start([path = path_] { QFile::remove(path); });
}

void CounterDraftFile::waitForIdle() {
  disk_.waitForDone();
}

}  // namespace brelmora
