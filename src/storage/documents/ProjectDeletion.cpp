#include "storage/documents/ProjectDeletion.h"

#include "storage/ProjectStore.h"
#include "storage/documents/DocumentIndex.h"
#include "storage/documents/VaultClient.h"

namespace brelmora {

void deleteProject(ProjectStore& store, DocumentIndex& documents, VaultClient& vault,
                   const QString& projectId) {
  store.removeBackupRecord(projectId);
  documents.removeProject(projectId);
  store.removeRow(projectId);
  vault.removeProject(projectId);
}

}  // namespace brelmora
