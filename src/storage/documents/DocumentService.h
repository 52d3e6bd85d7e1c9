#pragma once

#include "domain/Clock.h"
#include "domain/documents/DocumentRecord.h"
#include "storage/documents/DocumentIndex.h"
#include "storage/documents/VaultClient.h"

#include <functional>
#include <optional>

namespace brelmora {

struct SiteEvidenceInfo {
  QString siteId;
  std::optional<QString> evidenceCategory;
};

struct NewDocument {
  QString projectId;
  QString category;
  QString sourcePath;
  std::optional<QString> note;
  std::optional<SiteEvidenceInfo> siteEvidence;  // only for site evidence photos
};

// The vault's files together with their index: adding stores the file, then its row (and takes
// the file back out when the row cannot be written); removing drops the row, then the file.
// Synchronous; callers run it off the user-interface thread.
class DocumentService {
 public:
  using IdSource = std::function<QString()>;

  DocumentService(DocumentIndex& index, VaultClient& vault, const Clock& clock,
                  IdSource newRecordId = {});

  QList<DocumentRecord> listDocuments(const QString& projectId) const;
  DocumentRecord addDocument(const NewDocument& document);
  QByteArray readDocument(const QString& projectId, const DocumentRecord& record);
  void openDocument(const QString& projectId, const DocumentRecord& record);
  void revealDocument(const QString& projectId, const DocumentRecord& record);
  void removeDocument(const QString& projectId, const DocumentRecord& record);
  // Trimmed; blank clears the note.
  void updateNote(const QString& projectId, const QString& id, const QString& text);
  void updateAnnotations(const QString& projectId, const QString& id,
                         const QList<Annotation>& annotations);
  void updateEvidenceCategory(const QString& projectId, const QString& id,
                              const std::optional<QString>& category);

 private:
  DocumentIndex& index_;
  VaultClient& vault_;
  const Clock& clock_;
  IdSource newRecordId_;
};

}  // namespace brelmora
