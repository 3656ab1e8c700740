// The messages of a read that failed, one per error code and one per way
// an expansion fails; ReadTransaction and the form tool report these.
#include <cstdio>
#include <string>

#include "casement/resource.h"

namespace {

const char kOpenError[] = "Error opening resource file %s for read";
const char kCheckError[] = "Bad checksum/version on resource file %s";
const char kWindowError[] = "Window create error reading resource file %s";
const char kMemoryError[] = "Out of memory reading resource file %s";
// A file that ends too soon and one whose contents make no sense alike.
const char kDamagedError[] = "Resource file %s is damaged";
const char kNoTempName[] = "Cannot expand resource file %s: no temporary file name";
const char kTempOpen[] = "Cannot expand resource file %s: the temporary file cannot be opened";
const char kTempWrite[] = "Cannot expand resource file %s: the temporary file cannot be written";
const char kExpandMemory[] = "Out of memory expanding resource file %s";
const char kExpandError[] = "Cannot expand resource file %s";

const char* pattern_of(const ResourceResult& r) {
  switch (r.expand) {
    case ExpandFailure::kNone: break;
    case ExpandFailure::kNoMemory:
    case ExpandFailure::kExpandMemory: return kExpandMemory;
    case ExpandFailure::kTempCreate: return kNoTempName;
    case ExpandFailure::kTempOpen: return kTempOpen;
    case ExpandFailure::kTempWrite: return kTempWrite;
    case ExpandFailure::kExpand: return kExpandError;
  }
  switch (r.code) {
    case RES_OK: return nullptr;
    case RES_OPEN: return kOpenError;
    case RES_CHECK: return kCheckError;
    case RES_WINDOW: return kWindowError;
    case RES_MEMORY: return kMemoryError;
    default: return kDamagedError;
  }
}

}  // namespace

std::string ResourceReadMessage(const ResourceResult& result, const char* name) {
  const char* pattern = pattern_of(result);
  if (!pattern) return std::string();
  std::string n = name ? name : "";
  std::string out(std::string(pattern).size() + n.size(), '\0');
  int len = std::snprintf(out.data(), out.size() + 1, pattern, n.c_str());
  out.resize(len > 0 ? static_cast<size_t>(len) : 0);
  return out;
}
