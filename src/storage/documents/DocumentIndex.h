#pragma once

#include "domain/documents/DocumentRecord.h"
#include "storage/SqlDatabase.h"

#include <functional>

namespace brelmora {

// The documents table: which files of which project are in the vault. Synchronous; callers run
// it off the user-interface thread.
class DocumentIndex {
 public:
  explicit DocumentIndex(SqlConnection& db) : db_(db) {}

  // The project's records by category, then time added (then insertion). One unreadable row fails
  // the whole call with StorageError CORRUPT_RECORD.
  QList<DocumentRecord> list(const QString& projectId) const;
  // Validates (DocumentRecordError), then inserts.
  void insert(const QString& projectId, const DocumentRecord& record);
  // Changes note, annotations and evidence category of the record with this id; an id that is
  // not in the project changes nothing.
  void update(const QString& projectId, const QString& id,
              const std::function<void(DocumentRecord&)>& change);
  void remove(const QString& projectId, const QString& id);
  void removeProject(const QString& projectId);

 private:
  SqlConnection& db_;
};

}  // namespace brelmora
