#include "storage/documents/DocumentService.h"

#include "domain/Id.h"
#include "domain/Time.h"
#include "domain/project/schema/Walk.h"

namespace brelmora {

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> trimmedOrNull(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  const QString trimmed = schema::trimText(*text);
  return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

}  // namespace

DocumentService::DocumentService(DocumentIndex& index, VaultClient& vault, const Clock& clock,
                                 IdSource newRecordId)
    : index_(index),
      vault_(vault),
      clock_(clock),
      newRecordId_(newRecordId ? std::move(newRecordId) : IdSource(newId)) {}

QList<DocumentRecord> DocumentService::listDocuments(const QString& projectId) const {
  return index_.list(projectId);
}

DocumentRecord DocumentService::addDocument(const NewDocument& document) {
  const VaultStoredFile stored =
      vault_.addFromPath(document.projectId, document.category, document.sourcePath);
  DocumentRecord record;
  record.id = newRecordId_();
  record.category = document.category;
  record.originalName = stored.originalName;
  record.storedName = stored.storedName;
  record.sizeBytes = stored.sizeBytes;
  record.addedAt = formatIsoTimestampUtc(clock_.now());
  record.note = trimmedOrNull(document.note);
  if (document.siteEvidence) {
    record.kind = u"SITE_EVIDENCE"_s;
    record.siteId = document.siteEvidence->siteId;
    record.evidenceCategory = document.siteEvidence->evidenceCategory;
  }
  try {
    index_.insert(document.projectId, record);
  } catch (...) {
    // No file stays in the vault without its row; a failure of this clean-up is not the news.
    try {
      vault_.remove(document.projectId, record.category, record.storedName);
    } catch (...) {
    }
    throw;
  }
  return record;
}

QByteArray DocumentService::readDocument(const QString& projectId, const DocumentRecord& record) {
  return vault_.read(projectId, record.category, record.storedName);
}

void DocumentService::openDocument(const QString& projectId, const DocumentRecord& record) {
  vault_.open(projectId, record.category, record.storedName);
}

void DocumentService::revealDocument(const QString& projectId, const DocumentRecord& record) {
  vault_.reveal(projectId, record.category, record.storedName);
}

void DocumentService::removeDocument(const QString& projectId, const DocumentRecord& record) {
  index_.remove(projectId, record.id);
  vault_.remove(projectId, record.category, record.storedName);
}

void DocumentService::updateNote(const QString& projectId, const QString& id, const QString& text) {
  const auto note = trimmedOrNull(text);
  index_.update(projectId, id, [&note](DocumentRecord& record) { record.note = note; });
}

void DocumentService::updateAnnotations(const QString& projectId, const QString& id,
                                        const QList<Annotation>& annotations) {
  index_.update(projectId, id,
                [&annotations](DocumentRecord& record) { record.annotations = annotations; });
}

void DocumentService::updateEvidenceCategory(const QString& projectId, const QString& id,
                                             const std::optional<QString>& category) {
  index_.update(projectId, id,
                [&category](DocumentRecord& record) { record.evidenceCategory = category; });
}

}  // namespace brelmora
